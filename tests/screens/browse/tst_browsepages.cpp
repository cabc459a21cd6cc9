/*
 * Checks which models the browse model hands out for its pages, how long it keeps them, and how
 * its navigator turns a chosen item into a stack of routes. A test builds its own harness, takes
 * the browse model from it and makes the calls a page would make, then reads back the navigator's
 * path or the fakes the harness supplied. Tests that ask for a grid finish a refresh first, so
 * that the libraries are known by then. User data runs the other way: one call on the model
 * spreads to the grids, the person page and the downloads.
 */
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/screens/detail/support/Titles.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_browsepages
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The ids match libraries the browse model knows after a refresh. An id it does not know, like the
// one used in the child grid test below, gets no grid.
const Destination films = Destination::libraryWith(QStringLiteral("films"));
const Destination shows = Destination::libraryWith(QStringLiteral("shows"));

Route page(const QString &id)
{
    return Route::detail(id);
}

} // namespace

class BrowsePagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A title's model lives as long as a stack has a route with its id. Leaving the page does not
    // drop it at once: the unnamed model goes when a model for another id is made.
    void titleModelsLiveWhileAStackNamesThem()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        auto *first = model.detailModel(QStringLiteral("a"));
        model.navigator().push(page(QStringLiteral("a")));
        QCOMPARE(model.detailModel(QStringLiteral("a")), first);
        model.detailModel(QStringLiteral("b"));
        model.navigator().push(page(QStringLiteral("b")), films);
        // Still on a stack: kept.
        QCOMPARE(model.detailModel(QStringLiteral("a")), first);

        // Goes back in the shown place, which is where the push without a destination put a. The
        // page for b sits on the films stack.
        model.goBack();
        QCOMPARE(model.detailModel(QStringLiteral("a")), first);
        // Released once no stack names it: a model made again may take the same address.
        const QSignalSpy released(first, &QObject::destroyed);
        // Asking for a new id clears out the unnamed model within this very call, so the spy has
        // to be watching before it. The pointer to the first model must not be used after this
        // line.
        model.detailModel(QStringLiteral("c"));
        QCOMPARE(released.count(), 1);
        QVERIFY(model.detailModel(QStringLiteral("a")));
    }

    // A child grid belongs to a route and a library together. One collection opened from films and
    // from shows gives two grids, and asking again with the same pair returns the grid made
    // before.
    void childGridsPerLibrary()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        auto *root = static_cast<FakeGrid *>(model.gridModel(library(QStringLiteral("films"))));
        QCOMPARE(model.gridModel(library(QStringLiteral("films"))), root);
        // The child grid gets its title and overview from the item as the library's root grid
        // lists it, so the list is filled before the child is asked for. Only films lists the
        // collection here, which is why the grid under shows starts with an empty title.
        auto listed = title(QStringLiteral("c"), ItemKind::collection, QStringLiteral("Heist films"));
        listed.overview = QStringLiteral("All of them");
        root->listed = {listed};

        const auto collection = Route::collection(QStringLiteral("c"));
        auto *inFilms = static_cast<FakeGrid *>(model.childGridModel(collection, films));
        auto *inShows = static_cast<FakeGrid *>(model.childGridModel(collection, shows));
        QVERIFY(inFilms && inShows && inFilms != inShows);
        QCOMPARE(inFilms->spec.title, QStringLiteral("Heist films"));
        QCOMPARE(inFilms->spec.overview, std::optional(QStringLiteral("All of them")));
        QCOMPARE(inShows->spec.title, QString());
        QCOMPARE(model.childGridModel(collection, films), inFilms);

        // Three requests that give null: a detail route, which is no grid; home, which is no
        // library; and a library the refresh did not bring.
        QVERIFY(!model.childGridModel(page(QStringLiteral("c")), films));
        QVERIFY(!model.childGridModel(collection, Destination::home()));
        QVERIFY(!model.childGridModel(collection, Destination::libraryWith(QStringLiteral("gone"))));
    }

    void withoutFactoriesThereIsNoGridOrPerson()
    {
        BrowseHarness harness({.pages = false});
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        QVERIFY(!model.gridModel(library(QStringLiteral("films"))));
        QVERIFY(!model.childGridModel(Route::collection(QStringLiteral("c")), films));
        QVERIFY(!model.personModel(QStringLiteral("p"), QStringLiteral("P"), std::nullopt));
        // Opening a person pushes the route even when no model can be made for it, so navigation
        // does not depend on the person factory.
        model.openPerson(Person{QStringLiteral("p"), QStringLiteral("P"), {}, std::nullopt, std::nullopt});
        QCOMPARE(model.navigator().currentPath(), RouteStack{Route::person(QStringLiteral("p"), QStringLiteral("P"))});
    }

    // A row gives the item to open, the path expected afterwards and the selection the show's
    // model should then hold. An empty selection means the item does not open through a show.
    void openingThroughTheShow_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<RouteStack>("stack");
        QTest::addColumn<std::optional<DetailPendingSelection>>("pending");
        // The episode is in season 2, so the selection names the season by its number, leaves the
        // season's id empty and carries the episode's id. The path holds the show's page alone,
        // with no page for the episode.
        QTest::newRow("an episode selects its season and itself")
            << episode(QStringLiteral("e"), 2, 3) << RouteStack{page(QStringLiteral("show"))}
            << std::optional(DetailPendingSelection{std::nullopt, 2, QStringLiteral("e")});
        // A season has an id of its own, so here both the id and the number 1 are given and the
        // episode stays empty.
        QTest::newRow("a season selects itself")
            << season(QStringLiteral("s"), 1) << RouteStack{page(QStringLiteral("show"))}
            << std::optional(DetailPendingSelection{QStringLiteral("s"), 1, std::nullopt});
        QTest::newRow("a movie opens its own page")
            << title(QStringLiteral("m"), ItemKind::movie) << RouteStack{page(QStringLiteral("m"))}
            << std::optional<DetailPendingSelection>();
        QTest::newRow("a folder opens a folder grid")
            << title(QStringLiteral("f"), ItemKind::folder, QStringLiteral("F"))
            << RouteStack{Route::folder(QStringLiteral("f"), QStringLiteral("F"))}
            << std::optional<DetailPendingSelection>();
    }
    void openingThroughTheShow()
    {
        QFETCH(Item, item);
        QFETCH(RouteStack, stack);
        QFETCH(std::optional<DetailPendingSelection>, pending);
        BrowseHarness harness;
        auto &model = harness.browse();
        model.openThroughShow(item);
        QCOMPARE(model.navigator().currentPath(), stack);
        // Rows without a selection stop at the path, since they have no show page to ask. The
        // token is 1 after a single opening.
        if (pending) {
            auto *show = model.detailModel(QStringLiteral("show"));
            QCOMPARE(show->pending(), pending);
            QCOMPARE(show->pendingToken(), 1);
        }
    }

    void showsOpenAsFoldersInTheFoldersLayout()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        // The folder route's id is built around the show's id, so s becomes dir|s|, while the
        // route's title is the show's name.
        model.navigator().openInFolders(title(QStringLiteral("s"), ItemKind::show, QStringLiteral("Show")));
        QCOMPARE(model.navigator().currentPath(),
                 RouteStack{Route::folder(QStringLiteral("dir|s|"), QStringLiteral("Show"))});
    }

    void goToShowCutsAboveTheShowPage()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        model.navigator().setPath({page(QStringLiteral("x")),
                                   page(QStringLiteral("show")),
                                   page(QStringLiteral("e")),
                                   page(QStringLiteral("y"))},
                                  Destination::home());
        // A movie has no show to go to, so the four pages stay as they are.
        model.navigator().goToShow(title(QStringLiteral("m"), ItemKind::movie));
        QCOMPARE(model.currentPathCount(), 4);
        // The show's page is already second in the path, so the pages above it, e and y, are cut
        // and x below it stays. No second show page is pushed.
        model.navigator().goToShow(episode(QStringLiteral("e"), 1, 1));
        QCOMPARE(model.navigator().currentPath(),
                 (RouteStack{page(QStringLiteral("x")), page(QStringLiteral("show"))}));
        // With no show page in the path there is nothing to cut back to, so the show's page is
        // pushed instead.
        model.navigator().setPath({}, Destination::home());
        model.navigator().goToShow(episode(QStringLiteral("e"), 1, 1));
        QCOMPARE(model.navigator().currentPath(), RouteStack{page(QStringLiteral("show"))});
        // The route given must equal the top one. A different route leaves the single page in
        // place, and the matching one below empties the path.
        model.navigator().popIfTop(page(QStringLiteral("other")));
        QCOMPARE(model.currentPathCount(), 1);
        model.navigator().popIfTop(page(QStringLiteral("show")));
        QCOMPARE(model.currentPathCount(), 0);
    }

    void userDataReachesEveryModel()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        FakeDownloads downloads;
        downloads.setRecords({DownloadRecord{title(QStringLiteral("a"), ItemKind::movie)}});
        model.setDownloads(&downloads);
        auto *root = static_cast<FakeGrid *>(model.gridModel(library(QStringLiteral("films"))));
        auto *child = static_cast<FakeGrid *>(
            model.childGridModel(Route::folder(QStringLiteral("f"), QStringLiteral("F")), films));
        // The result is not needed: the call makes the person model, which the harness keeps in
        // its list for the check below.
        model.personModel(QStringLiteral("p"), QStringLiteral("P"), std::nullopt);
        const UserData watched{true, std::nullopt, std::nullopt};

        // The update goes to the library's root grid, the child grid, the person model and the
        // downloads. The lists are compared whole, so a model told twice would fail just as one
        // that was missed.
        model.applyUserData(watched, QStringLiteral("a"), true, 0);
        const QList<std::pair<UserData, QString>> expected{{watched, QStringLiteral("a")}};
        QCOMPARE(root->updates, expected);
        QCOMPARE(child->updates, expected);
        QCOMPARE(harness.persons.first()->updates, expected);
        QCOMPARE(downloads.downloadService.userData,
                 (QList<std::pair<QString, UserData>>{{QStringLiteral("a"), watched}}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrowsePagesTest)

} // namespace tst_browsepages

#include "tst_browsepages.moc"
