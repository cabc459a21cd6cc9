// Cold start of the real program restoring a saved account against the fake server: the time from starting the
// process to the first frame that shows Home's content, and the resident memory idle on Home five seconds later.
//
//     zavelo-bench-startup [samples = 7]
//
// Each sample is a fresh process in fresh folders; the medians are printed. Run from a Release build under a
// display with a Secret Service running, as the tests run: xvfb-run, dbus-run-session and an unlocked
// gnome-keyring-daemon. A frame counts as showing content once the window title reads "Home" and the window holds
// pictures and text (see AppHarness::showsContent); the screen is polled, so the figure is late by up to one poll.
//
// A plain program rather than a Google Benchmark: every sample is a process of its own.

#include "tests/e2e/support/AppHarness.h"
#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace zavelo;

namespace
{

constexpr auto idleWait = std::chrono::seconds(5);

template<class T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? T() : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;

    FakeJellyfinServer server;
    server.addUser({QStringLiteral("anna"), QStringLiteral("secret"), {}, std::nullopt});
    if (!server.listen()) {
        std::fprintf(stderr, "The fake server could not listen.\n");
        return 1;
    }

    QList<qint64> startMilliseconds;
    QList<qint64> idleKilobytes;
    for (int sample = 0; sample < samples; ++sample) {
        AppHarness harness;
        harness.seedServer(server.url(), QStringLiteral("anna"), QStringLiteral("Fake Jellyfin"));
        if (!harness.seedToken(server.issueToken(QStringLiteral("anna")))) {
            std::fprintf(stderr, "No Secret Service to store the token in.\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        if (!harness.start())
            return 1;
        const bool shown = QTest::qWaitFor(
            [&] {
                return harness.windowTitle() == QLatin1String("Home") && harness.showsContent();
            },
            60'000);
        if (!shown) {
            std::fprintf(stderr, "Home did not show: %s\n", qPrintable(harness.errors()));
            return 1;
        }
        startMilliseconds.append(clock.elapsed());
        QTest::qWait(int(std::chrono::milliseconds(idleWait).count()));
        idleKilobytes.append(harness.residentKilobytes());
        if (harness.quit() != AppHarness::cleanExit) {
            std::fprintf(stderr, "The program did not end cleanly: %s\n", qPrintable(harness.errors()));
            return 1;
        }
        std::printf("sample %d: home shown after %lld ms, %lld kB resident when idle\n",
                    sample + 1,
                    static_cast<long long>(startMilliseconds.constLast()),
                    static_cast<long long>(idleKilobytes.constLast()));
    }
    std::printf("median over %d samples: home shown after %lld ms, %lld kB resident when idle\n",
                samples,
                static_cast<long long>(median(startMilliseconds)),
                static_cast<long long>(median(idleKilobytes)));
    return 0;
}
