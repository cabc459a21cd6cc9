/*
 * Checks what a refresh of the browse model reads and in what order, and what it does to the
 * stacks and grids already there. The fake server's script ties the tests together: it logs
 * requests by name and can hold one back, so a test can look at the model while a refresh or probe
 * is still waiting. Tests of the order finish a first refresh, set up pages, clear the log and
 * refresh again, so that the log shows the second run alone.
 */
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_browserefresh
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

const Destination films = Destination::libraryWith(QStringLiteral("films"));

/// The page loads and grid refreshes a refresh made, in order.
QStringList visits(const BrowseHarness &harness)
{
    QStringList found;
    // The order of the log is kept. Entries without one of these prefixes, such as the plain
    // request for the libraries, are left out.
    for (const auto &request : harness.server->script.requests) {
        if (request.startsWith(QStringLiteral("detail ")) || request.startsWith(QStringLiteral("person "))
            || request.startsWith(QStringLiteral("refresh ")))
            found.append(request);
    }
    return found;
}

} // namespace

class BrowseRefreshTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The shown stack is read from its top page down, then the pages of the other stack, and the
    // library grids come last.
    void visitsTheShownStackFirstTopDown()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        // The grid for shows is made before the one for films, so films coming first in the result
        // cannot be due to the order of creation.
        model.gridModel(library(QStringLiteral("shows")));
        model.gridModel(library(QStringLiteral("films")));
        model.navigator().select(films);
        model.detailModel(QStringLiteral("a"));
        model.navigator().push(Route::detail(QStringLiteral("a")));
        // Pushes the route and leaves a model to refresh in one call. The pages meant for home are
        // made and pushed in separate calls.
        model.openPerson(Person{QStringLiteral("p"), QStringLiteral("P"), {}, std::nullopt, std::nullopt});
        model.detailModel(QStringLiteral("b"));
        model.navigator().push(Route::detail(QStringLiteral("b")), Destination::home());
        model.personModel(QStringLiteral("q"), QStringLiteral("Q"), std::nullopt);
        model.navigator().push(Route::person(QStringLiteral("q"), QStringLiteral("Q")), Destination::home());
        harness.server->script.requests.clear();

        QVERIFY(finishes(model.refresh(false, true)));
        // Films is shown with a below p, so p is read before a. Home is not shown, and its pages
        // follow in the order they were pushed, b and then q. Of the grids, the shown library's is
        // refreshed first.
        QCOMPARE(visits(harness),
                 (QStringList{QStringLiteral("person p"),
                              QStringLiteral("detail a"),
                              QStringLiteral("detail b"),
                              QStringLiteral("person q"),
                              QStringLiteral("refresh films"),
                              QStringLiteral("refresh shows")}));
        // Two refreshes have finished but one is counted: the first passed false as its second
        // argument and does not report the server as reachable.
        QCOMPARE(harness.reachable, 1);
        QCOMPARE(model.refreshesRunning(), 0);
    }

    void overlappingRefreshesCountDown()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QList<qint64> running;
        // Records the value at the moment of each change, so the test sees the steps in between
        // and not just the final count.
        connect(&model, &BrowseModel::refreshesRunningChanged, &model, [&] {
            running.append(model.refreshesRunning());
        });
        QSignalSpy refreshing(&model, &BrowseModel::isRefreshingChanged);
        // Holding the request parks both refreshes before they get their answer. It has to be set
        // up before they start, as they send the request as soon as they are called.
        harness.server->script.hold(QStringLiteral("libraries"));

        const auto first = model.refresh(false, true);
        const auto second = model.refresh(false, true);
        QCOMPARE(harness.server->script.waiting().size(), 2);
        harness.server->script.releaseOne(QStringLiteral("libraries"));
        // The count went up for both refreshes and down once for the one let through. The other is
        // still waiting, so the model still says it is refreshing.
        QCOMPARE(running, (QList<qint64>{1, 2, 1}));
        QVERIFY(model.isRefreshing());
        harness.server->script.release(QStringLiteral("libraries"));

        QVERIFY(finishes(first));
        QVERIFY(finishes(second));
        QCOMPARE(running, (QList<qint64>{1, 2, 1, 0}));
        // The count changed four times, but the flag changed just twice: on when the count left 0
        // and off when it came back to 0.
        QCOMPARE(refreshing.count(), 2);
        // Only the refresh that was still current reached the server's answer.
        QCOMPARE(harness.reachable, 1);
    }

    void unreachableServerKeepsStacksAndRefreshesNoGrid()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        model.gridModel(library(QStringLiteral("films")));
        model.navigator().select(films);
        model.detailModel(QStringLiteral("a"));
        model.navigator().push(Route::detail(QStringLiteral("a")));
        harness.server->script.requests.clear();
        // Set after the first refresh, so the library, its grid and the page for a are there
        // before the server goes away.
        harness.server->librariesFailure = ZaveloError::unreachable();

        QVERIFY(finishes(model.refresh(false, true)));
        // The page on the stack is still asked to load, but the films grid is left alone. The
        // destination and its path stay as they were.
        QCOMPARE(visits(harness), QStringList{QStringLiteral("detail a")});
        QCOMPARE(model.navigator().destination(), films);
        QCOMPARE(model.currentPathCount(), 1);
        QCOMPARE(harness.reachable, 0);
    }

    void poppedChildGridIsMarkedStale()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        model.navigator().select(films);
        const auto collection = Route::collection(QStringLiteral("c"));
        const auto genre = Route::genre(QStringLiteral("films"), QStringLiteral("g"), QStringLiteral("Drama"));
        model.navigator().push(collection);
        auto *popped = static_cast<FakeGrid *>(model.childGridModel(collection));
        model.navigator().push(genre);
        auto *kept = static_cast<FakeGrid *>(model.childGridModel(genre));
        // Takes the collection out from under the genre, leaving its grid without a route on the
        // stack.
        model.navigator().setPath({genre}, films);
        harness.server->script.requests.clear();

        QVERIFY(finishes(model.refresh(false, true)));
        // The grid still on the stack is read at once, logged under its title. The popped one
        // costs no request and is marked stale instead.
        QCOMPARE(visits(harness), QStringList{QStringLiteral("refresh Drama")});
        QVERIFY(popped->stale);
        QVERIFY(!kept->stale);
    }

    void hiddenLibraryDropsItsPlaces()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        QVERIFY(finishes(model.refresh(false, false)));
        model.navigator().select(films);
        auto *root = model.gridModel(library(QStringLiteral("films")));
        model.navigator().push(Route::collection(QStringLiteral("c")));
        QVERIFY(model.childGridModel(Route::collection(QStringLiteral("c"))));

        // Films is the shown place, so hiding it moves the user to home and removes its entry,
        // with the collection page on it, from the navigator's paths.
        QVERIFY(finishes(model.setLibraryVisible(false, library(QStringLiteral("films")))));
        QCOMPARE(model.navigator().destination(), Destination::home());
        QVERIFY(!model.navigator().paths().contains(films));
        QVERIFY(finishes(model.setLibraryVisible(true, library(QStringLiteral("films")))));
        QVERIFY(model.gridModel(library(QStringLiteral("films"))) != root);
    }

    // The last column says whether the call should ask the server for its libraries. Either a
    // shown player or a running refresh is enough to stop it.
    void refreshIfIdleWaits_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("refreshing");
        QTest::addColumn<bool>("reads");
        QTest::newRow("idle") << false << false << true;
        QTest::newRow("a player shows") << true << false << false;
        QTest::newRow("a refresh runs") << false << true << false;
    }
    void refreshIfIdleWaits()
    {
        QFETCH(bool, playing);
        QFETCH(bool, refreshing);
        QFETCH(bool, reads);
        BrowseHarness harness;
        auto &model = harness.browse();
        model.setPlayerIsShowing(playing);
        std::optional<Task<>> running;
        if (refreshing) {
            harness.server->script.hold(QStringLiteral("libraries"));
            running = model.refresh(false, false);
        }
        // Counted after the running refresh has started, so that its own request is not taken for
        // one made by the call under test.
        const auto before = harness.server->script.requests.count(QStringLiteral("libraries"));
        // The call has to finish even when it does nothing. In the row with a running refresh the
        // libraries are still held, so waiting for them would fail here.
        QVERIFY(finishes(model.refreshIfIdle()));
        QCOMPARE(harness.server->script.requests.count(QStringLiteral("libraries")) > before, reads);
    }

    void probeSignsOutOnlyWhenLatest()
    {
        BrowseHarness harness;
        auto &model = harness.browse();
        harness.server->librariesFailure = ZaveloError::unauthorized();
        harness.server->script.hold(QStringLiteral("libraries"));
        const auto older = model.probeServer();
        // The second probe puts the first out of date. The rejected sign-in that the older one
        // brings back is ignored, and the same answer to the newer one is reported, taking the
        // count from 0 to 1.
        const auto newer = model.probeServer();
        harness.server->script.releaseOne(QStringLiteral("libraries"));
        QCOMPARE(harness.unauthorized, 0);
        harness.server->script.releaseOne(QStringLiteral("libraries"));
        QCOMPARE(harness.unauthorized, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrowseRefreshTest)

} // namespace tst_browserefresh

#include "tst_browserefresh.moc"
