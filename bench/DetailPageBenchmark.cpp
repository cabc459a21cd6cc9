// Time to the first frame of a show's title page whose season has 150 episodes, and frame times while the page
// scrolls through them.
//
//     zavelo-bench-detail [episodes = 150] [seconds = 10]
//
// The fake server's show gets `episodes` episodes in its first season; the real browse and detail models read it
// over the loopback interface and the real DetailPageView page shows it in a 1280 x 800 window (pictures are left out:
// the store answers no bytes, so the numbers are the page's own layout and drawing). The first figure is the time
// from creating the page to the first frame drawn after the season's rows are on the page (only those near the
// screen are made). Then the page scrolls from top to bottom and back for `seconds` at a steady speed, and every
// frame swap is timed; the last line is the median frame beside its 16 ms target, 1.0 being the bar. Run from a Release
// build under a display (Xvfb will do; its software rendering sets the frame times).
//
// A plain program rather than a Google Benchmark: a scroll is one long interaction, not a repeated timed call.

#include "bench/fixtures/ShowPage.h"
#include "bench/support/FrameTiming.h"
#include "bench/support/SceneSearch.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zavelo::bench;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int episodes = argc > 1 ? std::max(4, atoi(argv[1])) : 150;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    ShowPage page(episodes);
    if (!page.ready())
        return 1;
    const ShowPage::Opening opening = page.open();
    if (opening.firstFrameMs < 0 || opening.wholeSeasonMs < 0) {
        std::fprintf(stderr, "the season's rows never showed\n");
        return 1;
    }
    QQuickWindow &window = *page.window();

    // A steady speed, whatever the frames take.
    QQuickItem *scroll = findItem(window.contentItem(), QStringLiteral("detailScroll"));
    double direction = 1;
    QTimer step;
    QObject::connect(&step, &QTimer::timeout, &step, [&] {
        const double end = std::max(0.0, scroll->property("contentHeight").toReal() - scroll->height());
        double y = scroll->property("contentY").toReal() + direction * 40;
        if (y >= end || y <= 0)
            direction = -direction;
        scroll->setProperty("contentY", std::clamp(y, 0.0, end));
    });
    step.start(16);
    const std::vector<double> frames = framesDuring(window, seconds * 1000);
    step.stop();

    std::printf(
        "episodes %d\nfirst frame with rows %.1f ms\n"
        "processor time until then %.1f ms on the GUI thread, %.1f ms in all; %d frames drawn\n",
        episodes,
        opening.firstFrameMs,
        opening.guiCpuMs,
        opening.processCpuMs,
        opening.frames);
    printTimes("scroll frames", frames);
    constexpr double frameTarget = 16;
    std::printf("ratio: detail-scroll-median-vs-16ms %.3f\n", percentile(frames, 0.5) / frameTarget);
    return 0;
}
