/*
 * Drives the home model with scripted library answers and checks how its shelves change after a
 * load: edits to user data, libraries hidden or put back, a new order or settings, and picks that
 * arrive late. A test scripts answers by request name, reloads, then compares shelf IDs, items or
 * signal counts. Holding a named request keeps a reload open, so that a test can act in the middle
 * of it. Releasing it lets the reload run to its end before the next line, so results are checked
 * at once, with no waiting.
 */
#include "tests/screens/home/support/HomeHarness.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_homechanges
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Every title gets the same genre "g", so the picks test can script its candidates under the one
// request name "rated a g".
RecommendationTitle rated(const QString &id, double rating)
{
    return {titled(id), {QStringLiteral("g")}, rating};
}

} // namespace

class HomeChangesTest : public QObject
{
    Q_OBJECT

private:
    /// Libraries "a" and "b" on Home; "r" is resumed from "a" and new in both, "n" is up next in "b".
    static void loadTwoLibraries(HomeHarness &home)
    {
        home.scriptLibraries({movieLibrary(QStringLiteral("a")), movieLibrary(QStringLiteral("b"))});
        const auto r = titled(QStringLiteral("r"));
        const auto n = titled(QStringLiteral("n"));
        // The plain answers fill the shelves, and those with a library ID tie a title to its
        // library. "r" is resumed only under "a" and "n" is next only under "b", so hiding "a"
        // must empty one shelf and leave the other.
        home.library->script(QStringLiteral("resume"), QList<Item>{r});
        home.library->script(QStringLiteral("resume a"), QList<Item>{r});
        home.library->script(QStringLiteral("nextUp"), QList<Item>{n});
        home.library->script(QStringLiteral("nextUp b"), QList<Item>{n});
        // "r" gets a second card here, beside "a1", which the user data test needs as a title that
        // must stay unchanged.
        home.library->script(QStringLiteral("latest a"), QList<Item>{r, titled(QStringLiteral("a1"))});
        home.library->script(QStringLiteral("latest b"), QList<Item>{titled(QStringLiteral("b1"))});
        // Nothing is held, so the reload has to be finished as soon as it returns. A failed
        // QVERIFY leaves only this helper; the calling test would still go on.
        QVERIFY(home.model->reload(false).isFinished());
    }

private Q_SLOTS:
    void userDataReachesEveryCardOfTheTitle()
    {
        HomeHarness home;
        loadTwoLibraries(home);
        // The spy starts after the load, so the count covers only what applyUserData publishes.
        QSignalSpy shelves(home.model.get(), &HomeModel::shelvesChanged);
        UserData watched;
        watched.played = true;
        home.model->applyUserData(watched, QStringLiteral("r"));
        // Two cards change, on "resume" and "latest-a", but they are published together in one
        // signal.
        QCOMPARE(shelves.count(), 1);
        QCOMPARE(home.shelf(QStringLiteral("resume"))->items.first().userData, watched);
        QCOMPARE(home.shelf(QStringLiteral("latest-a"))->items.first().userData, watched);
        QCOMPARE(home.shelf(QStringLiteral("latest-a"))->items.last().userData, UserData());

        // A title no shelf holds changes nothing.
        home.model->applyUserData(watched, QStringLiteral("elsewhere"));
        QCOMPARE(shelves.count(), 1);
    }

    void userDataDuringAReloadIsPublishedByIt()
    {
        HomeHarness home;
        loadTwoLibraries(home);
        // With one answer held back the reload stays open, while the shelves of the first load are
        // still up for the edit to reach.
        home.hold(QStringLiteral("latest b"));
        const auto reload = home.model->reload(false);
        UserData watched;
        watched.played = true;
        home.model->applyUserData(watched, QStringLiteral("r"));
        // The edit shows in the current shelves at once, but its publication is left to the
        // running reload: the flag is up until that reload ends and down afterwards.
        QVERIFY(home.model->skippedPublish());
        QCOMPARE(home.shelf(QStringLiteral("resume"))->items.first().userData, watched);
        home.release(QStringLiteral("latest b"));
        QVERIFY(reload.isFinished());
        QVERIFY(!home.model->skippedPublish());
    }

    void hidingALibraryTakesItsShelvesAndContinueItems()
    {
        HomeHarness home;
        loadTwoLibraries(home);
        QCOMPARE(home.shelfIDs(),
                 (QList<QString>{QStringLiteral("resume"),
                                 QStringLiteral("nextUp"),
                                 QStringLiteral("latest-a"),
                                 QStringLiteral("latest-b")}));
        home.model->setShownOnHome(false, QStringLiteral("a"));
        // "resume" goes as a whole because its only title came from "a"; an emptied shelf is not
        // kept. "nextUp" stays because "n" belongs to "b".
        QCOMPARE(home.shelfIDs(), (QList<QString>{QStringLiteral("nextUp"), QStringLiteral("latest-b")}));
        // Home and the sidebar are separate lists: "a" leaves the first (2 to 1) and stays in the
        // second.
        QCOMPARE(home.model->homeLibraries().size(), 1);
        QCOMPARE(home.model->libraries().size(), 2);

        // Putting it back needs a reload for its shelves; a library that is not visible cannot go on Home.
        home.model->setShownOnHome(true, QStringLiteral("a"));
        QCOMPARE(home.model->homeLibraries().size(), 2);
        QCOMPARE(home.shelfIDs().size(), 2);
        home.model->setLibraryVisible(false, QStringLiteral("b"));
        // Hiding "b" from the sidebar takes it off Home too. The shelves of "a" were never read
        // again, so nothing is left.
        QCOMPARE(home.shelfIDs(), QList<QString>());
        QCOMPARE(home.model->libraries().size(), 1);
        // Refused without effect: the one Home library counted below is still "a".
        home.model->setShownOnHome(true, QStringLiteral("b"));
        QCOMPARE(home.model->homeLibraries().size(), 1);
        // Shown again in the sidebar, but not on Home until the next reload.
        home.model->setLibraryVisible(true, QStringLiteral("b"));
        QCOMPARE(home.model->libraries().size(), 2);
        QCOMPARE(home.model->homeLibraries().size(), 1);
    }

    void compactPagesLeaveTheHeroOutAndFollowTheShelves()
    {
        HomeHarness home;
        // Attached while the list is still empty, so the tester also checks the row changes
        // signalled during the load and the later reorder, not just the final rows.
        QAbstractItemModelTester tester(home.model->compactPageList());
        loadTwoLibraries(home);
        // "r" is the only resumed title. As the hero it leaves that shelf empty, which is why the
        // pages below begin with "nextUp".
        QCOMPARE(home.model->heroItem()->id, QStringLiteral("r"));
        auto *pages = home.model->compactPageList();
        // Reads the rows anew on each call, so the same lambda serves before and after the
        // reorder.
        const auto column = [pages](int role) {
            QList<QVariant> values;
            for (int row = 0; row < pages->rowCount(); ++row)
                values.append(pages->data(pages->index(row), role));
            return values;
        };
        QCOMPARE(column(HomePageList::pageIDRole),
                 (QList<QVariant>{QStringLiteral("nextUp"), QStringLiteral("latest-a"), QStringLiteral("latest-b")}));
        QCOMPARE(column(HomePageList::titleRole),
                 (QList<QVariant>{QStringLiteral("Up next"),
                                  QStringLiteral("Fresh in Films a"),
                                  QStringLiteral("Fresh in Films b")}));
        QCOMPARE(column(HomePageList::landscapeRole), (QList<QVariant>{true, false, false}));
        // The order names "b" alone: its shelf moves ahead, "a" follows although it is not named,
        // and "nextUp" keeps its place before the library shelves.
        home.model->applyHomeOrder(QList<QString>{QStringLiteral("b")});
        QCOMPARE(column(HomePageList::pageIDRole),
                 (QList<QVariant>{QStringLiteral("nextUp"), QStringLiteral("latest-b"), QStringLiteral("latest-a")}));
    }

    void settingsDropTheirShelvesWithoutReading()
    {
        HomeHarness home;
        loadTwoLibraries(home);
        // Counted after the load, so any difference later would be a read caused by the settings
        // change.
        const auto requests = home.library->requests().size();
        home.model->applyHomeSettings(HomeSettings{true, false});
        QCOMPARE(home.shelfIDs(),
                 (QList<QString>{QStringLiteral("resume"), QStringLiteral("latest-a"), QStringLiteral("latest-b")}));
        QCOMPARE(home.library->requests().size(), requests);
    }

    void picksArriveInTheirPlaceAndStayUntilReplaced()
    {
        HomeHarness home;
        // Has to be set before the reload below, which is the one expected to fetch the picks.
        home.settings.showsTodaysPicks = true;
        home.scriptLibraries({movieLibrary(QStringLiteral("a")), showLibrary(QStringLiteral("s"))});
        home.library->script(QStringLiteral("latest a"), QList<Item>{titled(QStringLiteral("a1"))});
        // The one played title makes "g" the favourite genre of "a", which leads to the request
        // "rated a g".
        home.library->script(QStringLiteral("played a"), QList<RecommendationTitle>{rated(QStringLiteral("seen"), 5)});
        QList<RecommendationTitle> candidates;
        // 25 candidates, five more than the shelf is expected to hold, so the size check of 20
        // below tests the limit.
        for (int i = 0; i < 25; ++i)
            candidates.append(rated(QStringLiteral("c%1").arg(i), i));
        home.library->script(QStringLiteral("rated a g"), candidates);
        // The first entry is passed over for its type, although it has a title. From "Heat" the
        // video "v" is dropped, so only "m1" reaches the shelf.
        home.library->script(
            QStringLiteral("recommendations a"),
            QList<MovieRecommendation>{
                {QStringLiteral("Other"), QStringLiteral("SimilarToDirector"), {titled(QStringLiteral("x"))}},
                {QStringLiteral("Heat"),
                 QStringLiteral("SimilarToLikedItem"),
                 {titled(QStringLiteral("m1")), titled(QStringLiteral("v"), ItemKind::video)}}});
        home.library->script(QStringLiteral("played s"), QList<RecommendationTitle>());
        // Nothing was played in "s", so there is no favourite genre and the request name ends
        // after the space.
        home.library->script(QStringLiteral("rated s "), QList<RecommendationTitle>{rated(QStringLiteral("show1"), 7)});
        // Keeps only the "because" shelf waiting; the other picks must show up without it.
        home.hold(QStringLiteral("recommendations a"));
        const auto reload = home.model->reload(true);
        QVERIFY(!reload.isFinished());
        QCOMPARE(home.shelfIDs(),
                 (QList<QString>{QStringLiteral("latest-a"),
                                 QStringLiteral("recommended-a"),
                                 QStringLiteral("recommended-s")}));
        QCOMPARE(home.shelf(QStringLiteral("recommended-a"))->title, QStringLiteral("Today's picks in Films a"));
        QCOMPARE(home.shelf(QStringLiteral("recommended-a"))->items.size(), 20);
        // Enough candidates in the favourite genre: no fallback read.
        QVERIFY(!home.library->requests().contains(QStringLiteral("rated a ")));
        // Recommendations are read for the movie library "a" but not for the show library "s".
        QVERIFY(!home.library->requests().contains(QStringLiteral("recommendations s")));
        home.release(QStringLiteral("recommendations a"));
        QVERIFY(reload.isFinished());
        // "because-a" arrives last and still lands before "recommended-s": place follows the
        // library, not the time of arrival.
        QCOMPARE(home.shelfIDs(),
                 (QList<QString>{QStringLiteral("latest-a"),
                                 QStringLiteral("recommended-a"),
                                 QStringLiteral("because-a"),
                                 QStringLiteral("recommended-s")}));
        QCOMPARE(home.shelf(QStringLiteral("because-a"))->title, QStringLiteral("More like Heat"));
        QCOMPARE(idsOf(home.shelf(QStringLiteral("because-a"))->items), QList<QString>{QStringLiteral("m1")});

        // The next reload keeps the picks up while their new tasks run, and a refused pick signs out.
        home.hold(QStringLiteral("played a"));
        home.library->script(QStringLiteral("played s"),
                             Result<QList<RecommendationTitle>>(ZaveloError::unauthorized()));
        const auto again = home.model->reload(false);
        // Finished although "played a" is held: reload(false) does not wait for the picks, whereas
        // reload(true) above stayed open for them.
        QVERIFY(again.isFinished());
        QVERIFY(home.shelfIDs().contains(QStringLiteral("recommended-a")));
        QCOMPARE(home.unauthorized, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(HomeChangesTest)

} // namespace tst_homechanges

#include "tst_homechanges.moc"
