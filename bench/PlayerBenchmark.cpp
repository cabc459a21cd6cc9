// The player against the mpv program on the same 1080p30 H.264 file with AAC sound, made with ffmpeg: the time
// from Play to the first frame on screen, and the resident memory and processor time while the file plays.
//
//     zavelo-bench-player [samples = 5]
//
// Run from a Release build under a display, with ffmpeg and mpv on the path: under xvfb-run, Mesa's software
// OpenGL draws both players. Ours is the engine with its render item alone in a 1280×720 window that is already
// shown when Play is pressed; mpv is `mpv --no-config --vo=gpu --gpu-sw --framedrop=no --opengl-swapinterval=0`
// started for each sample, in a window of the same size, so its first-frame figure includes starting the program
// (`--gpu-sw`, since mpv's own window refuses a software renderer unless told; its render API, which ours uses,
// takes one). mpv's own window drops up to half the frames under load by default, which would lower its processor
// time: it is told to show every frame and not to wait for the display, as ours does. Both count a frame as shown
// when mpv says it showed the first frame after loading (its verbose log line), which for ours comes once the
// render item has drawn it. Memory and processor time are read from /proc over ten seconds of playback, after
// two seconds to settle, in alternating samples; ours are the whole benchmark process, which holds nothing else.
// Sound goes nowhere in both (`ao=null`). The frames each dropped meanwhile are printed too.
//
// Processor time is counted per second of the film shown, not per second of the clock. Told to drop nothing,
// mpv's window falls behind when the X server is slow to take its pictures: Mesa's EGL, which mpv uses, writes
// each one through the X connection and waits for the server to read it, where the GLX that Qt uses hands it over
// in shared memory. On a loaded machine mpv showed a fifth to a half of the frames in real time, its picture ever
// later than its sound, and a share of a core counted that slow motion as thrift. How far each player's position
// moved over the span is printed beside its share of a core.
//
// Resident memory is also split into the heap and other anonymous memory, where both players keep what they
// make as they play, and the pages of Qt's libraries, which ours carries and mpv does not: the bar for memory
// leaves a tenth of mpv's for everything a Qt Quick window adds, its libraries' code first.
//
// The last lines are the ratios against mpv's figures of the same run, the medians of ours over the medians of
// mpv's; the bar is 1.2 for processor time and 1.1 for memory, with no frame dropped.
//
// Every sample of ours plays a film in the same process, ten of them at the default five samples, where mpv starts
// afresh each time: what a film leaves behind adds up. The process's resident memory is read after each film, once
// its player has gone, and `ratio: player-rss-growth-over-ten-films` is the last reading over the first.
//
// A plain program rather than a Google Benchmark: mpv's samples are processes of their own.

#include "bench/support/RunFigures.h"
#include "core/async/SystemClock.h"
#include "playback/MpvLibrary.h"
#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

constexpr int timeout = 60'000;
constexpr int settleMilliseconds = 2'000;
constexpr int measureMilliseconds = 10'000;
const QSize windowSize(1280, 720);
const QByteArray firstFrameLine("first video frame after restart shown");

/// Set when the player's log says that the first frame showed.
bool ourFrameShown = false;

/// mpv's verbose lines come through the player's log, which is dropped but for the player's own failures.
void catchFirstFrame(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1StringView(firstFrameLine)))
        ourFrameShown = true;
    else if (qstrcmp(context.category, "dev.brellum.zavelo.player") != 0 || message.contains(u"could not"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

/// Fifteen seconds of a moving test picture with a stereo tone, as a film would have sound: without an audio track
/// the player would end the file if it loaded before the render item took the player.
bool makeMedia(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=15"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:duration=15"),
                  QStringLiteral("-ac"),
                  QStringLiteral("2"),
                  QStringLiteral("-c:v"),
                  QStringLiteral("libx264"),
                  QStringLiteral("-preset"),
                  QStringLiteral("veryfast"),
                  QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"),
                  QStringLiteral("-c:a"),
                  QStringLiteral("aac"),
                  path});
    return ffmpeg.waitForFinished(300'000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

/// A figure of /proc's "Name:   123 kB" lines, in kilobytes.
qint64 kilobytesIn(const QByteArray &entry)
{
    return entry.mid(entry.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
}

/// Processor time (user and system) and resident memory of a process, from /proc, with the heap and other
/// anonymous memory apart, which holds what each player makes as it plays.
struct Usage {
    double cpuSeconds = 0;
    qint64 residentKilobytes = 0;
    qint64 anonymousKilobytes = 0;

    static std::optional<Usage> of(const QString &pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            return std::nullopt;
        // The command name in parentheses may hold spaces: the fields are counted after it.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return std::nullopt;
        Usage usage;
        usage.cpuSeconds =
            double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
        for (const QByteArray &entry : status.readAll().split('\n')) {
            if (entry.startsWith("VmRSS:"))
                usage.residentKilobytes = kilobytesIn(entry);
            else if (entry.startsWith("RssAnon:"))
                usage.anonymousKilobytes = kilobytesIn(entry);
        }
        return usage;
    }
};

/// The resident pages of Qt's libraries in a process, which only ours maps; none when its map cannot be read.
/// Reading the map takes processor time of its own, so it is read after a span's processor time is.
std::optional<qint64> qtLibraryKilobytes(const QString &pid)
{
    QFile mappings(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!mappings.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Each mapping starts with a line of its addresses and file, followed by lines of its figures, each named with
    // a capital.
    qint64 kilobytes = 0;
    bool inQt = false;
    for (const QByteArray &entry : mappings.readAll().split('\n')) {
        if (entry.isEmpty())
            continue;
        if (!std::isupper(static_cast<unsigned char>(entry.front())))
            inQt = entry.contains("/libQt6");
        else if (inQt && entry.startsWith("Rss:"))
            kilobytes += kilobytesIn(entry);
    }
    return kilobytes;
}

/// What a player reports of its playback: its count of dropped frames and its position in the film, in seconds.
struct Progress {
    qint64 droppedFrames = 0;
    double position = 0;
};

/// Processor use over the measured span, as a share of one core, the seconds of the film shown meanwhile, the
/// resident memory at the span's end with its two parts, and the frames the player dropped in it.
struct Load {
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double filmSeconds = 0;
    qint64 residentKilobytes = 0;
    qint64 anonymousKilobytes = 0;
    qint64 qtLibraryKilobytes = 0;
    qint64 droppedFrames = 0;

    double cpuShare() const
    {
        return cpuSeconds / wallSeconds;
    }
    /// Seconds of the film shown in a second of the clock: 1 when the player keeps up.
    double speed() const
    {
        return filmSeconds / wallSeconds;
    }
    /// Processor seconds for each second of the film shown.
    double cpuPerFilmSecond() const
    {
        return cpuSeconds / filmSeconds;
    }
};

/// `progress` reads the player's playback figures so far.
std::optional<Load> measure(const QString &pid, const std::function<Progress()> &progress)
{
    QTest::qWait(settleMilliseconds);
    const auto before = Usage::of(pid);
    const Progress start = progress();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(measureMilliseconds);
    const auto after = Usage::of(pid);
    const Progress end = progress();
    const auto qtLibraries = qtLibraryKilobytes(pid);
    const double filmSeconds = end.position - start.position;
    if (!before || !after || !qtLibraries || filmSeconds <= 0)
        return std::nullopt;
    return Load{after->cpuSeconds - before->cpuSeconds,
                double(wall.elapsed()) / 1000,
                filmSeconds,
                after->residentKilobytes,
                after->anonymousKilobytes,
                *qtLibraries,
                end.droppedFrames - start.droppedFrames};
}

/// Our player in the shown window: the render item takes the player, the engine loads the file and plays it.
class OurPlayer
{
public:
    OurPlayer(QQuickItem &video, const QString &file)
        : m_video(video)
        , m_clock(std::make_shared<SystemClock>())
        , m_player(std::make_shared<MpvPlayer>(MpvPlayer::Output::video))
    {
        m_player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
        // mpv tells the first frame it showed at its verbose level only.
        MpvLibrary::get().requestLogMessages(m_player->sharedHandle().get(), "v");
        PlayerRequest request;
        request.url = QUrl::fromLocalFile(file);
        m_engine = std::make_unique<MpvPlayerEngine>(request, m_player, m_clock);
        m_video.setProperty("player", QVariant::fromValue(m_player.get()));
        m_engine->play();
    }
    Progress progress() const
    {
        Progress progress;
        auto *handle = m_player->sharedHandle().get();
        MpvLibrary::get().getProperty(handle, "frame-drop-count", MPV_FORMAT_INT64, &progress.droppedFrames);
        MpvLibrary::get().getProperty(handle, "time-pos", MPV_FORMAT_DOUBLE, &progress.position);
        return progress;
    }

    ~OurPlayer()
    {
        m_engine->retire();
        QSignalSpy released(&m_video, SIGNAL(released()));
        m_video.setProperty("player", QVariant::fromValue<MpvPlayer *>(nullptr));
        // The render item lets go of mpv on its next frame; the player goes after it.
        if (!released.wait(timeout))
            std::fprintf(stderr, "The render item did not let go of the player.\n");
    }

private:
    QQuickItem &m_video;
    std::shared_ptr<SystemClock> m_clock;
    std::shared_ptr<MpvPlayer> m_player;
    std::unique_ptr<MpvPlayerEngine> m_engine;
};

/// The mpv program playing the file in a window of the same size; the first-frame time runs from its start.
class MpvProgram
{
public:
    explicit MpvProgram(const QString &file)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_clock.start();
        m_process.start(QStringLiteral("mpv"),
                        {QStringLiteral("--no-config"),
                         QStringLiteral("--vo=gpu"),
                         QStringLiteral("--gpu-sw"),
                         QStringLiteral("--framedrop=no"),
                         QStringLiteral("--opengl-swapinterval=0"),
                         QStringLiteral("--ao=null"),
                         QStringLiteral("--msg-level=cplayer=v"),
                         QStringLiteral("--term-status-msg=dropped ${frame-drop-count} at ${=time-pos}\\n"),
                         QStringLiteral("--geometry=%1x%2").arg(windowSize.width()).arg(windowSize.height()),
                         file});
    }
    ~MpvProgram()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5'000))
            m_process.kill();
        m_process.waitForFinished(5'000);
    }

    /// Milliseconds from the start to the first frame shown, or none.
    std::optional<qint64> firstFrame()
    {
        QByteArray output;
        while (m_clock.elapsed() < timeout && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(10);
            output += m_process.readAll();
            if (output.contains(firstFrameLine))
                return m_clock.elapsed();
        }
        return std::nullopt;
    }

    QString pid() const
    {
        return QString::number(m_process.processId());
    }

    /// The figures of the status line mpv printed last.
    Progress progress()
    {
        m_output += m_process.readAll();
        // A status line ends in a line break or, rewritten in place, a carriage return; the last one may be half
        // written yet.
        const qsizetype end = std::max(m_output.lastIndexOf('\n'), m_output.lastIndexOf('\r'));
        const qsizetype at = end < 0 ? -1 : m_output.lastIndexOf("dropped ", end);
        if (at < 0)
            return {};
        const QList<QByteArray> words = m_output.mid(at, end - at).trimmed().split(' ');
        if (words.size() < 4)
            return {};
        return Progress{words.at(1).toLongLong(), words.at(3).toDouble()};
    }

private:
    QProcess m_process;
    QElapsedTimer m_clock;
    QByteArray m_output;
};

} // namespace

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    MpvPlayer::setUpProcess();
    const int samples = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("1080p.mp4"));
    if (!folder.isValid() || !makeMedia(file)) {
        std::fprintf(stderr, "ffmpeg could not make the 1080p file.\n");
        return 1;
    }
    QFile page(folder.filePath(QStringLiteral("Player.qml")));
    if (!page.open(QIODevice::WriteOnly))
        return 1;
    page.write(
        "import QtQuick\nimport Zavelo.Playback\n"
        "Item {\n"
        "    Rectangle { anchors.fill: parent; color: \"black\"; visible: !video.drawsBeneath }\n"
        "    MpvRenderItem { id: video; objectName: \"video\"; anchors.fill: parent }\n"
        "}\n");
    page.close();

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl::fromLocalFile(page.fileName()));
    auto *video = view.rootObject() ? view.rootObject()->findChild<QQuickItem *>(QStringLiteral("video")) : nullptr;
    if (!video) {
        std::fprintf(stderr, "The player's page did not load.\n");
        return 1;
    }
    view.resize(windowSize);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    qInstallMessageHandler(catchFirstFrame);

    const QString ourPid = QString::number(QCoreApplication::applicationPid());
    QList<qint64> residentAfterFilms;
    const auto filmEnded = [&] {
        // mpv winds down on a thread of the pool once its player has gone: what the film left is read after that.
        QThreadPool::globalInstance()->waitForDone();
        if (const auto usage = Usage::of(ourPid))
            residentAfterFilms.append(usage->residentKilobytes);
    };
    QList<qint64> ours;
    QList<qint64> theirs;
    for (int sample = 0; sample < samples; ++sample) {
        ourFrameShown = false;
        QElapsedTimer clock;
        clock.start();
        {
            OurPlayer player(*video, file);
            if (!QTest::qWaitFor(
                    [] {
                        return ourFrameShown;
                    },
                    timeout)) {
                std::fprintf(stderr, "Our player showed no frame.\n");
                return 1;
            }
            ours.append(clock.elapsed());
        }
        filmEnded();
        MpvProgram mpv(file);
        const auto shown = mpv.firstFrame();
        if (!shown) {
            std::fprintf(stderr, "mpv showed no frame.\n");
            return 1;
        }
        theirs.append(*shown);
        std::printf("sample %d: first frame after %lld ms, mpv's after %lld ms\n",
                    sample + 1,
                    ours.last(),
                    theirs.last());
    }
    std::printf("first frame: %lld ms against mpv's %lld ms (%.2f×)\n",
                median(ours),
                median(theirs),
                double(median(ours)) / double(median(theirs)));

    QList<double> ourCpu;
    QList<double> theirCpu;
    QList<qint64> ourResident;
    QList<qint64> theirResident;
    QList<qint64> ourAnonymous;
    QList<qint64> theirAnonymous;
    QList<qint64> ourQtLibraries;
    qint64 ourDropped = 0;
    qint64 theirDropped = 0;
    for (int sample = 0; sample < samples; ++sample) {
        std::optional<Load> ourLoad;
        {
            OurPlayer player(*video, file);
            ourLoad = measure(ourPid, [&player] {
                return player.progress();
            });
        }
        filmEnded();
        std::optional<Load> theirLoad;
        {
            MpvProgram mpv(file);
            if (mpv.firstFrame())
                theirLoad = measure(mpv.pid(), [&mpv] {
                    return mpv.progress();
                });
        }
        if (!ourLoad || !theirLoad) {
            std::fprintf(stderr, "The processes' use could not be read.\n");
            return 1;
        }
        std::printf(
            "sample %d playing: %.0f%% of a core at %.2f× speed (%.0f ms a film second), %lld kB resident, "
            "%lld frames dropped in %d s, against mpv's %.0f%% at %.2f× (%.0f ms), %lld kB and %lld frames\n",
            sample + 1,
            ourLoad->cpuShare() * 100,
            ourLoad->speed(),
            ourLoad->cpuPerFilmSecond() * 1000,
            ourLoad->residentKilobytes,
            ourLoad->droppedFrames,
            measureMilliseconds / 1000,
            theirLoad->cpuShare() * 100,
            theirLoad->speed(),
            theirLoad->cpuPerFilmSecond() * 1000,
            theirLoad->residentKilobytes,
            theirLoad->droppedFrames);
        ourCpu.append(ourLoad->cpuPerFilmSecond());
        theirCpu.append(theirLoad->cpuPerFilmSecond());
        ourResident.append(ourLoad->residentKilobytes);
        theirResident.append(theirLoad->residentKilobytes);
        ourAnonymous.append(ourLoad->anonymousKilobytes);
        theirAnonymous.append(theirLoad->anonymousKilobytes);
        ourQtLibraries.append(ourLoad->qtLibraryKilobytes);
        ourDropped += ourLoad->droppedFrames;
        theirDropped += theirLoad->droppedFrames;
    }
    const double cpuRatio = median(ourCpu) / median(theirCpu);
    const double residentRatio = double(median(ourResident)) / double(median(theirResident));
    std::printf(
        "playing, medians: %.0f ms of processor a film second against mpv's %.0f ms (%.2f×), %lld kB "
        "resident against mpv's %lld kB (%.2f×); frames dropped in all samples: %lld, mpv's %lld\n",
        median(ourCpu) * 1000,
        median(theirCpu) * 1000,
        cpuRatio,
        median(ourResident),
        median(theirResident),
        residentRatio,
        ourDropped,
        theirDropped);
    std::printf(
        "of the resident memory, medians: heap and other anonymous memory %lld kB against mpv's %lld kB; "
        "Qt's libraries %lld kB of ours\n",
        median(ourAnonymous),
        median(theirAnonymous),
        median(ourQtLibraries));
    QStringList afterFilms;
    for (const qint64 kilobytes : residentAfterFilms)
        afterFilms.append(QString::number(kilobytes));
    std::printf("resident after each film, in kB: %s\n", qPrintable(afterFilms.join(QStringLiteral(", "))));
    std::printf("ratio: player-cpu-vs-mpv %.3f\n", cpuRatio);
    std::printf("ratio: player-rss-vs-mpv %.3f\n", residentRatio);
    if (residentAfterFilms.size() < 2) {
        std::fprintf(stderr, "The process's memory could not be read after its films.\n");
        return 1;
    }
    std::printf("ratio: player-rss-growth-over-ten-films %.3f\n",
                double(residentAfterFilms.constLast()) / double(residentAfterFilms.constFirst()));
    return 0;
}
