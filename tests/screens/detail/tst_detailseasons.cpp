/*
 * Checks how a show's page reads, caches and switches between its seasons. Loading a show selects
 * a season and reads its episodes; once they are in, the season is shown and its neighbours are
 * read ahead, so that stepping to them needs no wait. Selections, reads ahead and reloads can ask
 * for the same season at once, and the tests answer these calls in chosen orders to show which
 * answer may change the page. A long season is read in two steps, its first 40 episodes and then
 * the whole.
 */
#include "screens/detail/SeasonOrder.h"
#include "tests/screens/detail/support/DetailHarness.h"
#include "tests/support/ItemIds.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_detailseasons
{

using namespace zavelo;
using zavelo::test::ids;
using namespace zavelo::test;

using Content = SeasonPageContent;

namespace
{

// Season 0 stands for the specials, which sort first by number but are displayed last.
const Item s0 = season(QStringLiteral("s0"), 0);
const Item s1 = season(QStringLiteral("s1"), 1);
const Item s2 = season(QStringLiteral("s2"), 2);
const Item s3 = season(QStringLiteral("s3"), 3);
const Item s4 = season(QStringLiteral("s4"), 4);
const Item s5 = season(QStringLiteral("s5"), 5);
const Item e01 = episode(QStringLiteral("e01"), 0, 1);
const Item e11 = episode(QStringLiteral("e11"), 1, 1);
const Item e21 = episode(QStringLiteral("e21"), 2, 1);
const Item e22 = episode(QStringLiteral("e22"), 2, 2);
const Item e41 = episode(QStringLiteral("e41"), 4, 1);

/// Season 1 with `count` episodes, as its listing tells.
Item longSeason(qint64 count)
{
    // A copy of s1 with the same identifier, so requests and cache keys for season 1 apply to it
    // too.
    Item item = s1;
    item.childCount = count;
    return item;
}

/// Episodes `first` to `last` of season 1.
QList<Item> episodesOfSeason1(qint64 first, qint64 last)
{
    QList<Item> episodes;
    // Both ends are included: 1 to 40 gives 40 episodes, with identifiers from e1-1 to e1-40.
    for (qint64 number = first; number <= last; ++number)
        episodes.append(episode(QStringLiteral("e1-%1").arg(number), 1, number));
    return episodes;
}

// The call for the head of season 1. It differs from "episodes show 1", the call for the whole
// season, so a test can tell which of the two is waiting.
const QString headOfSeason1 = QStringLiteral("episodes show 1 first 40");

} // namespace

// Requests are told apart by name: requests() keeps those already answered and is used for
// counting, while waits() looks only at those still open.
class DetailSeasonsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void specialsComeLast()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s2, s0, s1});
        // The model keeps the seasons by number, with specials first; seasonsInDisplayOrder()
        // moves them to the end. The page opens on season 1, the first in display order.
        QCOMPARE(ids(page.model->seasons()), (QList<QString>{s0.id, s1.id, s2.id}));
        QCOMPARE(ids(seasonsInDisplayOrder(page.model->seasons())), (QList<QString>{s1.id, s2.id, s0.id}));
        QCOMPARE(page.model->selectedSeasonItem(), s1);
        QVERIFY(page.model->isSwitchingSeason());
        QCOMPARE(page.model->page(s1), Content::loading());

        page.giveEpisodes(1, {e11});
        QCOMPARE(page.model->shownSeason(), s1);
        QVERIFY(!page.model->isSwitchingSeason());
        // Season 1 leads the display order: only the season after it is read ahead.
        QVERIFY(page.waits(QStringLiteral("episodes show 2")));
        QVERIFY(!page.waits(QStringLiteral("episodes show 0")));
        // The steps are optional functions: an empty one means there is no season on that side,
        // which a page can test before it offers the step.
        auto steps = page.model->seasonSteps();
        QVERIFY(steps.next);
        QVERIFY(!steps.previous);

        page.giveEpisodes(2, {e21});
        // Made after season 2 was cached, so that the one signal counted comes from the step
        // itself. No answer is given after it: the cached rows must show at once.
        QSignalSpy picks(page.model.get(), &DetailModel::pickGenerationChanged);
        steps.next();
        QCOMPARE(picks.size(), 1);
        QCOMPARE(page.model->episodes(), QList<Item>{e21});
        // From season 2 the neighbours are specials (next) and season 1 (previous, cached).
        QVERIFY(page.waits(QStringLiteral("episodes show 0")));
        // Asked for anew, since the earlier steps were made for season 1.
        steps = page.model->seasonSteps();
        QVERIFY(steps.next && steps.previous);
    }

    void selectingIgnoresTheSameOrAnUnknownSeason()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11});
        // Neither call may send a request: s1 is already selected, and s4 is not among the seasons
        // this show loaded.
        const auto before = page.library->requests().size();
        QSignalSpy selected(page.model.get(), &DetailModel::selectedSeasonItemChanged);
        std::ignore = page.model->selectSeason(s1, false);
        std::ignore = page.model->selectSeason(s4, false);
        QVERIFY(selected.isEmpty());
        QCOMPARE(page.library->requests().size(), before);
    }

    void selectionJoinsTheRunningPrefetch()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11});
        QVERIFY(page.waits(QStringLiteral("episodes show 2")));

        // The second argument marks the choice as a swipe, which is remembered as swipedSeasonID()
        // and reveals the season's row once.
        const auto selection = page.model->selectSeason(s2, true);
        // Still a single request: the selection waits for the read ahead already under way and
        // ends with its answer.
        QCOMPARE(page.library->requests().count(QStringLiteral("episodes show 2")), 1);
        QCOMPARE(page.model->swipedSeasonID(), s2.id);
        QCOMPARE(page.model->seasonRowRevealCount(), 1);
        QCOMPARE(page.model->page(s2), Content::loading());
        QVERIFY(!selection.isFinished());

        // Taken after the selection but before the answer, so the step of one belongs to the rows
        // arriving, not to the choice.
        const auto picks = page.model->pickGeneration();
        page.giveEpisodes(2, {e21, e22});
        QVERIFY(selection.isFinished());
        QCOMPARE(page.model->shownSeason(), s2);
        QCOMPARE(page.model->episodes(), (QList<Item>{e21, e22}));
        QCOMPARE(page.model->pickGeneration(), picks + 1);
        QCOMPARE(page.model->episodeList()->rowCount(), 2);
    }

    void atMostTwoReadsAhead()
    {
        DetailHarness page(QStringLiteral("show"));
        // The next-up episode e21 opens the page on season 2, which has a neighbour on both sides
        // and so fills both places for reads ahead.
        page.loadShow({s1, s2, s3, s4, s5}, {e21});
        page.giveEpisodes(2, {e21});
        QVERIFY(page.waits(QStringLiteral("episodes show 3")));
        QVERIFY(page.waits(QStringLiteral("episodes show 1")));

        // A season the user picks is read right away, even while both reads ahead are running;
        // only further reads ahead have to wait.
        std::ignore = page.model->selectSeason(s4, false);
        page.giveEpisodes(4, {e41});
        QCOMPARE(page.model->shownSeason(), s4);
        // Season 4's neighbours wait while two reads ahead still run.
        QVERIFY(!page.library->requests().contains(QStringLiteral("episodes show 5")));

        // Season 1's answer frees a place and season 5 takes it. Season 3, the other neighbour of
        // season 4, is still being read from before and must not be asked for twice.
        page.giveEpisodes(1, {e11});
        QVERIFY(page.waits(QStringLiteral("episodes show 5")));
        QCOMPARE(page.library->requests().count(QStringLiteral("episodes show 3")), 1);
    }

    void olderReadOfASeasonNeverOverwritesANewerOne()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11});
        page.givePlayTarget(e11);
        std::ignore = page.model->selectSeason(s2, false);
        page.giveEpisodes(2, {e21});
        QCOMPARE(page.model->shownSeason(), s2);

        // The reload reads season 2 again (its rows are kept, marked stale); the user goes to season 1 and back
        // before that read answers, so season 2 is read once more through the registry.
        std::ignore = page.model->load();
        page.library->detail(QStringLiteral("show")).give(detailOf(title(QStringLiteral("show"), ItemKind::show)));
        page.library->list(QStringLiteral("seasons show")).give(QList<Item>{s1, s2});
        page.library->list(QStringLiteral("nextUp show")).give(QList<Item>());
        // A reload drops the cached seasons except the shown one, so the page keeps its rows while
        // they are read again.
        QCOMPARE(page.model->rowCache().keys(), QList<QString>{s2.id});
        std::ignore = page.model->selectSeason(s1, false);
        std::ignore = page.model->selectSeason(s2, false);
        // The three requests are the first read ahead, the reload's own read, and the one for
        // coming back from season 1.
        QCOMPARE(page.library->requests().count(QStringLiteral("episodes show 2")), 3);
        // Season 1 never answered, so season 2 is still the shown one and its old rows stay on the
        // page instead of a loading state.
        QCOMPARE(page.model->page(s2), Content::withRows({e21}));

        // The newer read answers first, with two episodes. The older one then brings one episode
        // and must be ignored in the rows and in the cache, or e22 would vanish.
        page.giveEpisodes(2, {e21, e22}, 1);
        QCOMPARE(page.model->episodes(), (QList<Item>{e21, e22}));
        page.giveEpisodes(2, {e21});
        QCOMPARE(page.model->episodes(), (QList<Item>{e21, e22}));
        QCOMPARE(page.model->rowCache().value(s2.id), (QList<Item>{e21, e22}));
    }

    void reloadKeepsOnlyTheShownSeasonAndRereadsIt()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11});
        page.givePlayTarget(e11);
        page.giveEpisodes(2, {e21});
        QCOMPARE(page.model->rowCache().size(), 2);

        // The cache shrinks as soon as the reload starts, before any answer, while the shown rows
        // stay.
        std::ignore = page.model->load();
        QCOMPARE(page.model->rowCache().keys(), QList<QString>{s1.id});
        QCOMPARE(page.model->episodes(), QList<Item>{e11});
        // The reload fails before season 1 was read again, so its rows remain marked as stale,
        // which the visits below depend on.
        page.library->detail(QStringLiteral("show")).give(ZaveloError::unreachable());

        std::ignore = page.model->selectSeason(s2, false);
        QVERIFY(page.waits(QStringLiteral("episodes show 2")));
        page.giveEpisodes(2, {e21});
        // Back to the stale season: read again, not shown from the cache.
        std::ignore = page.model->selectSeason(s1, false);
        QVERIFY(page.waits(QStringLiteral("episodes show 1")));
        QCOMPARE(page.model->page(s1), Content::loading());
        page.giveEpisodes(1, {e11});
        QCOMPARE(page.model->shownSeason(), s1);
        // No longer stale: the next visit shows the cache at once.
        std::ignore = page.model->selectSeason(s2, false);
        std::ignore = page.model->selectSeason(s1, false);
        QCOMPARE(page.model->shownSeason(), s1);
        // Both seasons are fresh by now, so going back and forth leaves no request open.
        QVERIFY(page.library->waiting().isEmpty());
    }

    void readAbandonedByAReloadWritesNothing()
    {
        DetailHarness page(QStringLiteral("show"));
        // Keeps a cancelled call open for an answer, so the test can deliver one that arrives
        // after the cancellation.
        page.library->endsOnCancel = false;
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11});
        page.givePlayTarget(e11);
        QVERIFY(page.waits(QStringLiteral("episodes show 2")));

        std::ignore = page.model->load();
        QVERIFY(page.library->wasCancelled(QStringLiteral("episodes show 2")));
        // The answer belongs to the load that was given up. Writing it would fill the new load's
        // cache with rows read before it began.
        page.giveEpisodes(2, {e21});
        QVERIFY(!page.model->rowCache().contains(s2.id));
    }

    void failedSeasonOffersARetry()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11});
        page.givePlayTarget(e11);
        // Nobody asked for season 2 yet, so a failed read ahead stays silent: the page still
        // counts as loading, and choosing the season reads it again.
        page.failEpisodes(2, ZaveloError::unreachable());
        QVERIFY(!page.model->rowCache().contains(s2.id));
        QCOMPARE(page.model->page(s2), Content::loading());

        std::ignore = page.model->selectSeason(s2, false);
        page.failEpisodes(2, ZaveloError::unreachable());
        // The same failure after a choice is reported for that season alone. Season 1 stays shown,
        // and reloadFailed() stays false because the title itself was read.
        QCOMPARE(page.model->failedSeasonID(), s2.id);
        QCOMPARE(page.model->page(s2), Content::failed());
        QCOMPARE(page.model->shownSeason(), s1);
        QVERIFY(!page.model->reloadFailed());

        // The retry clears the failure before its answer is in. A season without episodes is then
        // a valid result: the page is empty, not failed, and the season counts as shown.
        std::ignore = page.model->retrySeason();
        QVERIFY(!page.model->failedSeasonID());
        page.giveEpisodes(2, {});
        QCOMPARE(page.model->page(s2), Content::empty());
        QCOMPARE(page.model->shownSeason(), s2);
    }

    void cancelledSelectionReturnsToTheShownSeason()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11});
        page.givePlayTarget(e11);
        const auto selection = page.model->selectSeason(s2, false);
        selection.cancel();
        // The read is shared with the read ahead: the page's cancellation does not stop it.
        QVERIFY(!page.library->wasCancelled(QStringLiteral("episodes show 2")));
        // The failure reaches a selection that was given up, so it must not mark season 2 as
        // failed; the page is simply back on season 1.
        page.failEpisodes(2, ZaveloError::unreachable());
        QCOMPARE(page.model->selectedSeasonItem(), s1);
        QVERIFY(!page.model->failedSeasonID());
        QVERIFY(!page.model->isSwitchingSeason());
    }

    void failedFirstTargetReadRetriesTheWholeTitle()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        // The first season fails before any was shown, so there is no page to fall back on.
        page.failEpisodes(1, ZaveloError::unreachable());
        QCOMPARE(page.model->failedSeasonID(), s1.id);
        QVERIFY(!page.model->reloadFailed());
        QCOMPARE(page.model->page(s1), Content::failed());

        std::ignore = page.model->retrySeason();
        // With nothing shown yet, the retry begins again with the title's own details instead of
        // repeating only the episode read.
        QVERIFY(page.waits(QStringLiteral("detail show")));
    }

    void aLongSeasonShowsItsFirstEpisodesWhileTheWholeIsRead()
    {
        DetailHarness page(QStringLiteral("show"));
        const Item season1 = longSeason(500);
        page.loadShow({season1, s2});
        // The whole season is asked for only once its head is in.
        QVERIFY(page.waits(headOfSeason1));
        QVERIFY(!page.waits(QStringLiteral("episodes show 1")));

        // Made before the head arrives, since the page has to be told that its rows changed
        // although the season is not shown yet.
        QSignalSpy pages(page.model.get(), &DetailModel::rowCacheChanged);
        const QList<Item> head = episodesOfSeason1(1, 40);
        page.library->list(headOfSeason1).give(head);
        QVERIFY(!pages.isEmpty());
        QCOMPARE(page.model->page(season1), Content::withRows(head));
        // Only the page's rows: the season is not shown, nor the neighbours read, nor the play target settled.
        QVERIFY(page.model->episodes().isEmpty());
        QVERIFY(page.model->isSwitchingSeason());
        QVERIFY(!page.model->playSettled());
        QCOMPARE(page.model->page(s2), Content::loading());
        QVERIFY(!page.waits(QStringLiteral("episodes show 2")));

        const QList<Item> whole = episodesOfSeason1(1, 500);
        page.giveEpisodes(1, whole);
        // The whole list replaces the head instead of being added to it: 500 rows, not 540.
        QCOMPARE(page.model->page(season1), Content::withRows(whole));
        QCOMPARE(page.model->episodes(), whole);
        QCOMPARE(page.model->shownSeason(), season1);
        // Reading ahead waits for the whole season, so neighbours do not compete with the rows the
        // user is looking at.
        QVERIFY(page.waits(QStringLiteral("episodes show 2")));
    }

    void theHeadOfALongSeason_data()
    {
        QTest::addColumn<std::optional<qint64>>("childCount");
        QTest::addColumn<Result<QList<Item>>>("head");
        QTest::addColumn<Content>("shown");
        QTest::addColumn<bool>("wholeAskedFor");
        // The listing's count was out of date: the season is shorter than the head asked for.
        QTest::newRow("shorter than asked for is the whole season")
            << std::optional<qint64>(500) << Result<QList<Item>>(episodesOfSeason1(1, 7))
            << Content::withRows(episodesOfSeason1(1, 7)) << false;
        QTest::newRow("an empty season") << std::optional<qint64>(500) << Result<QList<Item>>(QList<Item>())
                                         << Content::empty() << false;
        QTest::newRow("a failed head is the season's failure")
            << std::optional<qint64>(500) << Result<QList<Item>>(ZaveloError::unreachable()) << Content::failed()
            << false;
        // With 120 episodes the season is asked for in one read, while the 500 of the rows above
        // are enough for a head first. In this row the head column holds the answer to the whole
        // read.
        QTest::newRow("a season of 120 is read whole")
            << std::optional<qint64>(120) << Result<QList<Item>>(episodesOfSeason1(1, 120))
            << Content::withRows(episodesOfSeason1(1, 120)) << true;
        // Without a count there is no sign that the season is long, so no head is asked for.
        QTest::newRow("a season of unknown length is read whole")
            << std::optional<qint64>() << Result<QList<Item>>(episodesOfSeason1(1, 60))
            << Content::withRows(episodesOfSeason1(1, 60)) << true;
    }

    void theHeadOfALongSeason()
    {
        QFETCH(std::optional<qint64>, childCount);
        QFETCH(Result<QList<Item>>, head);
        QFETCH(Content, shown);
        QFETCH(bool, wholeAskedFor);
        DetailHarness page(QStringLiteral("show"));
        Item season1 = s1;
        season1.childCount = childCount;
        page.loadShow({season1, s2});
        // Exactly one kind of read may come first: the head is waiting when, and only when, the
        // row does not expect the whole season.
        QCOMPARE(page.waits(headOfSeason1), !wholeAskedFor);
        page.library->list(wholeAskedFor ? QStringLiteral("episodes show 1") : headOfSeason1).give(head);
        QCOMPARE(page.model->page(season1), shown);
        // No whole read may be open after the answer: a short, empty or failed head starts none,
        // and in the other rows it was just answered.
        QVERIFY(!page.waits(QStringLiteral("episodes show 1")));
        // A failed read has no value to compare. A good one must be in episodes() too, which shows
        // that the season counts as complete and not as a head.
        if (head.ok())
            QCOMPARE(page.model->episodes(), head.value());
    }

    void aFailedWholeSeasonTakesItsHeadAway()
    {
        DetailHarness page(QStringLiteral("show"));
        const Item season1 = longSeason(500);
        page.loadShow({season1, s2});
        page.library->list(headOfSeason1).give(episodesOfSeason1(1, 40));
        QSignalSpy pages(page.model.get(), &DetailModel::rowCacheChanged);
        // The head's 40 rows are on the page when the whole read fails. They have to go, or the
        // season would look complete at 40 episodes with no sign of the failure.
        page.failEpisodes(1, ZaveloError::unreachable());
        QVERIFY(!pages.isEmpty());
        QCOMPARE(page.model->page(season1), Content::failed());
        QCOMPARE(page.model->failedSeasonID(), season1.id);
    }

    void aReloadAbandonsTheHeadItShowed()
    {
        DetailHarness page(QStringLiteral("show"));
        // The first load's whole read is cancelled by the reload, but can still be answered here,
        // after the new load has shown its head.
        page.library->endsOnCancel = false;
        const Item season1 = longSeason(500);
        page.loadShow({season1, s2});
        page.library->list(headOfSeason1).give(episodesOfSeason1(1, 40));
        QVERIFY(page.waits(QStringLiteral("episodes show 1")));

        std::ignore = page.model->load();
        page.library->detail(QStringLiteral("show")).give(detailOf(title(QStringLiteral("show"), ItemKind::show)));
        page.library->list(QStringLiteral("seasons show")).give(QList<Item>{season1, s2});
        page.library->list(QStringLiteral("nextUp show")).give(QList<Item>());
        // The abandoned load's answer takes nothing away from the new load's head.
        page.library->list(headOfSeason1).give(episodesOfSeason1(1, 40));
        // Two equal whole reads are open, and the 0 picks the older, from the abandoned load. Its
        // 500 episodes must neither replace the new head nor show the season.
        page.giveEpisodes(1, episodesOfSeason1(1, 500), 0);
        QCOMPARE(page.model->page(season1), Content::withRows(episodesOfSeason1(1, 40)));
        QVERIFY(page.model->episodes().isEmpty());

        // Only the new load's read is left, and this one completes the season.
        page.giveEpisodes(1, episodesOfSeason1(1, 500));
        QCOMPARE(page.model->episodes().size(), 500);
    }

    void aShownLongSeasonIsReadWholeOnReload()
    {
        DetailHarness page(QStringLiteral("show"));
        const Item season1 = longSeason(500);
        page.loadShow({season1, s2});
        page.library->list(headOfSeason1).give(episodesOfSeason1(1, 40));
        page.giveEpisodes(1, episodesOfSeason1(1, 500));

        // The shown season already has its 500 rows. Reading a head first would cut the page down
        // to 40 until the rest arrived, so the reload asks for the whole at once.
        std::ignore = page.model->load();
        page.library->detail(QStringLiteral("show")).give(detailOf(title(QStringLiteral("show"), ItemKind::show)));
        page.library->list(QStringLiteral("seasons show")).give(QList<Item>{season1, s2});
        page.library->list(QStringLiteral("nextUp show")).give(QList<Item>());
        QVERIFY(!page.waits(headOfSeason1));
        QVERIFY(page.waits(QStringLiteral("episodes show 1")));
        QCOMPARE(page.model->page(season1).rowCount(), 500);
    }

    void seasonWithoutNumberIsReadByIdentifier()
    {
        DetailHarness page(QStringLiteral("show"));
        // Without a number the request has to name the season by its identifier, here "loose"
        // where the other requests have the number.
        const Item loose = season(QStringLiteral("loose"), std::nullopt);
        page.loadShow({loose});
        page.library->list(QStringLiteral("episodes show loose")).give(QList<Item>{e01});
        QCOMPARE(page.model->episodes(), QList<Item>{e01});
        // The only season of the show has no neighbour, so there is no step to offer.
        QVERIFY(!page.model->seasonSteps().next);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailSeasonsTest)

} // namespace tst_detailseasons

#include "tst_detailseasons.moc"
