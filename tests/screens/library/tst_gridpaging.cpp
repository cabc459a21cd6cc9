/*
 * Drives a LibraryGridModel against a fake library whose page requests wait until the test answers
 * them, and checks which pages of 60 the model asks for, when, and what its slots hold afterwards.
 * A request is named by its start index, so "genre G 60" is the page from slot 60. Tests start the
 * grid, make slots appear or rest on screen, then answer or fail the waiting requests in a chosen
 * order. An answer takes effect during the call that gives it, so results are checked straight
 * after; only the test of resting cells waits on the event loop.
 */
#include "tests/screens/library/support/GridFixture.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <algorithm>

namespace tst_gridpaging
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The prefix marks which answer filled a slot: with "r", the item "i125" becomes "ri125", so a
// test can tell refreshed items from those of the first load. `total` is the length the server
// claims, and `count` must match the limit asked for when one request covers several pages.
Page<Item> pageWithIDs(qint64 start, qint64 total, const QString &prefix, qint64 count = 60)
{
    Page<Item> page = itemsPage(start, total, ItemKind::movie, count);
    for (auto &item : page.items)
        item.id = prefix + item.id;
    return page;
}

/// A page of a server whose total overcounts: `count` items from `start`, with the total it claims.
Page<Item> shortPage(qint64 start, qint64 claimedTotal, qsizetype count)
{
    // The claimed total stays in the page while the items are cut, so the model gets fewer items
    // than the total promises. `count` has to stay at or below a full page, because resizing
    // upwards would append default items instead.
    Page<Item> page = itemsPage(start, claimedTotal);
    page.items.resize(count);
    return page;
}

/// The items the last read from `start` asked for.
qint64 limitAsked(const GridLibrary &library, qint64 start)
{
    const auto &asked = library.pageRequests();
    // Searches from the newest request backwards, because the same start can be asked for more
    // than once with different limits: page 0 is first read with 60 items and may later be read
    // with 180 by a refresh. With no such request the result is 0, which no real read would have.
    const auto found = std::find_if(asked.rbegin(), asked.rend(), [start](const PageRequest &request) {
        return request.startIndex == start;
    });
    return found == asked.rend() ? 0 : found->limit;
}

} // namespace

// A slot ending in `_data` supplies the rows for the test of the same name, which then runs once
// for each row. The tests build their own fixture, so no requests or slots carry over between them
// or between rows.
class GridPagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstPage_data()
    {
        // A total without a value stands for a first page that fails, which keeps a failure apart
        // from a server that answers with zero items.
        QTest::addColumn<std::optional<qint64>>("total");
        QTest::addColumn<GridStates::State>("state");
        QTest::addColumn<qsizetype>("slots");
        QTest::addColumn<qsizetype>("filled");

        QTest::newRow("130 items: 130 slots, the first 60 filled")
            << std::optional<qint64>(130) << GridStates::State::grid << qsizetype(130) << qsizetype(60);
        QTest::newRow("no items") << std::optional<qint64>(0) << GridStates::State::empty << qsizetype(0)
                                  << qsizetype(0);
        QTest::newRow("first page fails")
            << std::optional<qint64>() << GridStates::State::unreachable << qsizetype(0) << qsizetype(0);
    }
    void firstPage()
    {
        QFETCH(std::optional<qint64>, total);
        QFETCH(GridStates::State, state);
        QFETCH(qsizetype, slots);
        QFETCH(qsizetype, filled);

        GridFixture grid;
        const auto start = grid.model->start();
        // The request is still unanswered here, so the model must already report loading and count
        // as started before it has any items.
        QCOMPARE(grid.model->state(), GridStates::State::loading);
        QVERIFY(grid.model->started());
        if (total)
            grid.library->page(QStringLiteral("genre G 0")).give(itemsPage(0, *total));
        else
            grid.library->page(QStringLiteral("genre G 0")).give(ZaveloError::unreachable());
        QVERIFY(start.isFinished());
        QCOMPARE(grid.model->state(), state);
        QCOMPARE(qsizetype(grid.model->slots().size()), slots);
        QCOMPARE(filledSlots(*grid.model), filled);
        // A first load that fails shows as the unreachable state. `reloadFailed` stays false even
        // then, since there are no earlier items that the failure left on screen.
        QVERIFY(!grid.model->reloadFailed());
        QCOMPARE(grid.resets.count(), 0);
    }

    void prefetchAroundVisibleSlots()
    {
        GridFixture grid;
        grid.startWith(130);
        // Counted after the first page is in, so that `newRequests` lists just what the appearing
        // slots caused.
        const auto requestsBefore = grid.library->requests().size();
        const auto newRequests = [&grid, &requestsBefore]() {
            return grid.library->requests().mid(requestsBefore);
        };

        // Slot 50 lies on the filled page 0, but within the last 12 slots of it (48 to 59), so the
        // next page is fetched ahead. The returned future stays unfinished until that neighbour
        // has been answered.
        const auto at50 = grid.model->slotAppeared(50);
        QCOMPARE(newRequests(), QStringList{QStringLiteral("genre G 60")});
        QVERIFY(!at50.isFinished());
        grid.library->page(QStringLiteral("genre G 60")).give(itemsPage(60, 130));
        QVERIFY(at50.isFinished());
        // Two full pages of 60 are in; the last 10 of the 130 slots are still empty.
        QCOMPARE(filledSlots(*grid.model), 120);

        // Slot 125 loads its own page; the previous page is asked for and skipped because it is filled.
        const auto at125 = grid.model->slotAppeared(125);
        QCOMPARE(newRequests(), (QStringList{QStringLiteral("genre G 60"), QStringLiteral("genre G 120")}));
        grid.library->page(QStringLiteral("genre G 120")).give(itemsPage(120, 130));
        QVERIFY(at125.isFinished());
        QCOMPARE(filledSlots(*grid.model), 130);

        // Both slots are near a page start: 65 is 5 into page 60, whose previous page is filled,
        // and 10 is on page 0, which has no page before it. Neither may add to the two requests
        // already counted.
        std::ignore = grid.model->slotAppeared(65);
        std::ignore = grid.model->slotAppeared(10);
        QCOMPARE(newRequests().size(), 2);
        QVERIFY(grid.library->waiting().isEmpty());
    }

    void nothingPastTheEndOrBeforeTheFirstPage()
    {
        GridFixture grid;
        grid.startWith(60);
        const auto before = grid.library->requests();
        // Slot 59 is close enough to the end of its page to want the next one, but that page would
        // start at 60, which equals the total. Slots 60 and -1 lie outside the list. The three
        // calls must finish at once without a request.
        const auto at59 = grid.model->slotAppeared(59);
        const auto outside = grid.model->slotAppeared(60);
        const auto negative = grid.model->slotAppeared(-1);
        QVERIFY(at59.isFinished() && outside.isFinished() && negative.isFinished());
        QCOMPARE(grid.library->requests(), before);
    }

    void onePageReadPerStartAndCancellingACallerKeepsIt()
    {
        GridFixture grid;
        grid.startWith(300);
        // Slots 140 and 150 are 20 and 30 into page 120, away from both edges, so no neighbour is
        // asked for and the two callers share one read.
        const auto first = grid.model->slotAppeared(140);
        const auto second = grid.model->slotAppeared(150);
        // An ID that no slot holds leads to no page, so the call finishes at once.
        const auto third = grid.model->itemAppeared(QStringLiteral("nothing"));
        QVERIFY(third.isFinished());
        QCOMPARE(grid.library->requests().count(QStringLiteral("genre G 120")), 1);
        QCOMPARE(grid.model->pagesLoading(), QList<qint64>{120});

        // The read belongs to the model and not to the caller who triggered it. If cancelling
        // `first` stopped it, `second` would be left without its page.
        first.cancel();
        QVERIFY(!grid.library->wasCancelled(QStringLiteral("genre G 120")));
        QVERIFY(grid.library->isWaiting(QStringLiteral("genre G 120")));

        grid.library->page(QStringLiteral("genre G 120")).give(itemsPage(120, 300));
        QVERIFY(first.isFinished());
        QVERIFY(second.isFinished());
        QCOMPARE(slotIDs(*grid.model, 120, 1), QStringList{QStringLiteral("i120")});
        QVERIFY(grid.model->pagesLoading().isEmpty());
    }

    void onlyThePagesOfTheRestingCellsAreRead_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("windowStarts");
        QTest::addColumn<QStringList>("pagesRead");

        // Six rows of six cells shown at a time; each window replaces the one before it at once, as a key that
        // moves the grid does.
        QTest::newRow("a jump to the end of 100,004 items")
            << qint64(100004) << QList<qint64>{0, 99968}
            << QStringList{QStringLiteral("genre G 99900"), QStringLiteral("genre G 99960")};
        // Windows move one row of six at a time up to slot 1200. The last shows 1200 to 1235, so
        // page 1200 is read, and page 1140 because the window begins at the page's edge.
        QList<qint64> heldDown;
        for (qint64 start = 0; start <= 1200; start += 6)
            heldDown.append(start);
        QTest::newRow("a held Down key through twenty pages")
            << qint64(100004) << heldDown
            << QStringList{QStringLiteral("genre G 1140"), QStringLiteral("genre G 1200")};
        // The cells come to rest on 40 to 75. Page 0 is already filled and page 60 is not; page
        // 120, passed on the way, is not read.
        QTest::newRow("a screen down, another, and back")
            << qint64(300) << QList<qint64>{0, 40, 100, 40} << QStringList{QStringLiteral("genre G 60")};
    }
    void onlyThePagesOfTheRestingCellsAreRead()
    {
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, windowStarts);
        QFETCH(QStringList, pagesRead);

        GridFixture grid;
        grid.startWith(total);
        const auto requestsBefore = grid.library->requests().size();
        constexpr qint64 shown = 36;
        std::optional<qint64> previous;
        for (const qint64 start : windowStarts) {
            // New cells are shown before the old ones are hidden, and cells in both windows are
            // left alone. From 0 to 6 this shows 36 to 41 and hides 0 to 5. The upper bound keeps
            // the last window inside the list.
            for (qint64 index = start; index < std::min(start + shown, total); ++index) {
                if (!previous || index < *previous || index >= *previous + shown)
                    grid.model->showSlot(int(index));
            }
            if (previous) {
                for (qint64 index = *previous; index < std::min(*previous + shown, total); ++index) {
                    if (index < start || index >= start + shown)
                        grid.model->hideSlot(int(index));
                }
            }
            previous = start;
        }

        // Once the cells rest, each page and then its neighbour are read.
        QTRY_VERIFY(!grid.library->waiting().isEmpty());
        // Answering one page can lead to the request for its neighbour, so the list of waiting
        // requests is fetched anew in each round until it stays empty.
        while (!grid.library->waiting().isEmpty()) {
            const QString request = grid.library->waiting().constFirst();
            grid.library->page(request).give(itemsPage(request.section(u' ', -1).toLongLong(), total));
        }
        QStringList read = grid.library->requests().mid(requestsBefore);
        // The order of the reads is not tested. Sorting is by text, which the expected lists
        // follow.
        read.sort();
        QCOMPARE(read, pagesRead);
    }

    void aFailedPageIsAskedAgain()
    {
        GridFixture grid;
        grid.startWith(130);
        // Slot 70 is 10 into page 60, so page 0 is wanted as well, but it is filled and just one
        // request results. The load goes on although its future is dropped.
        std::ignore = grid.model->slotAppeared(70);
        grid.library->page(QStringLiteral("genre G 60")).give(ZaveloError::unreachable());
        // A failed page leaves its slots empty and sets the failure flag, while the state stays
        // grid because the first 60 items can still be shown.
        QVERIFY(grid.model->reloadFailed());
        QVERIFY(grid.model->hasLoadFailure());
        QCOMPARE(grid.model->state(), GridStates::State::grid);

        // A failed page is not marked as read, so the next appearance of one of its slots asks
        // again. The successful answer also clears the failure flag.
        std::ignore = grid.model->slotAppeared(70);
        grid.library->page(QStringLiteral("genre G 60")).give(itemsPage(60, 130));
        QVERIFY(!grid.model->reloadFailed());
        QCOMPARE(filledSlots(*grid.model), 120);
    }

    void aShortPageIsReadOncePerRefresh_data()
    {
        QTest::addColumn<qint64>("pageStart");
        QTest::addColumn<qsizetype>("count");
        // The three rows leave slots 35 to 59, 80 to 119 and 120 to 179 empty. An empty slot alone
        // must therefore not be taken as a sign that its page still has to be read.
        QTest::newRow("a short first page") << qint64(0) << qsizetype(35);
        QTest::newRow("a short page in the middle") << qint64(60) << qsizetype(20);
        QTest::newRow("an empty page past the items") << qint64(120) << qsizetype(0);
    }
    void aShortPageIsReadOncePerRefresh()
    {
        QFETCH(qint64, pageStart);
        QFETCH(qsizetype, count);
        const qint64 claimed = 600;
        const QString name = QStringLiteral("genre G %1").arg(pageStart);

        // When a later page is the short one, the first page comes full, so that the tested page
        // is the sole cause of repeated reads.
        const Page<Item> firstPage = pageStart == 0 ? shortPage(0, claimed, count) : itemsPage(0, claimed);

        GridFixture grid;
        grid.started = grid.model->start();
        grid.library->page(QStringLiteral("genre G 0")).give(firstPage);
        if (pageStart > 0) {
            // The slot 30 into the page is far from both edges, so the page is read without its
            // neighbours.
            std::ignore = grid.model->slotAppeared(pageStart + 30);
            grid.library->page(name).give(shortPage(pageStart, claimed, count));
        }
        QCOMPARE(grid.library->requests().count(name), 1);

        // Its empty slots come on screen again and again, as while scrolling to and fro (away from the page's
        // edges, where the neighbour pages would be asked for too).
        for (int scroll = 0; scroll < 3; ++scroll) {
            // Starting at 12 or at the item count, whichever is larger, visits empty slots outside
            // the leading edge, and stopping before 48 avoids the trailing one. For a page from 60
            // with 20 items the visited slots are 80 to 107.
            for (qint64 index = pageStart + std::max<qint64>(count, 12); index < pageStart + 48; ++index)
                std::ignore = grid.model->slotAppeared(index);
        }
        QCOMPARE(grid.library->requests().count(name), 1);
        // The first page adds 60 when it is not the page under test, so the sums are 35, 60 + 20 =
        // 80 and 60 + 0 = 60. The slot count still follows the claimed total of 600.
        QCOMPARE(filledSlots(*grid.model), (pageStart == 0 ? 0 : 60) + count);
        QCOMPARE(grid.model->slots().size(), size_t(claimed));
        QVERIFY(!grid.model->reloadFailed());

        // A refresh with no cell on screen reads the first page again; the scrolling after it reads the page once
        // more, and then the page rests again.
        const auto refresh = grid.model->refresh(std::nullopt);
        grid.library->page(QStringLiteral("genre G 0")).give(firstPage);
        QVERIFY(refresh.isFinished());
        // With no cell shown, the refresh reads page 0 alone. If that is the short page its count
        // is already 2; a later page is still at 1 and gets its second read from the scrolling
        // below.
        QCOMPARE(grid.library->requests().count(name), pageStart == 0 ? 2 : 1);
        for (int scroll = 0; scroll < 3; ++scroll) {
            std::ignore = grid.model->slotAppeared(pageStart + 40);
            // The page is answered only if the model asked for it. For the short first page no
            // round should ask; for the others just the first round should.
            if (grid.library->isWaiting(name))
                grid.library->page(name).give(shortPage(pageStart, claimed, count));
        }
        QCOMPARE(grid.library->requests().count(name), 2);
        QVERIFY(grid.library->waiting().isEmpty());
    }

    void aPageWithANewTotalRefreshesToTheNewLength()
    {
        GridFixture grid;
        grid.startWith(130);
        const auto at50 = grid.model->slotAppeared(50);
        // The page claims 140 items where the grid was built for 130. Its items may belong to
        // shifted positions, so they cannot be merged with the 60 already held.
        grid.library->page(QStringLiteral("genre G 60")).give(itemsPage(60, 140));
        // Not applied: the whole list is read again, the page that saw the change with the first in one request.
        QCOMPARE(filledSlots(*grid.model), 60);
        QCOMPARE(grid.model->slots().size(), size_t(130));
        grid.library->page(QStringLiteral("genre G 0")).give(itemsPage(0, 140, ItemKind::movie, 120));
        // The caller's future covers the refresh that replaced its page load, so it finishes only
        // after that larger read is in.
        QVERIFY(at50.isFinished());
        QCOMPARE(grid.model->slots().size(), size_t(140));
        QCOMPARE(filledSlots(*grid.model), 120);
        // The length grows from 130 to 140 without a reset being counted.
        QCOMPARE(grid.resets.count(), 0);
    }

    void aRefreshReadsAdjacentPagesInOneRequestAndDropsTheLoadItOvertook()
    {
        GridFixture grid;
        grid.startWith(130);
        // Slot 50 brings in page 60, and slot 125 then leaves page 120 loading when the refresh
        // begins.
        std::ignore = grid.model->slotAppeared(50);
        grid.library->page(QStringLiteral("genre G 60")).give(itemsPage(60, 130));
        std::ignore = grid.model->slotAppeared(125);
        QVERIFY(grid.library->isWaiting(QStringLiteral("genre G 120")));
        grid.model->showSlot(55);
        grid.model->showSlot(65);
        const auto before = grid.library->requests().size();

        // The shown pages and the one loading follow each other: one request reads the three.
        const auto refresh = grid.model->refresh(std::nullopt);
        grid.library->page(QStringLiteral("genre G 0")).give(pageWithIDs(0, 130, QStringLiteral("r"), 180));
        QVERIFY(refresh.isFinished());
        QCOMPARE(grid.library->requests().mid(before), QStringList{QStringLiteral("genre G 0")});
        // Three pages of 60 give the limit of 180, although the list ends at 130. Slot 125 is
        // filled by this read, so the earlier load has nothing left to add.
        QCOMPARE(limitAsked(*grid.library, 0), 180);
        QCOMPARE(slotIDs(*grid.model, 125, 1), QStringList{QStringLiteral("ri125")});

        // The overtaken load answers after the refresh. Applying it would put the older "latei125"
        // over the newer "ri125", so it must be dropped and must not stay listed as loading.
        grid.library->page(QStringLiteral("genre G 120")).give(pageWithIDs(120, 130, QStringLiteral("late")));
        QCOMPARE(slotIDs(*grid.model, 125, 1), QStringList{QStringLiteral("ri125")});
        QVERIFY(grid.model->pagesLoading().isEmpty());
    }

    void aRefreshReadsWhatIsShownThenTheFirstAndNearPages_data()
    {
        QTest::addColumn<qint64>("shownFrom");
        QTest::addColumn<qint64>("newTotal");
        QTest::addColumn<QStringList>("shownRead");
        QTest::addColumn<QStringList>("thenRead");
        QTest::addColumn<QString>("staleSlot");
        QTest::addColumn<qint64>("viewportFrom");

        const auto pages = [](std::initializer_list<int> starts) {
            QStringList names;
            for (const int start : starts)
                names.append(QStringLiteral("genre G %1").arg(start));
            return names;
        };
        // Pages 0 to 360 of 600 were read; 36 cells rest on screen.
        // A viewport from -1 is none told by the view.
        QTest::newRow("cells inside one page, near the next")
            << qint64(254) << qint64(600) << pages({240}) << pages({0, 300}) << QStringLiteral("i90") << qint64(-1);
        // One request reads both pages: the shown cells wait for one answer, not two.
        QTest::newRow("cells across two pages")
            << qint64(230) << qint64(600) << QStringList{QStringLiteral("genre G 180 for 120")} << pages({0})
            << QStringLiteral("i90") << qint64(-1);
        // Slots 10 to 45 stay clear of the last 12 slots of page 0, so there is neither a first
        // page nor a neighbour left to read afterwards.
        QTest::newRow("cells on the first page")
            << qint64(10) << qint64(600) << pages({0}) << QStringList() << QStringLiteral("i90") << qint64(-1);
        // The unread pages no longer sit where their items were: they are left empty until scrolled to.
        QTest::newRow("a list that grew meanwhile")
            << qint64(254) << qint64(660) << pages({240}) << pages({0, 300}) << QString() << qint64(-1);
        // The rows made above the viewport are read once the viewport's are in.
        QTest::newRow("cells made above the viewport")
            << qint64(230) << qint64(600) << pages({240}) << pages({0, 180}) << QStringLiteral("i90") << qint64(242);
    }
    void aRefreshReadsWhatIsShownThenTheFirstAndNearPages()
    {
        QFETCH(qint64, shownFrom);
        QFETCH(qint64, newTotal);
        QFETCH(QStringList, shownRead);
        QFETCH(QStringList, thenRead);
        QFETCH(QString, staleSlot);
        QFETCH(qint64, viewportFrom);
        constexpr qint64 total = 600;
        constexpr qint64 shown = 36;

        GridFixture grid;
        grid.startWith(total);
        // Appearing in the middle of each page fills pages 60 to 360 one by one without asking for
        // neighbours. These items carry no prefix, which makes them recognisable as old after the
        // refresh.
        for (qint64 start = 60; start <= 360; start += 60) {
            std::ignore = grid.model->slotAppeared(start + 30);
            grid.library->page(QStringLiteral("genre G %1").arg(start)).give(itemsPage(start, total));
        }
        for (qint64 index = shownFrom; index < shownFrom + shown; ++index)
            grid.model->showSlot(int(index));
        if (viewportFrom >= 0)
            grid.model->showViewport(int(viewportFrom), int(shownFrom + shown - 1));
        // Named as asked, with the items asked for when more than a page.
        const auto answerWaiting = [&grid, newTotal] {
            // A copy taken before answering: requests that an answer sets off are left for the
            // next call. This is what separates the pages read for the shown cells from those read
            // afterwards.
            const QStringList waiting = grid.library->waiting();
            QStringList answered;
            for (const QString &request : waiting) {
                const qint64 start = request.section(u' ', -1).toLongLong();
                // The start alone does not tell how much was asked for. The answer must have as
                // many items as the latest request from that start wanted, or the model would see
                // a short page.
                const qint64 limit = limitAsked(*grid.library, start);
                grid.library->page(request).give(pageWithIDs(start, newTotal, QStringLiteral("r"), limit));
                answered.append(limit == 60 ? request : QStringLiteral("%1 for %2").arg(request).arg(limit));
            }
            answered.sort();
            return answered;
        };
        const auto before = grid.library->requests().size();

        // The shown cells are current as soon as their own pages are in.
        const auto refresh = grid.model->refresh(std::nullopt);
        QCOMPARE(answerWaiting(), shownRead);
        QVERIFY(refresh.isFinished());
        // Cells above the viewport may still be old at this point, so the check begins at the
        // first slot in view. A viewport of -1 leaves `shownFrom` as the larger value.
        const qint64 inView = std::max(shownFrom, viewportFrom);
        const qint64 lastShown = shownFrom + shown - 1;
        QCOMPARE(slotIDs(*grid.model, inView, 1), QStringList{QStringLiteral("ri%1").arg(inView)});
        QCOMPARE(slotIDs(*grid.model, lastShown, 1), QStringList{QStringLiteral("ri%1").arg(lastShown)});
        QCOMPARE(grid.model->slots().size(), size_t(newTotal));

        // Then, without waiting for the cells to rest, the first page and those next to the cells.
        QCOMPARE(answerWaiting(), thenRead);
        QVERIFY(grid.library->waiting().isEmpty());
        // Counting the requests proves that the two rounds account for the whole refresh, with
        // nothing asked for twice.
        QCOMPARE(grid.library->requests().size(), before + shownRead.size() + thenRead.size());
        QCOMPARE(slotIDs(*grid.model, 0, 1), QStringList{QStringLiteral("ri0")});

        // A page the refresh did not read keeps its items until its cells come on screen, and is read then, once.
        QCOMPARE(slotIDs(*grid.model, 90, 1), QStringList{staleSlot});
        // Slot 90 is 30 into page 60, which the refresh skipped. It is read now whether it still
        // holds old items or was emptied by the new length, and the second appearance below must
        // not read it again.
        std::ignore = grid.model->slotAppeared(90);
        QCOMPARE(grid.library->waiting(), QStringList{QStringLiteral("genre G 60")});
        answerWaiting();
        QCOMPARE(slotIDs(*grid.model, 90, 1), QStringList{QStringLiteral("ri90")});
        std::ignore = grid.model->slotAppeared(90);
        QVERIFY(grid.library->waiting().isEmpty());
        QVERIFY(!grid.model->reloadFailed());
    }

    void aFailedRefreshKeepsTheSlotsAndReadsNothingMore_data()
    {
        QTest::addColumn<bool>("loadPending");
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<bool>("reloadFailed");
        QTest::addColumn<int>("unauthorized");

        // Without a pending load the failure flag stays false, as the kept slots are complete for
        // what was read. With one, the refresh has taken over a load whose slots are still empty,
        // so the failure is reported. A refusal goes to the handler instead.
        QTest::newRow("a shown page unreachable") << false << ZaveloError::unreachable() << false << 0;
        QTest::newRow("a shown page unreachable, a load pending") << true << ZaveloError::unreachable() << true << 0;
        QTest::newRow("a shown page refused") << false << ZaveloError::unauthorized() << false << 1;
    }
    void aFailedRefreshKeepsTheSlotsAndReadsNothingMore()
    {
        QFETCH(bool, loadPending);
        QFETCH(ZaveloError, error);
        QFETCH(bool, reloadFailed);
        QFETCH(int, unauthorized);
        constexpr qint64 total = 600;

        GridFixture grid;
        grid.startWith(total);
        for (qint64 start = 60; start <= 240; start += 60) {
            std::ignore = grid.model->slotAppeared(start + 30);
            grid.library->page(QStringLiteral("genre G %1").arg(start)).give(itemsPage(start, total));
        }
        // Slot 330 leaves page 300 loading. It follows page 240, so the refresh asks for both from
        // 240 with a limit of 120.
        if (loadPending)
            std::ignore = grid.model->slotAppeared(330);
        // Cells on pages 60 and 240, away from their edges: two reads, of which the second fails. The page loading
        // follows page 240 and is read with it.
        for (const qint64 first : {80, 260}) {
            for (qint64 index = first; index <= first + 20; ++index)
                grid.model->showSlot(int(index));
        }
        const QStringList before = slotIDs(*grid.model);
        const auto requestsBefore = grid.library->requests().size();

        const auto refresh = grid.model->refresh(std::nullopt);
        grid.library->page(QStringLiteral("genre G 60")).give(pageWithIDs(60, total, QStringLiteral("r")));
        // The first read has succeeded, yet nothing may change until the other is in as well.
        // Otherwise a failure of the second would leave refreshed and old items mixed.
        QCOMPARE(slotIDs(*grid.model), before);
        grid.library->page(QStringLiteral("genre G 240")).give(error);
        QVERIFY(refresh.isFinished());
        QCOMPARE(slotIDs(*grid.model), before);
        QCOMPARE(grid.model->state(), GridStates::State::grid);
        QCOMPARE(grid.model->reloadFailed(), reloadFailed);
        QCOMPARE(grid.unauthorized, unauthorized);
        // Neither the first page nor a page the refresh left is read for it; the kept pages are not stale.
        std::ignore = grid.model->slotAppeared(150);
        QStringList read = grid.library->requests().mid(requestsBefore);
        read.sort();
        // Sorted as text, "240" comes before "60".
        QCOMPARE(read, (QStringList{QStringLiteral("genre G 240"), QStringLiteral("genre G 60")}));
        QCOMPARE(limitAsked(*grid.library, 240), loadPending ? 120 : 60);
    }

    void disagreeingPassesLeaveTheSlots_data()
    {
        QTest::addColumn<bool>("loadPending");
        QTest::addColumn<bool>("reloadFailed");

        QTest::newRow("nothing pending") << false << false;
        QTest::newRow("a page load pending") << true << true;
    }
    void disagreeingPassesLeaveTheSlots()
    {
        QFETCH(bool, loadPending);
        QFETCH(bool, reloadFailed);

        GridFixture grid;
        grid.startWith(400);
        std::ignore = grid.model->slotAppeared(50);
        grid.library->page(QStringLiteral("genre G 60")).give(itemsPage(60, 400));
        if (loadPending)
            std::ignore = grid.model->slotAppeared(330);
        // Cells across pages 0 and 60, and on page 180: two reads, and a third for the page loading.
        grid.model->showSlot(55);
        grid.model->showSlot(65);
        grid.model->showSlot(200);
        const QStringList before = slotIDs(*grid.model);

        const auto refresh = grid.model->refresh(std::nullopt);
        // The pairs are start and limit. Pages 0 and 60 join into one read of 120, while pages 180
        // and 300 stay separate because the pages between them are not wanted.
        QList<std::pair<qint64, qint64>> reads{{0, 120}, {180, 60}};
        if (loadPending)
            reads.append({300, 60});
        // The answer from 180 claims 401 items and the others 400, so they cannot describe the
        // same list. The model reads everything a second time, and when the totals disagree again
        // it gives up and keeps the old slots.
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto &[start, limit] : std::as_const(reads)) {
                const QString name = QStringLiteral("genre G %1").arg(start);
                // Start 300 has already been asked for by the pending page load, so the refresh's
                // own request for it is the second of that name, at index 1.
                const qsizetype index = loadPending && start == 300 ? 1 : 0;
                grid.library->page(name, index)
                    .give(pageWithIDs(start, start == 180 ? 401 : 400, QStringLiteral("r"), limit));
            }
        }
        QVERIFY(refresh.isFinished());
        QCOMPARE(slotIDs(*grid.model), before);
        // As with a failed refresh, the flag is set only when a page load was pending, since its
        // slots remain empty.
        QCOMPARE(grid.model->reloadFailed(), reloadFailed);
    }

    void aRefreshSignalsOnlyTheRowsThatChanged_data()
    {
        QTest::addColumn<qint64>("changed");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("nothing changed") << qint64(-1) << QList<int>();
        // Item 235 is among the shown cells 230 to 265. In the other row, -1 matches no item ID,
        // so the answer equals what the grid already holds.
        QTest::newRow("a shown item changed") << qint64(235) << QList<int>{235};
    }
    void aRefreshSignalsOnlyTheRowsThatChanged()
    {
        QFETCH(qint64, changed);
        QFETCH(QList<int>, rows);
        constexpr qint64 total = 600;
        // The server's answer, with the item at `changed` watched since.
        const auto answer = [changed](qint64 start, qint64 limit) {
            Page<Item> page = itemsPage(start, total, ItemKind::movie, limit);
            for (auto &item : page.items) {
                if (item.id == QStringLiteral("i%1").arg(changed))
                    item.userData.played = true;
            }
            return page;
        };

        GridFixture grid;
        grid.startWith(total);
        // Slot 230 is 50 into page 180, so this one call asks for page 180 and for page 240 as its
        // neighbour.
        std::ignore = grid.model->slotAppeared(230);
        grid.library->page(QStringLiteral("genre G 180")).give(itemsPage(180, total));
        grid.library->page(QStringLiteral("genre G 240")).give(itemsPage(240, total));
        for (qint64 index = 230; index < 266; ++index)
            grid.model->showSlot(int(index));
        // The spy is created after the setup so that the signals from filling the pages are not
        // counted.
        QSignalSpy changes(grid.model->slotList(), &QAbstractItemModel::dataChanged);

        const auto refresh = grid.model->refresh(std::nullopt);
        // The first round answers the shown pages and the next the first page. The limit of three
        // rounds makes a model that keeps asking fail the check below instead of looping forever.
        for (int round = 0; round < 3 && !grid.library->waiting().isEmpty(); ++round) {
            const QStringList waiting = grid.library->waiting();
            for (const QString &request : waiting) {
                const qint64 start = request.section(u' ', -1).toLongLong();
                grid.library->page(request).give(answer(start, limitAsked(*grid.library, start)));
            }
        }
        QVERIFY(refresh.isFinished());
        QVERIFY(grid.library->waiting().isEmpty());
        QList<int> signalled;
        for (const auto &change : std::as_const(changes)) {
            // A signal covers a range from its first to its last index. Unfolding the ranges makes
            // the test independent of how rows are grouped, while a row that is signalled twice or
            // needlessly still shows up.
            for (int row = change[0].toModelIndex().row(); row <= change[1].toModelIndex().row(); ++row)
                signalled.append(row);
        }
        QCOMPARE(signalled, rows);
        QCOMPARE(grid.resets.count(), 0);
    }

    void aReloadKeepsTheShownItemsUntilItsFirstPage()
    {
        GridFixture grid;
        grid.startWith(130);
        // Watches for a passing switch to loading and back, which a check of the final state would
        // miss.
        QSignalSpy states(grid.model.get(), &LibraryGridModel::stateChanged);
        const auto retry = grid.model->retry();
        QCOMPARE(grid.model->state(), GridStates::State::grid);
        QCOMPARE(filledSlots(*grid.model), 60);
        grid.library->page(QStringLiteral("genre G 0")).give(pageWithIDs(0, 70, QStringLiteral("r")));
        QVERIFY(retry.isFinished());
        // The list shrinks from 130 to 70 slots when the first page arrives, not when the reload
        // begins.
        QCOMPARE(grid.model->slots().size(), size_t(70));
        QCOMPARE(slotIDs(*grid.model, 0, 1), QStringList{QStringLiteral("ri0")});
        QCOMPARE(states.count(), 0);

        // A failed reload with items shown keeps them and says so.
        std::ignore = grid.model->retry();
        grid.library->page(QStringLiteral("genre G 0")).give(ZaveloError::unreachable());
        QCOMPARE(grid.model->state(), GridStates::State::grid);
        QVERIFY(grid.model->reloadFailed());
        // The 60 items of the successful reload are kept, not those from before it.
        QCOMPARE(filledSlots(*grid.model), 60);
    }

    void aCancelledFirstStartStartsOverNextTime_data()
    {
        QTest::addColumn<bool>("duringPreference");
        QTest::newRow("cancelled while reading the preference") << true;
        QTest::newRow("cancelled while reading the first page") << false;
    }
    void aCancelledFirstStartStartsOverNextTime()
    {
        QFETCH(bool, duringPreference);

        GridFixture grid;
        // Holding the preference read stops `start` before it asks for a page, which gives two
        // distinct points at which it can be cancelled.
        grid.preferences->holding = duringPreference;
        const auto start = grid.model->start();
        QVERIFY(grid.model->started());
        start.cancel();
        // The held read completes after the cancellation. The start must end there and not go on
        // to request the first page, which is checked below.
        if (duringPreference)
            grid.preferences->releaseRead();
        QVERIFY(start.isFinished());
        // Were the model still to count as started, a later start would not load the first page
        // and the grid would stay without items.
        QVERIFY(!grid.model->started());
        QVERIFY(!grid.library->isWaiting(QStringLiteral("genre G 0")));

        // Must be reset before starting again, or the new start would be held at the preference
        // read once more.
        grid.preferences->holding = false;
        grid.startWith(10);
        QVERIFY(grid.started->isFinished());
        QVERIFY(grid.model->started());
        QCOMPARE(grid.model->state(), GridStates::State::grid);
    }

    void aStaleGridRefreshesAtItsNextStart()
    {
        GridFixture grid;
        grid.startWith(130);
        grid.model->markStale();
        // The model is already started, so this call would have no first page to load. The stale
        // mark makes it refresh, and a successful refresh clears the mark.
        const auto start = grid.model->start();
        grid.library->page(QStringLiteral("genre G 0")).give(pageWithIDs(0, 130, QStringLiteral("r")));
        QVERIFY(start.isFinished());
        QVERIFY(!grid.model->isStale());
        QCOMPARE(slotIDs(*grid.model, 0, 1), QStringList{QStringLiteral("ri0")});
    }

    void aRefusedPageOrRefreshCallsTheHandlerOnce_data()
    {
        QTest::addColumn<bool>("duringRefresh");
        QTest::newRow("a page load") << false;
        QTest::newRow("a refresh") << true;
    }
    void aRefusedPageOrRefreshCallsTheHandlerOnce()
    {
        QFETCH(bool, duringRefresh);

        GridFixture grid;
        grid.startWith(130);
        // A refused read must leave the slots as they were in both cases: the page load adds
        // nothing and the refresh removes nothing.
        const QStringList before = slotIDs(*grid.model);
        if (duringRefresh) {
            std::ignore = grid.model->refresh(std::nullopt);
            grid.library->page(QStringLiteral("genre G 0")).give(ZaveloError::unauthorized());
        } else {
            std::ignore = grid.model->slotAppeared(70);
            grid.library->page(QStringLiteral("genre G 60")).give(ZaveloError::unauthorized());
        }
        QCOMPARE(grid.unauthorized, 1);
        QCOMPARE(slotIDs(*grid.model), before);
        QCOMPARE(grid.model->state(), GridStates::State::grid);
    }

    void userDataChangesTheFirstSlotOfTheItem()
    {
        GridFixture grid;
        // Slots 1 and 2 get the same item ID, which is what the test needs to see which of them an
        // update reaches.
        started(grid);
        QSignalSpy changes(grid.model->slotList(), &QAbstractItemModel::dataChanged);
        const UserData watched{true, std::nullopt, std::nullopt};

        // An ID that is not in the grid must neither fail nor signal a change.
        grid.model->updateUserData(watched, QStringLiteral("nobody"));
        QCOMPARE(changes.count(), 0);

        grid.model->updateUserData(watched, QStringLiteral("twice"));
        QCOMPARE(changes.count(), 1);
        // The update stops at the first slot with the ID, row 1. Row 2 keeps its default user
        // data.
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(grid.model->item(1)->userData, watched);
        QCOMPARE(grid.model->item(2)->userData, UserData());

        // The same data again makes no difference to the item, so no second signal is sent.
        grid.model->updateUserData(watched, QStringLiteral("twice"));
        QCOMPARE(changes.count(), 1);
    }

private:
    // Starts the grid with a page built by hand, since the test needs a repeated ID. The total
    // equals the number of items, so no slot stays empty and no further page is wanted.
    static void started(GridFixture &grid)
    {
        std::ignore = grid.model->start();
        Page<Item> page;
        page.totalCount = 3;
        page.items = {item(QStringLiteral("a")), item(QStringLiteral("twice")), item(QStringLiteral("twice"))};
        grid.library->page(QStringLiteral("genre G 0")).give(page);
    }
};

ZAVELO_TEST_GUILESS_MAIN(GridPagingTest)

} // namespace tst_gridpaging

#include "tst_gridpaging.moc"
