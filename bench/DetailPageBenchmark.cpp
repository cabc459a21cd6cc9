// Time to the first frame of a show's title page whose season has 150 episodes, and frame times while the page
// scrolls through them.
//
//     zavelo-bench-detail [episodes = 150] [seconds = 10]
//
// The fake server's show gets `episodes` episodes in its first season; the real browse and detail models read it
// over the loopback interface and the real PhoneDetail page shows it in a 1280 x 800 window (pictures are left out:
// the store answers no bytes, so the numbers are the page's own layout and drawing). The first figure is the time
// from creating the page to the first frame drawn after the season's rows are on the page: the rows inside the
// page's Flickable are not laid out lazily, so they are all made at once. Then the page scrolls from top to bottom
// and back for `seconds` at a steady speed, and every frame swap is timed. Run from a Release build under a display
// (Xvfb will do; its software rendering sets the frame times).
//
// A plain program rather than a Google Benchmark: a scroll is one long interaction, not a repeated timed call.

#include "core/contracts/MemoryStores.h"
#include "screens/browse/BrowseModel.h"
#include "screens/detail/DetailModel.h"
#include "screens/phone/ServerReachability.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestClient.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zavelo;

namespace
{

const char *const pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

Window {
    id: root
    required property BrowseModel browse
    required property DetailModel model
    width: 1280
    height: 800

    MeasuredLayout {
        anchors.fill: parent

        PhoneDetail {
            anchors.fill: parent
            browse: root.browse
            model: root.model
        }
    }
}
)";

/// Gives the show's first season `count` episodes, copies of its first one.
void growSeason(FakeJellyfinServer &server, int count)
{
    const QJsonObject first = *server.catalog().item(catalogid::s1e1);
    for (int number = 4; number <= count; ++number) {
        QJsonObject episode = first;
        episode.insert(QStringLiteral("Id"),
                       QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e%1").arg(number, 4, 10, QLatin1Char('0')));
        episode.insert(QStringLiteral("Name"), QStringLiteral("Episode %1").arg(number));
        episode.insert(QStringLiteral("IndexNumber"), number);
        server.catalog().add(episode);
    }
    QJsonObject season = *server.catalog().item(catalogid::season1);
    season.insert(QStringLiteral("ChildCount"), count);
    server.catalog().add(season);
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

Task<std::optional<QByteArray>> noPicture(QUrl)
{
    co_return std::nullopt;
}

Task<HomeSettings> homeSettings()
{
    co_return HomeSettings{false, false};
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int episodes = argc > 1 ? std::max(4, atoi(argv[1])) : 150;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    FakeJellyfinServer server;
    if (!server.listen())
        return 1;
    growSeason(server, episodes);
    QNetworkAccessManager network;
    const TestUser user = signInTestUser(server);
    std::shared_ptr<JellyfinClient> client = makeTestClient(server.url(), user.token, network);
    ServerReachability reachability;
    BrowseModelSetup setup;
    setup.library = client;
    setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
    setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
    setup.homeSettings = homeSettings;
    setup.loadArtwork = noPicture;
    setup.reachability = &reachability;
    BrowseModel browse(std::move(setup));
    // The season of the last episode opens, so that the page shows all of them.
    const QString lastID = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e%1").arg(episodes, 4, 10, QLatin1Char('0'));
    browse.push(Route::detail(catalogid::show));
    DetailModel *model = browse.detailModel(catalogid::show);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(pageQml, QUrl(QStringLiteral("qrc:/bench/DetailPage.qml")));
    QElapsedTimer sinceCreate;
    sinceCreate.start();
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{QStringLiteral("browse"), QVariant::fromValue(&browse)},
                                               {QStringLiteral("model"), QVariant::fromValue(model)}})));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    window->show();

    // The first frame drawn once the last row exists.
    double firstFrame = -1;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (firstFrame < 0 && findItem(window->contentItem(), QStringLiteral("episodeRow-") + lastID))
            firstFrame = double(sinceCreate.nsecsElapsed()) / 1e6;
    });
    QElapsedTimer waited;
    waited.start();
    while (firstFrame < 0 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(window.get(), &QQuickWindow::frameSwapped, window.get(), nullptr);
    if (firstFrame < 0) {
        std::fprintf(stderr, "the season's rows never showed\n");
        return 1;
    }

    QQuickItem *scroll = findItem(window->contentItem(), QStringLiteral("detailScroll"));
    std::vector<double> frames;
    QElapsedTimer frameClock;
    frameClock.start();
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        frames.push_back(double(frameClock.nsecsElapsed()) / 1e6);
        frameClock.restart();
    });
    QElapsedTimer running;
    running.start();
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
    while (running.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    step.stop();

    std::printf("episodes %d\nfirst frame with rows %.1f ms\n", episodes, firstFrame);
    std::printf("scroll frames %zu: median %.2f ms, 95th %.2f ms, 99th %.2f ms, worst %.2f ms\n",
                frames.size(),
                percentile(frames, 0.5),
                percentile(frames, 0.95),
                percentile(frames, 0.99),
                percentile(frames, 1.0));
    return 0;
}
