// Cold start of the real program restoring a saved account against the fake server, beside a bare Qt Quick window
// (zavelo-bench-bare-window) started the same way, in turn: the time from starting each process to its first frame, the
// program's time to the first frame that shows Home's content, and its resident memory idle on Home five seconds later.
// The same bare window with only a menu bar (zavelo-bench-menu-bar-window) starts beside them too, its first frame and
// idle memory printed: what a desktop window's menu bar alone costs on the same machine; the program's first frame
// against that window's is `ratio: start-first-frame-vs-menu-bar-window`, its idle memory against that window's
// `ratio: start-idle-rss-vs-menu-bar-window`, the memory of both split into anonymous and file-backed.
// Beside it starts the floor under the program (zavelo-bench-qml-floor): that window with the Qt Quick modules
// and fonts the program loads before it shows anything of its own, and none of its code; the program's idle memory
// against the floor's is `ratio: start-idle-rss-vs-qml-floor`, and the floor's against the menu bar window's is
// printed beside it, split the same way. The program then starts again in the same folders, as a person starts it every later evening: a first start
// compiles the window's shader programs and keeps them (Qt's program binaries and Mesa's compiled shaders, both in the
// cache folder), and a later start reads them back, which on software OpenGL is most of what the window waits for
// before its first frame. Both starts are printed, each beside the bare window's start, and so is how long each
// process's render thread took over its first frame, which splits the time to the first frame into reaching the frame
// and drawing it: drawing is where compiling the frame's shaders lands.
//
//     zavelo-bench-startup [samples = 7]
//
// Each sample is a fresh process in fresh folders; the medians are printed. Run from a Release build under a
// display with a Secret Service running, as the tests run: xvfb-run, dbus-run-session and an unlocked
// gnome-keyring-daemon. A first frame is the scene graph's own report of its first frame swapped to the screen,
// stamped by the process with the monotonic clock this benchmark reads too. A frame counts as showing Home's content
// once the window title reads "Home" and the window holds pictures and text (see AppHarness::showsContent); the
// screen is polled, so that figure is late by up to one poll.
//
// A plain program rather than a Google Benchmark: every sample is a process of its own.

#include "bench/support/RunFigures.h"
#include "tests/e2e/support/AppHarness.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "ui/theme/ZaveloTheme.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

constexpr auto idleWait = std::chrono::seconds(5);
constexpr auto frameWait = std::chrono::seconds(60);
/// The resident memory the program may keep idle on Home, in kilobytes of 1,024 bytes (150 MB).
constexpr double idleBudgetKilobytes = 150e6 / 1024;

/// A process's first frame put on the screen: when, in milliseconds on the monotonic clock (from the process's start
/// once measured), and how long its render thread took over it.
struct FirstFrame {
    qint64 at = 0;
    qint64 rendering = 0;
};

/// The process's first frame put on the screen, from what it reported; none before it has. The render loop also
/// reports a pass that swapped nothing while the window's surface is being made: a frame that reached the screen
/// took time to swap, which software OpenGL always does.
std::optional<FirstFrame> firstFrameIn(const QString &errors)
{
    static const QRegularExpression frame(
        QStringLiteral(R"(^\s*(\d+)\.(\d{3}) .*frame rendered in (\d+)\s*ms.*swap=[1-9])"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    const auto match = frame.match(errors);
    if (!match.hasMatch())
        return std::nullopt;
    return FirstFrame{match.captured(1).toLongLong() * 1000 + match.captured(2).toLongLong(),
                      match.captured(3).toLongLong()};
}

/// One line of a running process's status, such as "RssAnon", in kilobytes; 0 when the process has gone.
qint64 statusKilobytes(const AppHarness &harness, QLatin1String field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(harness.processId()));
    if (harness.processId() == 0 || !status.open(QIODevice::ReadOnly))
        return 0;
    // "RssAnon:\t   80120 kB"
    for (const auto &line : QString::fromLatin1(status.readAll()).split(u'\n')) {
        if (line.startsWith(field) && line.mid(field.size()).startsWith(u':'))
            return line.mid(field.size() + 1).trimmed().section(u' ', 0, 0).toLongLong();
    }
    return 0;
}

/// A process's resident memory idle, in kilobytes: all of it, and split into anonymous (heap, the scene's buffers)
/// and file-backed (mapped libraries and fonts).
struct IdleMemory {
    qint64 resident = 0;
    qint64 anonymous = 0;
    qint64 file = 0;
};

IdleMemory idleMemory(const AppHarness &harness)
{
    return {harness.residentKilobytes(),
            statusKilobytes(harness, QLatin1String("RssAnon")),
            statusKilobytes(harness, QLatin1String("RssFile"))};
}

/// Starts the harness's program and waits for its first frame, timed from the start; none when it shows none.
std::optional<FirstFrame> startToFirstFrame(AppHarness &harness)
{
    // A harness started again keeps what the earlier run wrote.
    const auto earlierOutput = harness.errors().size();
    const auto startedAt = monotonicNow();
    if (!harness.start())
        return std::nullopt;
    std::optional<FirstFrame> frame;
    std::ignore = QTest::qWaitFor(
        [&] {
            frame = firstFrameIn(harness.errors().mid(earlierOutput));
            return frame.has_value();
        },
        int(std::chrono::milliseconds(frameWait).count()));
    if (frame)
        frame->at -= startedAt;
    return frame;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    const auto splashMilliseconds = qint64(ui::ZaveloTheme::desktop().splashDuration * 1000);

    FakeJellyfinServer server;
    server.addUser({QStringLiteral("anna"), QStringLiteral("secret"), {}, std::nullopt});
    if (!server.listen()) {
        std::fprintf(stderr, "The fake server could not listen.\n");
        return 1;
    }
    // Both programs report each frame they render, stamped with the monotonic clock. Read by the harnesses, which
    // take this process's environment.
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    qputenv("QT_MESSAGE_PATTERN", "%{time boot} %{message}");

    QList<qint64> bareMilliseconds;
    QList<qint64> firstFrameMilliseconds;
    QList<qint64> homeMilliseconds;
    QList<qint64> idleKilobytes;
    QList<qint64> laterFirstFrameMilliseconds;
    QList<qint64> bareRenderMilliseconds;
    QList<qint64> firstRenderMilliseconds;
    QList<qint64> laterRenderMilliseconds;
    QList<qint64> menuBarMilliseconds;
    QList<qint64> menuBarRenderMilliseconds;
    QList<qint64> menuBarIdleKilobytes;
    // Idle memory split into anonymous (heap, the scene's buffers) and file-backed (mapped libraries and fonts).
    QList<qint64> idleAnonymousKilobytes;
    QList<qint64> idleFileKilobytes;
    QList<qint64> menuBarAnonymousKilobytes;
    QList<qint64> menuBarFileKilobytes;
    QList<IdleMemory> floorIdle;
    for (int sample = 0; sample < samples; ++sample) {
        {
            AppHarness bare;
            bare.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zavelo-bench-bare-window"));
            const auto shown = startToFirstFrame(bare);
            if (!shown) {
                std::fprintf(stderr, "The bare window did not show: %s\n", qPrintable(bare.errors()));
                return 1;
            }
            bareMilliseconds.append(shown->at);
            bareRenderMilliseconds.append(shown->rendering);
        }
        {
            AppHarness menuBar;
            menuBar.setProgram(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/zavelo-bench-menu-bar-window"));
            const auto shown = startToFirstFrame(menuBar);
            if (!shown) {
                std::fprintf(stderr, "The menu bar window did not show: %s\n", qPrintable(menuBar.errors()));
                return 1;
            }
            menuBarMilliseconds.append(shown->at);
            menuBarRenderMilliseconds.append(shown->rendering);
            QTest::qWait(int(std::chrono::milliseconds(idleWait).count()));
            const auto idle = idleMemory(menuBar);
            menuBarIdleKilobytes.append(idle.resident);
            menuBarAnonymousKilobytes.append(idle.anonymous);
            menuBarFileKilobytes.append(idle.file);
        }
        {
            AppHarness floorWindow;
            floorWindow.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/zavelo-bench-qml-floor"));
            if (!startToFirstFrame(floorWindow)) {
                std::fprintf(stderr, "The floor window did not show: %s\n", qPrintable(floorWindow.errors()));
                return 1;
            }
            QTest::qWait(int(std::chrono::milliseconds(idleWait).count()));
            floorIdle.append(idleMemory(floorWindow));
        }

        AppHarness harness;
        harness.seedServer(server.url(), QStringLiteral("anna"), QStringLiteral("Fake Jellyfin"));
        if (!harness.seedToken(server.issueToken(QStringLiteral("anna")))) {
            std::fprintf(stderr, "No Secret Service to store the token in.\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        const auto firstFrame = startToFirstFrame(harness);
        if (!firstFrame) {
            std::fprintf(stderr, "The program showed no frame: %s\n", qPrintable(harness.errors()));
            return 1;
        }
        const bool shown = QTest::qWaitFor(
            [&] {
                return harness.windowTitle() == QLatin1String("Home") && harness.showsContent();
            },
            60'000);
        if (!shown) {
            std::fprintf(stderr, "Home did not show: %s\n", qPrintable(harness.errors()));
            return 1;
        }
        firstFrameMilliseconds.append(firstFrame->at);
        firstRenderMilliseconds.append(firstFrame->rendering);
        homeMilliseconds.append(clock.elapsed());
        QTest::qWait(int(std::chrono::milliseconds(idleWait).count()));
        const auto idle = idleMemory(harness);
        idleKilobytes.append(idle.resident);
        idleAnonymousKilobytes.append(idle.anonymous);
        idleFileKilobytes.append(idle.file);
        if (harness.quit() != AppHarness::cleanExit) {
            std::fprintf(stderr, "The program did not end cleanly: %s\n", qPrintable(harness.errors()));
            return 1;
        }
        const auto laterFirstFrame = startToFirstFrame(harness);
        if (!laterFirstFrame
            || !QTest::qWaitFor(
                [&] {
                    return harness.windowTitle() == QLatin1String("Home");
                },
                60'000)
            || harness.quit() != AppHarness::cleanExit) {
            std::fprintf(stderr, "The program's later start failed: %s\n", qPrintable(harness.errors()));
            return 1;
        }
        laterFirstFrameMilliseconds.append(laterFirstFrame->at);
        laterRenderMilliseconds.append(laterFirstFrame->rendering);
        std::printf(
            "sample %d: bare window's first frame after %lld ms, the menu bar window's after %lld ms; first frame "
            "after %lld ms, home shown after "
            "%lld ms, %lld kB resident when idle beside the menu bar window's %lld kB and the floor's %lld kB; a "
            "later start's first frame after %lld ms (load %.1f)\n",
            sample + 1,
            static_cast<long long>(bareMilliseconds.constLast()),
            static_cast<long long>(menuBarMilliseconds.constLast()),
            static_cast<long long>(firstFrameMilliseconds.constLast()),
            static_cast<long long>(homeMilliseconds.constLast()),
            static_cast<long long>(idleKilobytes.constLast()),
            static_cast<long long>(menuBarIdleKilobytes.constLast()),
            static_cast<long long>(floorIdle.constLast().resident),
            static_cast<long long>(laterFirstFrameMilliseconds.constLast()),
            machineLoad());
    }
    const auto bare = median(bareMilliseconds);
    const auto firstFrame = median(firstFrameMilliseconds);
    const auto home = median(homeMilliseconds);
    const auto idle = median(idleKilobytes);
    const auto laterFirstFrame = median(laterFirstFrameMilliseconds);
    std::printf(
        "median over %d samples: first frame after %lld ms beside the bare window's %lld ms; home shown after "
        "%lld ms beside first frame + splash %lld ms; %lld kB resident when idle beside %.0f kB\n",
        samples,
        static_cast<long long>(firstFrame),
        static_cast<long long>(bare),
        static_cast<long long>(home),
        static_cast<long long>(firstFrame + splashMilliseconds),
        static_cast<long long>(idle),
        idleBudgetKilobytes);
    std::printf("ratio: start-first-frame-vs-bare-window %.2f\n",
                double(firstFrame) / double(std::max<qint64>(bare, 1)));
    std::printf("later starts: first frame after %lld ms beside the bare window's %lld ms\n",
                static_cast<long long>(laterFirstFrame),
                static_cast<long long>(bare));
    std::printf(
        "first frames rendered in %lld ms at a first start and %lld ms at a later one, beside the bare "
        "window's %lld ms\n",
        static_cast<long long>(median(firstRenderMilliseconds)),
        static_cast<long long>(median(laterRenderMilliseconds)),
        static_cast<long long>(median(bareRenderMilliseconds)));
    const auto menuBarFirstFrame = median(menuBarMilliseconds);
    const auto menuBarIdle = median(menuBarIdleKilobytes);
    std::printf(
        "the window with only a menu bar: first frame after %lld ms (%.2f× the bare window's), rendered in %lld ms; "
        "%lld kB resident when idle; the program's first frame %.2f× its, idle memory %.2f× its\n",
        static_cast<long long>(menuBarFirstFrame),
        double(menuBarFirstFrame) / double(std::max<qint64>(bare, 1)),
        static_cast<long long>(median(menuBarRenderMilliseconds)),
        static_cast<long long>(menuBarIdle),
        double(firstFrame) / double(std::max<qint64>(menuBarFirstFrame, 1)),
        double(idle) / double(std::max<qint64>(menuBarIdle, 1)));
    std::printf("ratio: start-first-frame-vs-menu-bar-window %.2f\n",
                double(firstFrame) / double(std::max<qint64>(menuBarFirstFrame, 1)));
    std::printf("idle memory: anonymous %lld kB beside the menu bar window's %lld kB, file-backed %lld kB beside %lld kB\n",
                static_cast<long long>(median(idleAnonymousKilobytes)),
                static_cast<long long>(median(menuBarAnonymousKilobytes)),
                static_cast<long long>(median(idleFileKilobytes)),
                static_cast<long long>(median(menuBarFileKilobytes)));
    std::printf("ratio: start-idle-rss-vs-menu-bar-window %.2f\n",
                double(idle) / double(std::max<qint64>(menuBarIdle, 1)));
    QList<qint64> floorResident;
    QList<qint64> floorAnonymous;
    QList<qint64> floorFile;
    for (const auto &sample : std::as_const(floorIdle)) {
        floorResident.append(sample.resident);
        floorAnonymous.append(sample.anonymous);
        floorFile.append(sample.file);
    }
    const auto qmlFloor = median(floorResident);
    std::printf("the floor (the menu bar window with the program's Qt Quick modules and fonts): %lld kB resident when "
                "idle, %.2f× the menu bar window's; anonymous %lld kB, file-backed %lld kB\n",
                static_cast<long long>(qmlFloor),
                double(qmlFloor) / double(std::max<qint64>(menuBarIdle, 1)),
                static_cast<long long>(median(floorAnonymous)),
                static_cast<long long>(median(floorFile)));
    std::printf("ratio: start-idle-rss-vs-qml-floor %.2f\n", double(idle) / double(std::max<qint64>(qmlFloor, 1)));
    std::printf("ratio: start-later-first-frame-vs-bare-window %.2f\n",
                double(laterFirstFrame) / double(std::max<qint64>(bare, 1)));
    std::printf("ratio: start-painted-home-vs-first-frame-plus-splash %.2f\n",
                double(home) / double(firstFrame + splashMilliseconds));
    std::printf("ratio: start-idle-rss-vs-150mb %.2f\n", double(idle) / idleBudgetKilobytes);
    return 0;
}
