// A library of 10,000 films on the library page, from the fake server through the real client, grid model and
// views.
//
//     zavelo-bench-librarygrid [items = 10000] [stacked]
//
// The fake server on the loopback interface, on a thread of its own, holds `items` generated films; their posters
// are 200 x 300 JPEGs made once per colour of a small palette and handed to the artwork store by its loader. The
// page is loaded in a 1280 x 800 window, and the program reports: the time from the grid's start to the first frame
// that shows a poster, frame-time percentiles while the grid is flung to its end and back, the delegates alive
// afterwards and the objects one cell owns (loaded, and as a placeholder: making and ending them is most of a
// fling's frame), the page requests the server saw, the process's resident size (the server's catalog included)
// and the bytes of the grid's slots, and the time of one refresh of the grid. Run from a Release build under a
// display (Xvfb will do; its software rendering sets the frame times).
//
// The fling moves the grid 400 points a frame, and its frames are held to absolute targets: a median of 16 ms (a
// frame at 60 Hz) and a 95th percentile of 33 ms. The last lines are `ratio: grid-fling-median-vs-16ms <value>` and
// `ratio: grid-fling-p95-vs-33ms <value>`, the fling's frame times (down and back) divided by their target, so that 1.0
// is the bar and below it passes.
//
// Then it browses as a person does: a screen at a time down to an eighth of the grid, resting on each so that its
// pages are read, and back to the top at the fling's speed over cells that hold their items; that scroll's median
// frame against 16 ms is `ratio: grid-scroll-back-median-vs-16ms`. Resting at that eighth, it times five refreshes
// of the grid (until its shown cells are current), each beside a read of the first page through the same client:
// `ratio: grid-refresh-vs-first-page`, whose bar is 2 (a refresh reads what is shown and near it, not every page
// read so far).
//
// The tests' fake server exists only where the tests are built; a Release build of this benchmark:
//
//     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAVELO_TESTS=ON -DZAVELO_BENCH=ON
//     cmake --build build-bench --target zavelo-bench-librarygrid
//
// A plain program rather than a Google Benchmark: a fling is one long interaction, not a repeated timed call.

#include "bench/fixtures/ServerThread.h"
#include "bench/support/FrameTiming.h"
#include "bench/support/ResidentMemory.h"
#include "bench/support/SceneSearch.h"
#include "core/contracts/MemoryStores.h"
#include "platform/stores/FileLibraryStores.h"
#include "platform/stores/PreferenceFile.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/ServerReachability.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PageRequest.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestClient.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/region/ZaveloRegion.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

const char *const pageQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

Window {
    id: root
    required property BrowseModel browse
    required property LibraryGridModel grid
    width: 1280
    height: 800
    color: "black"

    MeasuredLayout {
        anchors.fill: parent

        LibraryPageView {
            anchors.fill: parent
            browse: root.browse
            grid: root.grid
        }
    }
}
)";

QList<QByteArray> palette()
{
    QList<QByteArray> pictures;
    for (int hue = 0; hue < 360; hue += 30) {
        QImage image(200, 300, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(hue, 120, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG");
        pictures.append(bytes);
    }
    return pictures;
}

void addFilms(FakeJellyfinServer &server, int count)
{
    const QJsonObject model = *server.catalog().item(catalogid::arrival);
    for (int n = 1; n <= count; ++n) {
        const QString number = QString::number(n).rightJustified(5, u'0');
        const QString id = QStringLiteral("7b7b7b7b7b7b7b7b7b7b7b7b7b7") + number;
        QJsonObject film = model;
        film.insert(QStringLiteral("Id"), id);
        film.insert(QStringLiteral("Name"), QStringLiteral("Film ") + number);
        film.insert(QStringLiteral("SortName"), QStringLiteral("film ") + number);
        film.insert(QStringLiteral("ImageTags"), QJsonObject{{QStringLiteral("Primary"), number}});
        film.insert(QStringLiteral("UserData"),
                    QJsonObject{{QStringLiteral("Played"), false}, {QStringLiteral("ItemId"), id}});
        server.catalog().add(film);
    }
}

bool showsPoster(QQuickItem *root)
{
    const auto images = itemsNamed(root, QStringLiteral("posterImage"));
    return std::any_of(images.begin(), images.end(), [](QQuickItem *image) {
        return image->isVisible() && image->property("hasPicture").toBool();
    });
}

qsizetype pageRequests(const QList<RecordedRequest> &requests)
{
    return std::count_if(requests.begin(), requests.end(), [](const RecordedRequest &request) {
        return request.path.endsWith(QStringLiteral("/Items"))
            && request.queryItem(QStringLiteral("ParentId")) == catalogid::moviesLibrary
            && request.queryItem(QStringLiteral("StartIndex"));
    });
}

} // namespace

int main(int argc, char **argv)
{
    // Frames are swapped, and timed, on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10'000;
    const bool stacked = argc > 2 && QByteArray(argv[2]) == "stacked";

    QNetworkAccessManager network;
    // Serving a page of ten thousand films takes the fake server tens of milliseconds, which a real server spends
    // in its own process, not in the window's.
    TestUser user;
    bench::ServerThread server([count, &user](FakeJellyfinServer &fake) {
        addFilms(fake, count);
        user = signInTestUser(fake);
    });
    if (!server.listening())
        return 1;
    std::shared_ptr<JellyfinClient> client = makeTestClient(server.url(), user.token, network);
    QTemporaryDir folder;
    auto defaults = std::make_shared<PreferenceFile>(folder.filePath(QStringLiteral("defaults.json")));
    ServerReachability reachability;

    const QList<QByteArray> pictures = palette();
    BrowseModelSetup setup;
    setup.library = client;
    setup.libraryPreferences = std::make_shared<FileLibraryPreferenceStore>(defaults);
    setup.libraryVisibility = std::make_shared<MemoryLibraryVisibilityStore>();
    setup.libraryOrder = std::make_shared<MemoryLibraryOrderStore>(std::nullopt, std::nullopt);
    setup.homeSettings = []() -> Task<HomeSettings> {
        co_return HomeSettings{false, false};
    };
    setup.loadArtwork = [&pictures](QUrl url) -> Task<std::optional<QByteArray>> {
        co_return pictures[int(qHash(url.path()) % quint64(pictures.size()))];
    };
    setup.reachability = &reachability;
    BrowseParts parts;
    parts.grids = [](GridSpec spec,
                     std::shared_ptr<MediaLibrary> library,
                     std::shared_ptr<LibraryPreferenceStore> preferences) -> std::unique_ptr<BrowseGrid> {
        return std::make_unique<LibraryGridModel>(std::move(spec),
                                                  std::move(library),
                                                  std::make_shared<StoredGridPreferences>(std::move(preferences)));
    };
    auto browse = std::make_unique<BrowseModel>(std::move(setup), std::move(parts));
    auto *grid = qobject_cast<LibraryGridModel *>(
        browse->gridModel({catalogid::moviesLibrary, QStringLiteral("Movies"), LibraryKind::movies()}));

    const qint64 residentBefore = residentKilobytes();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(pageQml, QUrl());
    QElapsedTimer sinceStart;
    sinceStart.start();
    std::unique_ptr<QObject> made(
        component.createWithInitialProperties({{QStringLiteral("browse"), QVariant::fromValue(browse.get())},
                                               {QStringLiteral("grid"), QVariant::fromValue(grid)}}));
    auto *window = qobject_cast<QQuickWindow *>(made.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    HingeFold hinge;
    if (stacked) {
        ui::ZaveloRegion::of(window->contentItem())->setFoldSource(&hinge);
        hinge.stacked(390, 20);
    }
    window->show();
    bool posterFrame = false;
    int placeholderObjects = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        // The first cells are placeholders until the first page arrives.
        if (placeholderObjects == 0 && !posterFrame) {
            for (QQuickItem *placeholder : itemsNamed(window->contentItem(), QStringLiteral("placeholderSlot"))) {
                if (placeholder->isVisible())
                    placeholderObjects = objectsOwned(placeholder);
            }
        }
        if (!posterFrame && showsPoster(window->contentItem()))
            posterFrame = true;
    });
    runUntil([&] {
        return posterFrame;
    });
    const qint64 firstPosters = sinceStart.elapsed();

    QQuickItem *content = itemsNamed(window->contentItem(),
                                     stacked ? QStringLiteral("libraryRegionPages") : QStringLiteral("libraryContent"))
                              .value(0);
    if (!content)
        return 1;
    std::vector<double> down;
    std::vector<double> up;
    const double end = content->property("contentHeight").toDouble() - content->height();
    scroll(*window, content, end, 400, down);
    scroll(*window, content, content->property("originY").toDouble(), 400, up);
    runFor(2'000);
    const qsizetype alive = itemsNamed(content, QStringLiteral("loadedSlot")).size()
        + itemsNamed(content, QStringLiteral("placeholderSlot")).size();
    QQuickItem *loadedCell = findItem(content, QStringLiteral("loadedSlot"));
    const int loadedObjects = loadedCell ? objectsOwned(loadedCell) : 0;
    const qsizetype loaded = grid->loadedItems().size();
    const qint64 slotBytes = qint64(grid->slots().size() * sizeof(Slot)) + qint64(loaded) * qint64(sizeof(Item));

    QElapsedTimer refreshTimer;
    refreshTimer.start();
    bool refreshed = false;
    auto refresh = [](LibraryGridModel *grid, bool *done) -> Task<> {
        co_await grid->refresh(std::nullopt);
        *done = true;
    }(grid, &refreshed);
    runUntil([&] {
        return refreshed;
    });
    const qint64 refreshMs = refreshTimer.elapsed();

    QList<RecordedRequest> requests;
    server.run([&requests](FakeJellyfinServer &fake) {
        requests = fake.requests();
    });
    const qsizetype pagesRead = pageRequests(requests);

    // A person browsing: a screen at a time down to an eighth of the grid, resting on each so that its pages are
    // read, then back to the top at the fling's speed over cells that hold their items.
    const auto rest = [grid] {
        runFor(400);
        runUntil([grid] {
            return grid->pagesLoading().isEmpty();
        });
    };
    const double top = content->property("originY").toDouble();
    const double browsed = top + std::floor((end - top) * 0.12);
    for (double y = top; y < browsed; y += content->height()) {
        content->setProperty("contentY", y);
        rest();
    }
    content->setProperty("contentY", browsed);
    rest();
    std::vector<double> back;
    scroll(*window, content, top, 400, back);
    content->setProperty("contentY", browsed);
    rest();

    // A refresh there, against the first page's own read through the same client, alternating.
    const auto pagesSoFar = [&server] {
        qsizetype pages = 0;
        server.run([&pages](FakeJellyfinServer &fake) {
            pages = pageRequests(fake.requests());
        });
        return pages;
    };
    const PageRequest firstPage = pageRequest(GridSource::library(catalogid::moviesLibrary),
                                              catalogid::moviesLibrary,
                                              grid->view(),
                                              grid->sort(),
                                              grid->order(),
                                              grid->filter(),
                                              0);
    std::vector<double> firstPageTimes;
    std::vector<double> refreshTimes;
    std::vector<double> refreshPages;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer clock;
        clock.start();
        bool read = false;
        auto anchor = [](std::shared_ptr<MediaLibrary> library, PageRequest request, bool *done) -> Task<> {
            std::ignore = co_await fetchPage(std::move(library), std::move(request));
            *done = true;
        }(client, firstPage, &read);
        runUntil([&read] {
            return read;
        });
        firstPageTimes.push_back(double(clock.nsecsElapsed()) / 1e6);

        const qsizetype pagesBefore = pagesSoFar();
        clock.restart();
        bool current = false;
        auto again = [](LibraryGridModel *grid, bool *done) -> Task<> {
            co_await grid->refresh(std::nullopt);
            *done = true;
        }(grid, &current);
        runUntil([&current] {
            return current;
        });
        refreshTimes.push_back(double(clock.nsecsElapsed()) / 1e6);
        rest();
        refreshPages.push_back(double(pagesSoFar() - pagesBefore));
    }
    std::printf("items                      %d%s\n", count, stacked ? " (stacked fold)" : "");
    std::printf("start to first posters     %lld ms\n", firstPosters);
    printTimes("fling down frames         ", down);
    printTimes("fling up frames           ", up);
    std::printf("delegates alive            %lld\n", qlonglong(alive));
    std::printf("objects of a cell          %d loaded, %d placeholder\n", loadedObjects, placeholderObjects);
    std::printf("page requests              %lld (items read %lld)\n", qlonglong(pagesRead), qlonglong(loaded));
    std::printf("resident growth            %lld kB\n", residentKilobytes() - residentBefore);
    std::printf("slots and their items      %lld kB\n", slotBytes / 1024);
    std::printf("one refresh                %lld ms\n", refreshMs);
    printTimes("scroll back frames        ", back);
    std::printf("at an eighth: first page   %.1f ms, a refresh %.1f ms reading %.0f pages (medians of %zu)\n",
                percentile(firstPageTimes, 0.5),
                percentile(refreshTimes, 0.5),
                percentile(refreshPages, 0.5),
                refreshTimes.size());
    std::vector<double> fling = down;
    fling.insert(fling.end(), up.begin(), up.end());
    std::printf("ratio: grid-fling-median-vs-16ms %.3f\n", percentile(fling, 0.5) / 16);
    std::printf("ratio: grid-fling-p95-vs-33ms %.3f\n", percentile(fling, 0.95) / 33);
    std::printf("ratio: grid-scroll-back-median-vs-16ms %.3f\n", percentile(back, 0.5) / 16);
    std::printf("ratio: grid-refresh-vs-first-page %.3f\n",
                percentile(refreshTimes, 0.5) / percentile(firstPageTimes, 0.5));
    made.reset();
    browse.reset();
    return 0;
}
