// A show's title page on a season of 500 downloaded episodes: the time to the first frame with rows and the
// resident memory it adds, and frame times while two of its episodes download and report progress every 100 ms.
//
//     zavelo-bench-season [episodes = 500] [seconds = 10]
//
// The title page of zavelo-bench-detail, with a downloads model over the tests' scripted download service whose
// records are every episode of the season, downloaded; the browse model hands it to the page, so the season's
// download control and the title's download state read them. The first figure is the time from creating the page
// to the first frame drawn once the first episode's row exists, beside its 300 ms target, with the processor time
// the process used until then and the frames it drew (which move less with the machine's load than the time on the
// clock), then the time until the page has the whole season (a long season shows its first episodes while the rest
// are read) and the process's resident memory then, beside the memory before the page was made (the anchor; the
// page may add 50 MiB). Two of the episodes then send a notice every 100 ms each for `seconds`: every frame swap is
// timed, and so is the time each notice takes to be taken in. The last lines give each target's ratio, 1.0 being
// the bar. Run from a Release build under a display (Xvfb will do; its software rendering sets the frame times).

#include "bench/fixtures/DownloadNotices.h"
#include "bench/fixtures/ShowPage.h"
#include "bench/support/FrameTiming.h"
#include "bench/support/ResidentMemory.h"
#include "playback/MpvPlayer.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/Records.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

using namespace zavelo;
using namespace zavelo::bench;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The process's allocator as the program sets it, two arenas: with glibc's own limit each thread keeps what it
    // freed in an arena of its own, megabytes that the program does not hold.
    MpvPlayer::setUpProcess();
    const int episodes = argc > 1 ? std::max(4, atoi(argv[1])) : 500;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    ShowPage page(episodes);
    if (!page.ready())
        return 1;
    test::FakeDownloadService service;
    const QList<QString> ids = page.episodeIDs();
    for (qsizetype index = 0; index < ids.size(); ++index) {
        service.held.append(
            test::recordOf(test::episodeItem(ids[index], catalogid::show, 1, index + 1, QStringLiteral("Show")),
                           DownloadState::downloaded(),
                           700'000'000));
    }
    DownloadsModel downloads(service, nullptr);
    page.browse().setDownloads(&downloads);

    const double before = double(residentKilobytes()) / 1024;
    const ShowPage::Opening opening = page.open();
    const double first = opening.firstFrameMs;
    if (first < 0 || opening.wholeSeasonMs < 0) {
        std::fprintf(stderr, "the season's rows never showed\n");
        return 1;
    }
    const double resident = double(residentKilobytes()) / 1024;

    // The season's first two episodes download.
    const NoticeTimes times = timeTwoDownloads(*page.window(), service, 0, 1, seconds * 1000);

    constexpr double firstFrameTarget = 300;
    constexpr double addedMemoryTarget = 50;
    std::printf(
        "episodes %d\nfirst frame with rows %.1f ms (target %.0f ms)\n"
        "processor time until then %.1f ms on the GUI thread, %.1f ms in all; %d frames drawn\n"
        "the whole season read after %.1f ms\n"
        "resident memory %.1f MiB (before the page %.1f MiB, added %.1f MiB, target +%.0f MiB)\n",
        episodes,
        first,
        firstFrameTarget,
        opening.guiCpuMs,
        opening.processCpuMs,
        opening.frames,
        opening.wholeSeasonMs,
        resident,
        before,
        resident - before,
        addedMemoryTarget);
    printTimes("frames during notices", times.frames);
    printTimes("notices taken in", times.notices);
    std::printf("ratio: season-%d-first-frame-vs-300ms %.3f\n", episodes, first / firstFrameTarget);
    std::printf("ratio: season-%d-memory-vs-50MiB %.3f\n", episodes, (resident - before) / addedMemoryTarget);
    return 0;
}
