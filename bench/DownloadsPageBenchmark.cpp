// Time to the first frame and resident memory of the wide downloads page with 500 downloaded films in one
// library, then frame times while two of them download and report progress every 100 ms.
//
//     zavelo-bench-downloads [films = 500] [seconds = 10]
//
// The real downloads model reads a scripted download service (the tests' fake one) and the real WideDownloads page
// shows it in a 1280 x 800 window; pictures are left out (no file is on the device), so the numbers are the
// page's own layout and drawing. The first figure is the time from creating the page to the first frame drawn with
// a cell on it, with the process's resident memory then. Two downloads then send a notice every 100 ms each for
// `seconds`: every frame swap is timed, and so is the time each notice takes to be taken in. The frames come as
// the notices ask for them, so while a notice is taken in well within 50 ms the frame times stay near the notices'
// own spacing; the notice times say what each one costs. Run from a Release build under a display (Xvfb will do;
// its software rendering sets the frame times).

#include "bench/fixtures/DownloadNotices.h"
#include "bench/support/FrameTiming.h"
#include "bench/support/ResidentMemory.h"
#include "bench/support/SceneSearch.h"
#include "screens/downloads/model/DownloadsModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

const char *const pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

Window {
    id: root
    required property DownloadsModel downloads
    width: 1280
    height: 800
    color: "black"

    MeasuredLayout {
        anchors.fill: parent

        WideDownloads {
            anchors.fill: parent
            downloads: root.downloads
            browse: null
            editing: false
        }
    }
}
)";

QList<DownloadRecord> films(int count)
{
    QList<DownloadRecord> records;
    for (int number = 1; number <= count; ++number) {
        DownloadRecord record;
        record.item.id = QStringLiteral("film%1").arg(number, 4, 10, QLatin1Char('0'));
        record.item.kind = ItemKind::movie;
        record.item.name = QStringLiteral("Film %1").arg(number, 3, 10, QLatin1Char('0'));
        record.item.runtime = Duration::seconds(6000);
        record.item.artwork.append(ArtworkRef{record.item.id, ArtworkKind::thumb, QStringLiteral("t")});
        record.state = DownloadState::downloaded();
        record.byteSize = 1'500'000'000;
        record.libraryID = QStringLiteral("films");
        record.libraryName = QStringLiteral("Films");
        records.append(record);
    }
    return records;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(2, atoi(argv[1])) : 500;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    test::FakeDownloadService service;
    service.held = films(count);
    DownloadsModel model(service, nullptr);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(pageQml, QUrl(QStringLiteral("qrc:/bench/DownloadsPage.qml")));
    QElapsedTimer sinceCreate;
    sinceCreate.start();
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{QStringLiteral("downloads"), QVariant::fromValue(&model)}})));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    window->show();

    const double first = firstFrame(*window, sinceCreate, [&] {
        return findItem(window->contentItem(), QStringLiteral("itemEntry")) != nullptr;
    });
    if (first < 0) {
        std::fprintf(stderr, "no cell ever showed\n");
        return 1;
    }
    const double resident = double(residentKilobytes()) / 1024;

    // Two titles near the top download.
    const NoticeTimes times = timeTwoDownloads(*window, service, 0, 1, seconds * 1000);

    std::printf("films %d\nfirst frame with cells %.1f ms\nresident memory %.1f MiB\n", count, first, resident);
    printTimes("frames during notices", times.frames);
    printTimes("notices taken in", times.notices);
    return 0;
}
