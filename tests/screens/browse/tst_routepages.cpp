// The page each pushed route opens, also as QML hands the route over.

#include "screens/browse/RoutePages.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_routepages
{

using namespace zavelo;
using Page = RoutePages::Page;

class RoutePagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows are written by hand, so a new kind of route is checked only once it has a row here.
    void everyRouteHasItsPage_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Page>("page");
        QTest::newRow("title") << Route::detail(QStringLiteral("m1")) << Page::detail;
        // Collections, genres and folders are different kinds of route but share the library page.
        QTest::newRow("collection") << Route::collection(QStringLiteral("c1")) << Page::library;
        QTest::newRow("genre") << Route::genre(QStringLiteral("l1"), QStringLiteral("g1"), QStringLiteral("Drama"))
                               << Page::library;
        QTest::newRow("folder") << Route::folder(QStringLiteral("f1"), QStringLiteral("Extras")) << Page::library;
        QTest::newRow("downloaded show") << Route::downloadedShow(QStringLiteral("s1")) << Page::downloadedShow;
        // The show and its season both carry the id s1 and still open different pages, so the kind
        // decides and not the id.
        QTest::newRow("downloaded season")
            << Route::downloadedSeason(QStringLiteral("s1"), 2) << Page::downloadedSeason;
        QTest::newRow("person") << Route::person(QStringLiteral("p1"), QStringLiteral("Amy Adams")) << Page::person;
    }
    void everyRouteHasItsPage()
    {
        QFETCH(Route, route);
        QFETCH(Page, page);
        // The kind alone is enough to find the page. The second check wraps the whole route in a
        // QVariant and must reach the same answer.
        QCOMPARE(RoutePages::pageOf(route.kind), page);
        QCOMPARE(RoutePages::of(QVariant::fromValue(route)), page);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RoutePagesTest)

} // namespace tst_routepages

#include "tst_routepages.moc"
