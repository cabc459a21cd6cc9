// A place's page stack bound to the browse model's routes of its destination: it is told what to keep and what
// to push whenever those routes change, from wherever they change, and a page the user leaves is written back.

#include "screens/browse/DestinationRoutes.h"
#include "tests/screens/browse/support/BrowseHarness.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_destinationroutes
{

using namespace zavelo;
using namespace zavelo::test;

using Steps = std::function<void(BrowseModel &, DestinationRoutes &)>;

namespace
{

const Destination films = Destination::libraryWith(QStringLiteral("films"));
const Route a = Route::detail(QStringLiteral("a"));
const Route b = Route::detail(QStringLiteral("b"));
const Route c = Route::person(QStringLiteral("c"), QStringLiteral("Ann"));

/// One change the stack was told of: how many route pages it keeps and the routes it pushes.
struct Followed {
    // Counted from the bottom, without the root page. With a and b on the stack, keeping 1 and
    // pushing c leaves a and c.
    int keep = 0;
    RouteStack push;

    friend bool operator==(const Followed &, const Followed &) = default;
};

// Turns the recorded signals into values that can be compared. It relies on the signal's argument
// order, the number kept first and the list of routes second, and on the list holding Route
// values: anything else would come out as a default route.
QList<Followed> followedOf(const QSignalSpy &spy)
{
    QList<Followed> result;
    for (const auto &arguments : spy) {
        RouteStack push;
        for (const auto &route : arguments.at(1).toList())
            push.append(route.value<Route>());
        result.append({arguments.at(0).toInt(), push});
    }
    return result;
}

} // namespace

class DestinationRoutesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theStackFollowsItsRoutes_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QList<Followed>>("followed");
        QTest::addColumn<RouteStack>("routes");

        // The second push keeps the 1 page already there and adds b, so a is not pushed again.
        QTest::newRow("pushes arrive one by one") << Steps([](BrowseModel &model, DestinationRoutes &) {
            model.navigator().push(a, films);
            model.navigator().push(b, films);
        }) << QList<Followed>{{0, {a}}, {1, {b}}} << RouteStack{a, b};
        QTest::newRow("the menu's back pops the top page") << Steps([](BrowseModel &model, DestinationRoutes &) {
            model.navigator().push(a, films);
            model.navigator().push(b, films);
            // Going back acts on the shown place, and pushing to films did not show it. Films was
            // not yet selected, so this shows it without emptying its stack.
            model.navigator().select(films);
            model.goBack();
        }) << QList<Followed>{{0, {a}}, {1, {b}}, {1, {}}} << RouteStack{a};
        // Both paths begin with a, so 1 page is kept and just c is pushed. Setting a path of two
        // routes is told as one change, not two.
        QTest::newRow("a replaced top page is popped and its successor pushed")
            << Steps([](BrowseModel &model, DestinationRoutes &) {
                   model.navigator().setPath({a, b}, films);
                   model.navigator().setPath({a, c}, films);
               })
            << QList<Followed>{{0, {a, b}}, {1, {c}}} << RouteStack{a, c};
        QTest::newRow("another place's routes are not this stack's")
            << Steps([](BrowseModel &model, DestinationRoutes &) {
                   model.navigator().push(a, Destination::home());
               })
            << QList<Followed>{} << RouteStack{};
        // Here the change starts at the stack. The navigator's routes shrink to a, and the stack
        // is told once, with 1 page kept and nothing to push.
        QTest::newRow("the user leaving the top page writes the shorter routes back")
            << Steps([](BrowseModel &model, DestinationRoutes &routes) {
                   model.navigator().setPath({a, b}, films);
                   routes.pop();
               })
            << QList<Followed>{{0, {a, b}}, {1, {}}} << RouteStack{a};
        // The stack has no routes, so there is nothing to write back and no change is told.
        QTest::newRow("leaving the root page does nothing") << Steps([](BrowseModel &, DestinationRoutes &routes) {
            routes.pop();
        }) << QList<Followed>{} << RouteStack{};
        QTest::newRow("selecting the place again empties its stack")
            << Steps([](BrowseModel &model, DestinationRoutes &) {
                   // This first selection shows films. The one after the path is set finds it
                   // shown already, and that is what clears the routes: 0 kept and none pushed.
                   model.navigator().select(films);
                   model.navigator().setPath({a, b}, films);
                   model.navigator().select(films);
               })
            << QList<Followed>{{0, {a, b}}, {0, {}}} << RouteStack{};
    }
    void theStackFollowsItsRoutes()
    {
        QFETCH(Steps, steps);
        QFETCH(QList<Followed>, followed);
        QFETCH(RouteStack, routes);

        BrowseHarness harness;
        DestinationRoutes stack;
        stack.setBrowse(&harness.browse());
        stack.setDestination({films});
        QSignalSpy spy(&stack, &DestinationRoutes::followed);
        // The spy is in place first, because starting can already tell of a change. With no routes
        // yet it tells nothing, which the rows expecting an empty list rely on.
        stack.start();
        steps(harness.browse(), stack);
        // The changes told, the navigator's routes and the stack's own depth must agree, so a
        // stack that signals correctly but loses count still fails.
        QCOMPARE(followedOf(spy), followed);
        QCOMPARE(harness.browse().navigator().routes(films), routes);
        QCOMPARE(stack.depth(), int(routes.size()));
    }

    void aStackStartsWithTheRoutesThereAlready()
    {
        BrowseHarness harness;
        harness.browse().navigator().setPath({a, b}, films);
        DestinationRoutes stack;
        QSignalSpy spy(&stack, &DestinationRoutes::followed);
        stack.setBrowse(&harness.browse());
        stack.setDestination({films});
        // Not before the stack is there to follow.
        QVERIFY(spy.isEmpty());
        // Routes that were there before arrive as one change that keeps 0 pages and pushes a and
        // b, in that order from the bottom.
        stack.start();
        QCOMPARE(followedOf(spy), (QList<Followed>{{0, {a, b}}}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DestinationRoutesTest)

} // namespace tst_destinationroutes

#include "tst_destinationroutes.moc"
