/*
 * Checks that the values navigation works with behave as plain values: they compare by their whole
 * payload, and their hashes agree with that, so a QSet can hold them. The route cases form a table
 * that one slot runs row by row. The other slots build a small list or set by hand and look at its
 * order or its size. Repeated entries are put in on purpose, to show that equal values collapse
 * into one.
 */
#include "shell/Destination.h"
#include "screens/browse/BrowseCover.h"
#include "screens/browse/GridSource.h"
#include "shell/Route.h"
#include "tests/support/TestMain.h"

#include <QSet>
#include <QTest>

namespace tst_navigationvalues
{

using namespace zavelo;

class NavigationValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void routes_data()
    {
        QTest::addColumn<Route>("a");
        QTest::addColumn<Route>("b");
        QTest::addColumn<bool>("equal");
        const auto id = QStringLiteral("x");
        QTest::newRow("same detail") << Route::detail(id) << Route::detail(id) << true;
        // An absent season must not be treated as a default of 0, or these two would be the same
        // route.
        QTest::newRow("absent season differs from season 0")
            << Route::downloadedSeason(id, std::nullopt) << Route::downloadedSeason(id, 0) << false;
        QTest::newRow("two absent seasons")
            << Route::downloadedSeason(id, std::nullopt) << Route::downloadedSeason(id, std::nullopt) << true;
        QTest::newRow("genre name takes part")
            << Route::genre(QStringLiteral("films"), id, QStringLiteral("Drama"))
            << Route::genre(QStringLiteral("films"), id, QStringLiteral("Drame")) << false;
        // Both payloads are x and n, so only the kind of the route can tell them apart.
        QTest::newRow("folder and person with one payload")
            << Route::folder(id, QStringLiteral("n")) << Route::person(id, QStringLiteral("n")) << false;
        QTest::newRow("detail and collection with one payload") << Route::detail(id) << Route::collection(id) << false;
        QTest::newRow("show and season of one series")
            << Route::downloadedShow(id) << Route::downloadedSeason(id, std::nullopt) << false;
    }
    void routes()
    {
        QFETCH(Route, a);
        QFETCH(Route, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // A set uses qHash and operator== together: equal routes leave one entry, different ones
        // two.
        QCOMPARE(QSet<Route>({a, b}).size(), equal ? 1 : 2);
        // Equal routes must hash alike under one seed, or a set could miss an entry it holds.
        // Different routes may collide, so nothing is asked of their hashes.
        if (equal)
            QCOMPARE(qHash(a, 7), qHash(b, 7));
    }

    void stacksCompareInOrder()
    {
        const RouteStack forward{Route::detail(QStringLiteral("a")), Route::detail(QStringLiteral("b"))};
        const RouteStack backward{Route::detail(QStringLiteral("b")), Route::detail(QStringLiteral("a"))};
        QVERIFY(forward != backward);
        QCOMPARE(forward, RouteStack(forward));
    }

    void destinationsFormASet()
    {
        // Six entries go in and films is there twice, so five remain.
        const QSet<Destination> all{Destination::home(),
                                    Destination::libraryWith(QStringLiteral("films")),
                                    Destination::libraryWith(QStringLiteral("Films")),
                                    Destination::libraryWith(QStringLiteral("films")),
                                    Destination::downloads(),
                                    Destination::liveTV()};
        // Identifiers that differ in letter case are different libraries.
        QCOMPARE(all.size(), 5);
    }

    void childGridKeysHoldTheLibrary()
    {
        const auto collection = GridSource::collection(QStringLiteral("c"));
        // The third key repeats the first. The second differs in its library, and the fourth in
        // its source, where a folder and a collection share the id c. Three remain.
        const QSet<ChildGridKey> keys{{QStringLiteral("films"), collection},
                                      {QStringLiteral("shows"), collection},
                                      {QStringLiteral("films"), collection},
                                      {QStringLiteral("films"), GridSource::folder(QStringLiteral("c"))}};
        QCOMPARE(keys.size(), 3);
        QVERIFY(GridSource::genre(QStringLiteral("a"), QStringLiteral("b"))
                != GridSource::genre(QStringLiteral("b"), QStringLiteral("a")));
        QCOMPARE(QSet<BrowseCover>({BrowseCover::account, BrowseCover::notice, BrowseCover::account}).size(), 2);
    }
};

ZAVELO_TEST_GUILESS_MAIN(NavigationValuesTest)

} // namespace tst_navigationvalues

#include "tst_navigationvalues.moc"
