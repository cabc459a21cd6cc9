// How fast the download engine takes a large file off a server on the loopback interface, next to curl fetching
// the same file from the same server in the same run, and how much the engine's memory grows meanwhile (the body
// must go to disk as it arrives, never be held whole).
//
//     zavelo-bench-download [MiB = 1024] [rounds = 5]
//
// The file is generated in the temporary folder ($TMPDIR) and removed afterwards. The server runs on its own
// thread so that serving does not take the engine's event loop; curl runs as its own process. Rounds alternate
// engine and curl so that both see the same state of the machine; the summary takes medians. The memory column is
// the process's peak resident size during the engine's transfer less its size before (the server's own buffers, a
// little over 1 MiB, included). The stall columns watch the event loop the window would share: a timer due every
// millisecond notes the longest wait between two of its runs, and how many waits per GiB were longer than a frame
// at 60 Hz. Run from a Release build.
//
// A plain program rather than a Google Benchmark: each measurement is one long transfer compared with another
// program's, which does not fit repeated timed iterations.

#include "downloads/BackgroundTransport.h"
#include "downloads/TransferTarget.h"
#include "tests/fakeserver/MediaServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace zavelo;

namespace
{

constexpr qint64 mebibyte = 1024 * 1024;

/// Kibibytes from /proc/self/status: the resident set now and its peak since the last reset.
struct Memory {
    qint64 resident = 0;
    qint64 peak = 0;
};

Memory memory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    Memory memory;
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const auto &line : status.readAll().split('\n')) {
        const auto value = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
        if (line.startsWith("VmRSS:"))
            memory.resident = value;
        else if (line.startsWith("VmHWM:"))
            memory.peak = value;
    }
    return memory;
}

/// Starts a new peak: the generation of the file and earlier rounds are not the engine's download.
void resetPeak()
{
    QFile control(QStringLiteral("/proc/self/clear_refs"));
    if (control.open(QIODevice::WriteOnly))
        control.write("5");
}

/// Writes `size` bytes of a varying pattern, one reused block at a time, and waits until they are on disk: the
/// first round would otherwise share the disk with their write-back.
bool generate(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(mebibyte, Qt::Uninitialized);
    for (qint64 offset = 0; offset < size; offset += block.size()) {
        for (qsizetype i = 0; i < block.size(); ++i)
            block[i] = char((offset + i) * 7 % 251);
        if (file.write(block.constData(), std::min<qint64>(block.size(), size - offset)) < 0)
            return false;
    }
    return file.flush() && ::fsync(file.handle()) == 0;
}

/// The media server on a thread of its own, serving one file from disk.
class ServerThread
{
public:
    explicit ServerThread(const QString &file)
    {
        m_thread.start();
        m_context->moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            m_context.get(),
            [this, file] {
                m_server = new MediaServer;
                m_server->setResource(QStringLiteral("/media"), {.file = file});
                if (m_server->listen())
                    m_url = m_server->url(QStringLiteral("/media"));
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread()
    {
        QMetaObject::invokeMethod(
            m_context.get(),
            [this] {
                delete m_server;
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    const QUrl &url() const
    {
        return m_url;
    }

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
    MediaServer *m_server = nullptr;
    QUrl m_url;
};

struct Sample {
    double seconds = 0;
    /// Kibibytes; negative when not measured.
    qint64 peakGrowth = -1;
    QString problem;
    /// The event loop's longest wait, in milliseconds, and its waits longer than a frame per GiB.
    double longestStall = 0;
    double framesMissedPerGiB = 0;
};

/// Notes how long the event loop goes between runs of a timer due every millisecond.
class StallWatch
{
public:
    static constexpr qint64 frameNanoseconds = 16'666'667;

    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const auto now = m_clock.nsecsElapsed();
            const auto wait = now - m_last;
            m_longest = std::max(m_longest, wait);
            if (wait > frameNanoseconds)
                ++m_framesMissed;
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    double longestMilliseconds() const
    {
        return double(m_longest) / 1e6;
    }
    qint64 framesMissed() const
    {
        return m_framesMissed;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_framesMissed = 0;
};

QString checkSize(const QString &path, qint64 size)
{
    const auto received = QFileInfo(path).size();
    return received == size ? QString() : QStringLiteral("received %1 of %2 bytes").arg(received).arg(size);
}

Task<> awaitEnd(AsyncStream<TransportEvent> events, QString id, std::shared_ptr<std::optional<TransportEvent>> end)
{
    for (;;) {
        const auto event = co_await events.next();
        if (!event)
            co_return;
        const bool ongoing =
            event->kind == TransportEvent::Kind::progress || event->kind == TransportEvent::Kind::waiting;
        if (event->id == id && !ongoing) {
            *end = *event;
            co_return;
        }
    }
}

/// One download through the transport the downloader uses, from the start to its `finished` event.
Sample viaEngine(const QUrl &url, const QString &folder, qint64 size)
{
    QNetworkAccessManager network;
    BackgroundTransport transport({QDir(folder).filePath(QStringLiteral("Downloads")),
                                   QDir(folder).filePath(QStringLiteral("state")),
                                   &network,
                                   [](const QUrl &stored) {
                                       return stored;
                                   }});
    const auto id = mediaTransferID(QStringLiteral("item"), QStringLiteral("media.mp4"));
    const auto end = std::make_shared<std::optional<TransportEvent>>();
    const auto reading = awaitEnd(transport.events(), id, end);

    resetPeak();
    const auto before = memory();
    QElapsedTimer timer;
    timer.start();
    const StallWatch stalls;
    std::ignore = transport.start(id, url);
    while (!reading.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Sample sample{double(timer.nsecsElapsed()) / 1e9, std::max<qint64>(0, memory().peak - before.resident), {}};
    sample.longestStall = stalls.longestMilliseconds();
    sample.framesMissedPerGiB = double(stalls.framesMissed()) * double(1024 * mebibyte) / double(size);

    const auto path = QDir(folder).filePath(QStringLiteral("Downloads/item/media.mp4"));
    if (!end->has_value() || end->value().kind != TransportEvent::Kind::finished)
        sample.problem = QStringLiteral("the transfer did not finish");
    else
        sample.problem = checkSize(path, size);
    QFile::remove(path);
    return sample;
}

Sample viaCurl(const QUrl &url, const QString &folder, qint64 size)
{
    const auto path = QDir(folder).filePath(QStringLiteral("curl.mp4"));
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), path, url.toString()});
    if (!curl.waitForStarted())
        return {0, -1, QStringLiteral("curl did not start: %1").arg(curl.errorString())};
    curl.waitForFinished(-1);
    Sample sample{double(timer.nsecsElapsed()) / 1e9, -1, {}};
    if (curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0)
        sample.problem = QStringLiteral("curl failed with %1").arg(curl.exitCode());
    else
        sample.problem = checkSize(path, size);
    QFile::remove(path);
    return sample;
}

double throughput(qint64 size, const Sample &sample)
{
    return sample.seconds > 0 ? double(size) / double(mebibyte) / sample.seconds : 0;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto arguments = app.arguments();
    const qint64 size = arguments.value(1, QStringLiteral("1024")).toLongLong() * mebibyte;
    const int rounds = arguments.value(2, QStringLiteral("5")).toInt();
    if (size <= 0 || rounds <= 0) {
        std::fprintf(stderr, "usage: zavelo-bench-download [MiB] [rounds]\n");
        return 2;
    }

    QTemporaryDir folder;
    const auto file = folder.filePath(QStringLiteral("source.bin"));
    if (!folder.isValid() || !generate(file, size)) {
        std::fprintf(stderr, "cannot write %lld bytes in %s\n", size, qPrintable(QDir::tempPath()));
        return 1;
    }
    ServerThread server(file);
    if (!server.url().isValid()) {
        std::fprintf(stderr, "the media server could not listen\n");
        return 1;
    }

    std::printf("%lld MiB over loopback from %s, %d rounds\n", size / mebibyte, qPrintable(QDir::tempPath()), rounds);
    std::printf("%-7s %14s %12s %12s %24s %18s %20s\n",
                "round",
                "engine MiB/s",
                "curl MiB/s",
                "engine/curl",
                "engine peak RSS growth",
                "longest stall ms",
                "stalls > 1 frame/GiB");
    QList<double> engineRates;
    QList<double> curlRates;
    QList<double> ratios;
    qint64 worstGrowth = 0;
    double longestStall = 0;
    double mostFramesMissed = 0;
    for (int round = 1; round <= rounds; ++round) {
        const auto engine = viaEngine(server.url(), folder.path(), size);
        const auto curl = viaCurl(server.url(), folder.path(), size);
        for (const auto &problem : {engine.problem, curl.problem}) {
            if (!problem.isEmpty()) {
                std::fprintf(stderr, "round %d: %s\n", round, qPrintable(problem));
                return 1;
            }
        }
        engineRates.append(throughput(size, engine));
        curlRates.append(throughput(size, curl));
        ratios.append(engineRates.constLast() / curlRates.constLast());
        worstGrowth = std::max(worstGrowth, engine.peakGrowth);
        longestStall = std::max(longestStall, engine.longestStall);
        mostFramesMissed = std::max(mostFramesMissed, engine.framesMissedPerGiB);
        std::printf("%-7d %14.1f %12.1f %11.0f%% %20lld KiB %18.1f %20.1f\n",
                    round,
                    engineRates.constLast(),
                    curlRates.constLast(),
                    100 * ratios.constLast(),
                    engine.peakGrowth,
                    engine.longestStall,
                    engine.framesMissedPerGiB);
    }
    // Each round's two transfers ran under the same load, so their ratio is steadier than a ratio of medians.
    const double ratio = median(ratios);
    std::printf("%-7s %14.1f %12.1f %11.0f%% %20lld KiB %18.1f %20.1f (largest)\n",
                "median",
                median(engineRates),
                median(curlRates),
                100 * ratio,
                worstGrowth,
                longestStall,
                mostFramesMissed);
    std::printf("engine reaches %s80%% of curl\n", ratio >= 0.8 ? "" : "less than ");
    return 0;
}
