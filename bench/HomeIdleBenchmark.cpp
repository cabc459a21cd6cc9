// The real program idle on Home: restored against the fake server, it sits on Home through the What's on band's
// refreshes, which come once a minute while no programme on air ends sooner (the fake server's programmes run for
// twenty minutes from its start). The program's processor time is read from /proc every 50 ms, the What's on reads
// are seen in the fake server's requests, and the frames the program draws are counted from the scene graph's own
// report of each frame.
//
//     zavelo-bench-home-idle [minutes = 3]
//
// It prints the processor time of each refresh (from just before its read to three seconds after, less what the
// program spends idle in as long), the frames each refresh drew, and the program's average processor use over the
// whole stay, as a share of one core, with and without the refreshes. The last line is
// `ratio: home-refresh-cpu-vs-50ms <value>`, the median refresh's processor time divided by 50 ms, so that 1.0 is the
// bar and below it passes. Run from a Release build under a display with a Secret Service running, as the tests
// run: xvfb-run, dbus-run-session and an unlocked gnome-keyring-daemon. The stay is real time: the program's
// refresh period is its own, not the benchmark's.
//
// A plain program rather than a Google Benchmark: the stay is one long wait, not a repeated timed call.

#include "bench/support/RunFigures.h"
#include "tests/e2e/support/AppHarness.h"
#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

/// How long after a refresh's read its work is counted, and how long before: the read is seen at the next poll.
constexpr qint64 refreshAfterMs = 3'000;
constexpr qint64 refreshBeforeMs = 100;
constexpr int pollMs = 50;

/// The processor time a process's threads have run, from the scheduler's own nanosecond account of each thread
/// (/proc/<pid>/task/<tid>/schedstat): /proc/<pid>/stat counts in ticks of 10 ms, a fifth of the bar, which made
/// one refresh read as 36, 46 or 57 ms. A thread that ends between two reads loses only its time since the
/// earlier one; a thread that starts counts from its start.
class ProcessorMeter
{
public:
    explicit ProcessorMeter(qint64 pid)
        : m_tasks(QStringLiteral("/proc/%1/task").arg(pid))
    {
    }

    /// The time run since the first read, in microseconds; -1 once the process is gone.
    qint64 microseconds()
    {
        if (!m_tasks.exists())
            return -1;
        QHash<QString, qint64> ran;
        for (const QString &thread : m_tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile schedstat(m_tasks.filePath(thread + QStringLiteral("/schedstat")));
            if (!schedstat.open(QIODevice::ReadOnly))
                continue;
            const qint64 nanoseconds = schedstat.readAll().split(' ').value(0).toLongLong();
            ran.insert(thread, nanoseconds);
            if (m_first)
                continue;
            m_total += nanoseconds - m_ran.value(thread, 0);
        }
        m_ran = std::move(ran);
        m_first = false;
        return m_total / 1000;
    }

private:
    QDir m_tasks;
    QHash<QString, qint64> m_ran;
    qint64 m_total = 0;
    bool m_first = true;
};

/// The times, on the monotonic clock, of the frames the program reported swapping.
std::vector<qint64> frameTimes(const QString &errors)
{
    static const QRegularExpression frame(QStringLiteral(R"(^\s*(\d+)\.(\d{3}) .*frame rendered in)"),
                                          QRegularExpression::MultilineOption
                                              | QRegularExpression::CaseInsensitiveOption);
    std::vector<qint64> times;
    for (auto match = frame.globalMatch(errors); match.hasNext();) {
        const auto found = match.next();
        times.push_back(found.captured(1).toLongLong() * 1000 + found.captured(2).toLongLong());
    }
    return times;
}

qsizetype whatsOnReads(const FakeJellyfinServer &server)
{
    const auto requests = server.requests();
    return std::count_if(requests.begin(), requests.end(), [](const RecordedRequest &request) {
        return request.path.endsWith(QStringLiteral("/LiveTv/Channels"));
    });
}

struct Sample {
    qint64 at = 0;
    /// Microseconds.
    qint64 processor = 0;
};

/// The processor time used between two moments, from the samples around them.
qint64 processorBetween(const std::vector<Sample> &samples, qint64 from, qint64 to)
{
    const auto at = [&samples](qint64 moment) {
        const auto found = std::lower_bound(samples.begin(), samples.end(), moment, [](const Sample &s, qint64 m) {
            return s.at < m;
        });
        return found == samples.end() ? samples.back().processor : found->processor;
    };
    return at(to) - at(from);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int minutes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;

    FakeJellyfinServer server;
    server.addUser({QStringLiteral("anna"), QStringLiteral("secret"), {}, std::nullopt});
    // A live TV library puts the band on Home.
    server.catalog().add(QJsonObject{{QStringLiteral("Name"), QStringLiteral("Live TV")},
                                     {QStringLiteral("Id"), QStringLiteral("9d8c7b6a5f4e3d2c1b0a998877665544")},
                                     {QStringLiteral("Type"), QStringLiteral("CollectionFolder")},
                                     {QStringLiteral("CollectionType"), QStringLiteral("livetv")},
                                     {QStringLiteral("IsFolder"), true},
                                     {QStringLiteral("ImageTags"), QJsonObject()}});
    if (!server.listen()) {
        std::fprintf(stderr, "The fake server could not listen.\n");
        return 1;
    }
    // The program reports each frame it renders, stamped with the monotonic clock; the harness passes this
    // process's environment on.
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    qputenv("QT_MESSAGE_PATTERN", "%{time boot} %{message}");

    AppHarness harness;
    harness.seedServer(server.url(), QStringLiteral("anna"), QStringLiteral("Fake Jellyfin"));
    if (!harness.seedToken(server.issueToken(QStringLiteral("anna")))) {
        std::fprintf(stderr, "No Secret Service to store the token in.\n");
        return 1;
    }
    if (!harness.start() || !harness.waitForTitle(QStringLiteral("Home"), std::chrono::seconds(60))
        || !harness.waitForStill(std::chrono::seconds(60))) {
        std::fprintf(stderr, "Home did not show: %s\n", qPrintable(harness.errors()));
        return 1;
    }
    // Pictures still arriving and the splash's hand-over are not idling.
    QTest::qWait(5'000);

    ProcessorMeter meter(harness.processId());
    std::vector<Sample> samples;
    std::vector<qint64> refreshes;
    qsizetype reads = whatsOnReads(server);
    const qint64 start = monotonicNow();
    const qint64 end = start + qint64(minutes) * 60'000 + refreshAfterMs;
    while (monotonicNow() < end) {
        const qint64 processor = meter.microseconds();
        if (processor < 0) {
            std::fprintf(stderr, "The program ended: %s\n", qPrintable(harness.errors()));
            return 1;
        }
        samples.push_back({monotonicNow(), processor});
        if (const qsizetype now = whatsOnReads(server); now != reads) {
            reads = now;
            refreshes.push_back(samples.back().at);
        }
        QTest::qWait(pollMs);
    }
    const std::vector<qint64> frames = frameTimes(harness.errors());

    // The refreshes counted are those whose whole window lies inside the stay.
    std::erase_if(refreshes, [&samples](qint64 at) {
        return at - refreshBeforeMs < samples.front().at || at + refreshAfterMs > samples.back().at;
    });
    const qint64 stayMs = samples.back().at - samples.front().at;
    const qint64 stayProcessor = samples.back().processor - samples.front().processor;
    qint64 refreshProcessor = 0;
    for (const qint64 at : refreshes)
        refreshProcessor += processorBetween(samples, at - refreshBeforeMs, at + refreshAfterMs);
    const qint64 quietMs = stayMs - qint64(refreshes.size()) * (refreshBeforeMs + refreshAfterMs);
    // Microseconds of processor per millisecond.
    const double quietRate = quietMs > 0 ? double(stayProcessor - refreshProcessor) / double(quietMs) : 0;

    std::vector<double> refreshCosts;
    std::printf("refreshes                  %zu in %.0f s\n", refreshes.size(), double(stayMs) / 1000);
    for (const qint64 at : refreshes) {
        const qint64 used = processorBetween(samples, at - refreshBeforeMs, at + refreshAfterMs);
        const double cost = (double(used) - quietRate * double(refreshBeforeMs + refreshAfterMs)) / 1000;
        const auto drawn = std::count_if(frames.begin(), frames.end(), [at](qint64 frame) {
            return frame >= at - refreshBeforeMs && frame <= at + refreshAfterMs;
        });
        refreshCosts.push_back(cost);
        std::printf("  at %6.1f s              %.1f ms of processor, %lld frames\n",
                    double(at - start) / 1000,
                    cost,
                    qlonglong(drawn));
    }
    const auto drawnInStay = std::count_if(frames.begin(), frames.end(), [&samples](qint64 frame) {
        return frame >= samples.front().at && frame <= samples.back().at;
    });
    std::printf("frames in the stay         %lld\n", qlonglong(drawnInStay));
    std::printf("idle processor             %.3f %% of a core (%.3f %% between refreshes)\n",
                0.1 * double(stayProcessor) / double(stayMs),
                0.1 * quietRate);
    if (harness.quit() != AppHarness::cleanExit) {
        std::fprintf(stderr, "The program did not end cleanly: %s\n", qPrintable(harness.errors()));
        return 1;
    }
    if (refreshCosts.empty()) {
        std::fprintf(stderr, "No What's on refresh came.\n");
        return 1;
    }
    std::printf("ratio: home-refresh-cpu-vs-50ms %.3f\n", median(refreshCosts) / 50);
    return 0;
}
