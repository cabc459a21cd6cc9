// Time to the first frame and resident memory of the wide downloads page with 500 downloaded films in one
// library, then frame times while two of them download and report progress every 100 ms.
//
//     zavelo-bench-downloads [films = 500] [seconds = 10]
//
// The real downloads model reads a scripted download service (the tests' fake one) and the real WideDownloads page
// shows it in a 1280 x 800 window; pictures are left out (no file is on the device), so the numbers are the
// page's own layout and drawing. The first figure is the time from creating the page to the first frame drawn with
// a cell on it, with the process's resident memory then. Two downloads then send a notice every 100 ms each for
// `seconds`, and every frame swap is timed. Run from a Release build under a display (Xvfb will do; its software
// rendering sets the frame times).

#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace zavelo;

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

        DownloadsEditingModifier {
            anchors.fill: parent
            showsButton: root.downloads.hasRecords
            empty: !root.downloads.hasRecords

            WideDownloads {
                anchors.fill: parent
                downloads: root.downloads
                browse: null
            }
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

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

/// The process's resident set in megabytes.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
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

    double firstFrame = -1;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (firstFrame < 0 && findItem(window->contentItem(), QStringLiteral("itemEntry")))
            firstFrame = double(sinceCreate.nsecsElapsed()) / 1e6;
    });
    QElapsedTimer waited;
    waited.start();
    while (firstFrame < 0 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(window.get(), &QQuickWindow::frameSwapped, window.get(), nullptr);
    if (firstFrame < 0) {
        std::fprintf(stderr, "no cell ever showed\n");
        return 1;
    }
    const double resident = residentMegabytes();

    // Two titles near the top download; each sends a notice every 100 ms, a little apart.
    std::vector<double> frames;
    QElapsedTimer frameClock;
    frameClock.start();
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        frames.push_back(double(frameClock.nsecsElapsed()) / 1e6);
        frameClock.restart();
    });
    double progress[2] = {0, 0};
    QTimer first;
    QTimer second;
    const auto notice = [&](int which) {
        progress[which] = std::fmod(progress[which] + 0.01, 1.0);
        service.held[which].state = DownloadState::downloading(progress[which]);
        service.notify();
    };
    QObject::connect(&first, &QTimer::timeout, &first, [&] {
        notice(0);
    });
    QObject::connect(&second, &QTimer::timeout, &second, [&] {
        notice(1);
    });
    first.start(100);
    QTimer::singleShot(50, &second, [&] {
        second.start(100);
    });
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    first.stop();
    second.stop();

    std::printf("films %d\nfirst frame with cells %.1f ms\nresident memory %.1f MB\n", count, firstFrame, resident);
    std::printf("frames during notices %zu: median %.2f ms, 95th %.2f ms, 99th %.2f ms, worst %.2f ms\n",
                frames.size(),
                percentile(frames, 0.5),
                percentile(frames, 0.95),
                percentile(frames, 0.99),
                percentile(frames, 1.0));
    return 0;
}
