/*
 * Checks the rules behind the library grid as plain functions, with no server, model or event loop
 * involved. The data-driven tests feed tables of inputs and expected results to the rules for
 * flags, views, saved choices, page requests, neighbouring pages and merging a page into the
 * slots; the remaining tests trace refreshes, page runs and memory use directly. Small helpers
 * turn short lists of ids into pages and slots and back, so that a whole grid can be compared as a
 * list of strings. The tests share no state, so they can run in any order or alone.
 */
#include "screens/library/GridFlags.h"
#include "screens/library/PageMath.h"
#include "screens/library/PageRequest.h"
#include "screens/library/PreferenceRecord.h"
#include "screens/library/RefreshRules.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_gridrules
{

using namespace zavelo;

namespace
{

using Load = GridStates::ListLoad;

// Builds a server answer by hand. The total is taken as given and never derived from the ids, so a
// test can claim 130 items while supplying none, or supply more items than the total allows.
Page<Item> page(qint64 start, qint64 total, QList<QString> ids)
{
    Page<Item> made;
    made.startIndex = start;
    made.totalCount = total;
    for (const auto &id : ids) {
        Item item;
        item.id = id;
        made.items.append(item);
    }
    return made;
}

// Turns ids into grid slots, one slot per id in the same order. An empty id becomes a null
// pointer, the mark of a position whose item has not been read, so the length of the list is kept.
Slots slotsOf(const QList<QString> &ids)
{
    Slots slots;
    for (const auto &id : ids) {
        if (id.isEmpty()) {
            slots.push_back(nullptr);
            continue;
        }
        Item item;
        item.id = id;
        slots.push_back(std::make_shared<const Item>(item));
    }
    return slots;
}

// The reverse of slotsOf: a null slot comes back as an empty string at its own position. Comparing
// these lists therefore checks length, order and gaps at once, but of each item only the id.
QList<QString> idsOf(const Slots &slots)
{
    QList<QString> ids;
    for (const auto &slot : slots)
        ids.append(slot ? slot->id : QString());
    return ids;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each one that has a companion
// ending in _data once per row. The values streamed into a row must follow the order and types of
// the addColumn calls, and each QFETCH must name a column with exactly its type.
class GridRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Crosses the source kind with the view and the folders layout. The view counts only for a
    // library source, and the layout only where folders are listed: a collection given the folders
    // view gets the same flags as a genre.
    void flags_data()
    {
        QTest::addColumn<GridSource::Kind>("source");
        QTest::addColumn<LibraryView>("view");
        QTest::addColumn<FoldersLayout>("layout");
        QTest::addColumn<GridFlags>("expected");

        using K = GridSource::Kind;
        using V = LibraryView;
        const auto list = FoldersLayout::list;
        const auto posters = FoldersLayout::posters;
        QTest::newRow("library browse") << K::library << V::browse << list << GridFlags{false, true, true, false};
        QTest::newRow("library collections")
            << K::library << V::collections << list << GridFlags{false, false, false, false};
        QTest::newRow("library categories")
            << K::library << V::categories << list << GridFlags{false, false, false, false};
        // The layout changes just the last flag here, and the folder rows below repeat the same
        // pair of results. A folder grid and the folders view of a library must stay in step.
        QTest::newRow("library folders as list")
            << K::library << V::folders << list << GridFlags{true, true, false, true};
        QTest::newRow("library folders as posters")
            << K::library << V::folders << posters << GridFlags{true, true, false, false};
        QTest::newRow("collection ignores the view")
            << K::collection << V::folders << list << GridFlags{false, true, true, false};
        QTest::newRow("genre") << K::genre << V::browse << list << GridFlags{false, true, true, false};
        QTest::newRow("folder as list") << K::folder << V::browse << list << GridFlags{true, true, false, true};
        QTest::newRow("folder as posters") << K::folder << V::browse << posters << GridFlags{true, true, false, false};
    }
    void flags()
    {
        QFETCH(GridSource::Kind, source);
        QFETCH(LibraryView, view);
        QFETCH(FoldersLayout, layout);
        QFETCH(GridFlags, expected);
        QCOMPARE(gridFlags(source, view, layout), expected);
    }

    // Each IndexLists value holds two groups of three, collections first and then genres: how far
    // the list was read, whether it has entries, and whether a read failed. A view is withdrawn
    // only once its list was read and found empty.
    void views_data()
    {
        QTest::addColumn<IndexLists>("lists");
        QTest::addColumn<QList<LibraryView>>("available");
        QTest::addColumn<LibraryView>("resolvedCollections");

        using V = LibraryView;
        const QList<V> all{V::browse, V::collections, V::categories, V::folders};
        QTest::newRow("unread lists offer every view")
            << IndexLists{Load::unloaded, false, false, Load::unloaded, false, false} << all << V::collections;
        // A failed read says nothing about whether there are entries, so the views stay on offer.
        // Dropping them here would take away the place where the failure can be shown.
        QTest::newRow("failed unread lists still offer their views")
            << IndexLists{Load::unloaded, false, true, Load::unloaded, false, true} << all << V::collections;
        // Collections were read without entries while genres have some, so the collections view
        // goes and the categories view stays. A grid that still asks for collections then falls
        // back to browse, the last column.
        QTest::newRow("no collections") << IndexLists{Load::loaded, false, false, Load::loaded, true, false}
                                        << QList<V>{V::browse, V::categories, V::folders} << V::browse;
        QTest::newRow("no genres") << IndexLists{Load::loaded, true, false, Load::loaded, false, false}
                                   << QList<V>{V::browse, V::collections, V::folders} << V::collections;
        QTest::newRow("neither") << IndexLists{Load::loaded, false, false, Load::loaded, false, false}
                                 << QList<V>{V::browse, V::folders} << V::browse;
    }
    void views()
    {
        QFETCH(IndexLists, lists);
        QFETCH(QList<LibraryView>, available);
        QFETCH(LibraryView, resolvedCollections);
        QCOMPARE(availableViews(lists), available);
        QCOMPARE(resolvedView(LibraryView::collections, available), resolvedCollections);
        // Folders depend on neither list, so that view is in the available list of each row and
        // must resolve to itself.
        QCOMPARE(resolvedView(LibraryView::folders, available), LibraryView::folders);
    }

    // The state handed in for the item list is grid in each row, so another visible state can only
    // come from the index lists. The rows tell apart a list not yet read, one that failed before
    // it was ever read, one read as empty, and one that failed after it was filled.
    void visibleStateAndFailure_data()
    {
        QTest::addColumn<bool>("librarySource");
        QTest::addColumn<LibraryView>("view");
        QTest::addColumn<IndexLists>("lists");
        QTest::addColumn<GridStates::State>("visible");
        QTest::addColumn<bool>("failure");

        using S = GridStates::State;
        using V = LibraryView;
        const IndexLists unread{};
        const IndexLists failed{Load::unloaded, false, true, Load::unloaded, false, true};
        const IndexLists readEmpty{Load::loaded, false, false, Load::loaded, false, false};
        const IndexLists filledThenFailed{Load::loaded, true, true, Load::loaded, true, true};
        // Both index lists failed, yet browse keeps the state of the item list. The failure is
        // still reported, since a library in this view has those lists to offer again; the folders
        // row below reports none for the same lists.
        QTest::newRow("browse shows the item list") << true << V::browse << failed << S::grid << true;
        QTest::newRow("collections loading") << true << V::collections << unread << S::loading << false;
        QTest::newRow("collections never read") << true << V::collections << failed << S::unreachable << true;
        QTest::newRow("collections read empty") << true << V::collections << readEmpty << S::empty << false;
        // Entries from an earlier read outlive a later failure: the view stays a grid, and the
        // failure is reported beside it instead of replacing the content.
        QTest::newRow("collections kept after a failure")
            << true << V::collections << filledThenFailed << S::grid << true;
        QTest::newRow("categories never read") << true << V::categories << failed << S::unreachable << true;
        QTest::newRow("folders ignore the lists") << true << V::folders << failed << S::grid << false;
        QTest::newRow("a genre grid has no lists") << false << V::collections << failed << S::grid << false;
    }
    void visibleStateAndFailure()
    {
        QFETCH(bool, librarySource);
        QFETCH(LibraryView, view);
        QFETCH(IndexLists, lists);
        QFETCH(GridStates::State, visible);
        QFETCH(bool, failure);
        QCOMPARE(visibleState(librarySource, view, GridStates::State::grid, lists), visible);
        QCOMPARE(hasLoadFailure(false, librarySource, view, lists), failure);
        // A failure of the item list itself, the first argument, counts for every source and view,
        // whatever the index lists say.
        QVERIFY(hasLoadFailure(true, librarySource, view, lists));
    }

    // Decides, field by field, whether a new record takes the grid's current value or the one
    // saved before. The saved record and the grid differ in all five fields, so a value taken from
    // the wrong side shows up in the comparison.
    void savedRecord_data()
    {
        QTest::addColumn<std::optional<LibraryPreference>>("saved");
        QTest::addColumn<bool>("viewChoice");
        QTest::addColumn<bool>("librarySource");
        QTest::addColumn<bool>("listsFolders");
        QTest::addColumn<LibraryPreference>("expected");

        using S = LibrarySort;
        using O = LibrarySortOrder;
        using F = LibraryFilter;
        using V = LibraryView;
        using L = FoldersLayout;
        // The grid holds: date added, descending, unwatched, chosen view categories, posters.
        const LibraryPreference saved(S::releaseDate, F::all, V::folders, O::ascending, L::list);
        QTest::newRow("sort choice on a library keeps the saved layout")
            << std::optional(saved) << false << true << false
            << LibraryPreference(S::dateAdded, F::unwatched, V::categories, O::descending, L::list);
        // Choosing a view writes the view alone. Sort, order and filter come from the saved record
        // even though the grid holds other values, so categories is the only field that changes.
        QTest::newRow("view choice keeps the saved sort, order, filter and layout")
            << std::optional(saved) << true << true << false
            << LibraryPreference(S::releaseDate, F::all, V::categories, O::ascending, L::list);
        QTest::newRow("genre grid keeps the library's saved view")
            << std::optional(saved) << false << false << false
            << LibraryPreference(S::dateAdded, F::unwatched, V::folders, O::descending, L::list);
        // A grid that lists folders offers no filter, so its own unwatched must not overwrite the
        // saved all. The layout is its to choose, and posters replaces the saved list.
        QTest::newRow("folder grid saves its layout and keeps the saved filter")
            << std::optional(saved) << false << false << true
            << LibraryPreference(S::dateAdded, F::all, V::folders, O::descending, L::posters);
        // With no record to fall back on, even the filter comes from the grid. The view is the
        // exception: categories is not a choice made for the library by a child grid, so browse is
        // written.
        QTest::newRow("nothing saved: the grid's values, browse for a child grid")
            << std::optional<LibraryPreference>() << true << false << true
            << LibraryPreference(S::dateAdded, F::unwatched, V::browse, O::descending, L::posters);
    }
    void savedRecord()
    {
        QFETCH(std::optional<LibraryPreference>, saved);
        QFETCH(bool, viewChoice);
        QFETCH(bool, librarySource);
        QFETCH(bool, listsFolders);
        QFETCH(LibraryPreference, expected);
        const GridChoices current{LibrarySort::dateAdded,
                                  LibrarySortOrder::descending,
                                  LibraryFilter::unwatched,
                                  LibraryView::categories,
                                  FoldersLayout::posters};
        // The namespace is needed because the test method has the same name and would otherwise
        // hide the function under test.
        QCOMPARE(zavelo::savedRecord(saved, current, viewChoice, librarySource, listsFolders), expected);
    }

    // Each row expects the page starting at 120 with a limit of 60. The sort and order always
    // travel along; the filter is left out wherever folders are requested, even though the test
    // passes unwatched each time.
    void requests_data()
    {
        QTest::addColumn<GridSource>("source");
        QTest::addColumn<LibraryView>("view");
        QTest::addColumn<PageRequest>("expected");

        using K = PageRequest::Kind;
        const auto s = LibrarySort::dateAdded;
        const auto o = LibrarySortOrder::descending;
        const auto f = LibraryFilter::unwatched;
        QTest::newRow("library browse") << GridSource::library(QStringLiteral("L")) << LibraryView::browse
                                        << PageRequest{K::library, QStringLiteral("L"), {}, s, o, f, 120, 60};
        QTest::newRow("library categories lists its items")
            << GridSource::library(QStringLiteral("L")) << LibraryView::categories
            << PageRequest{K::library, QStringLiteral("L"), {}, s, o, f, 120, 60};
        QTest::newRow("library folders: top folders, no filter")
            << GridSource::library(QStringLiteral("L")) << LibraryView::folders
            << PageRequest{K::folder, QStringLiteral("L"), {}, s, o, std::nullopt, 120, 60};
        QTest::newRow("collection within the library")
            << GridSource::collection(QStringLiteral("C")) << LibraryView::browse
            << PageRequest{K::collection, QStringLiteral("C"), QStringLiteral("L"), s, o, f, 120, 60};
        // The genre carries the id of its own library, and G-lib must win over the L passed to
        // pageRequest. A collection has no such id, so the row above expects L.
        QTest::newRow("genre of its own library")
            << GridSource::genre(QStringLiteral("G-lib"), QStringLiteral("G")) << LibraryView::browse
            << PageRequest{K::genre, QStringLiteral("G"), QStringLiteral("G-lib"), s, o, f, 120, 60};
        QTest::newRow("folder, no filter")
            << GridSource::folder(QStringLiteral("dir|L|a")) << LibraryView::browse
            << PageRequest{K::folder, QStringLiteral("dir|L|a"), {}, s, o, std::nullopt, 120, 60};
    }
    void requests()
    {
        QFETCH(GridSource, source);
        QFETCH(LibraryView, view);
        QFETCH(PageRequest, expected);
        QCOMPARE(pageRequest(source,
                             QStringLiteral("L"),
                             view,
                             LibrarySort::dateAdded,
                             LibrarySortOrder::descending,
                             LibraryFilter::unwatched,
                             120),
                 expected);
    }

    // Pages start at multiples of 60: index 125 belongs to the page at 120. Near an edge of its
    // page a slot also names the page beyond that edge, so that it can be read ahead.
    void neighbours_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("page");
        QTest::addColumn<std::optional<qint64>>("neighbour");

        // Index 10 is near the start of its page, but nothing comes before page 0, so there is no
        // neighbour and no negative start.
        QTest::newRow("first slots of the first page") << qint64(10) << qint64(0) << std::optional<qint64>();
        QTest::newRow("middle of a page") << qint64(30) << qint64(0) << std::optional<qint64>();
        // 48 is the first of the last 12 offsets, 48 to 59, and names the page at 60. The rule
        // knows no total, so whether that page exists is not decided here.
        QTest::newRow("last 12 slots ask the next page") << qint64(48) << qint64(0) << std::optional<qint64>(60);
        QTest::newRow("slot 59") << qint64(59) << qint64(0) << std::optional<qint64>(60);
        QTest::newRow("first slots of a later page ask the previous")
            << qint64(65) << qint64(60) << std::optional<qint64>(0);
        // Index 72 has offset 72 - 60 = 12, which lies in neither margin, whereas offset 5 in the
        // row above still names the previous page.
        QTest::newRow("slot 71 is past the margin") << qint64(72) << qint64(60) << std::optional<qint64>();
        QTest::newRow("slot 125") << qint64(125) << qint64(120) << std::optional<qint64>(60);
    }
    void neighbours()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, page);
        QFETCH(std::optional<qint64>, neighbour);
        QCOMPARE(PageMath::pageStart(index), page);
        QCOMPARE(PageMath::neighbourPage(index), neighbour);
    }

    void pageInPlace_data()
    {
        QTest::addColumn<QList<QString>>("before");
        QTest::addColumn<Page<Item>>("page");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QList<QString>>("after");

        // Stands for an empty slot in the lists below: slotsOf makes it a null pointer and idsOf
        // turns that back into an empty string.
        const QString e;
        QTest::newRow("replace starts over at the total")
            << QList<QString>{QStringLiteral("x"), e} << page(0, 3, {QStringLiteral("a")}) << true
            << QList<QString>{QStringLiteral("a"), e, e};
        QTest::newRow("a later page fills its slots")
            << QList<QString>{QStringLiteral("a"), e, e} << page(1, 3, {QStringLiteral("b"), QStringLiteral("c")})
            << false << QList<QString>{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // The total shrinks from 3 to 2, so c at position 2 is cut off, and z takes the place of
        // a. Position 1 was empty and stays so.
        QTest::newRow("a first page of another total keeps what fits")
            << QList<QString>{QStringLiteral("a"), e, QStringLiteral("c")} << page(0, 2, {QStringLiteral("z")}) << false
            << QList<QString>{QStringLiteral("z"), e};
        // The page starts at 1, so b lands at 1 and c would land at 2, outside a list of length 2.
        // The total sets the length, not the number of items received.
        QTest::newRow("items past the total are dropped")
            << QList<QString>{e, e} << page(1, 2, {QStringLiteral("b"), QStringLiteral("c")}) << false
            << QList<QString>{e, QStringLiteral("b")};
        // A total of -5 is treated as 0. Converted to an unsigned size as it stands, it would ask
        // for an enormous list.
        QTest::newRow("a negative total empties the list")
            << QList<QString>{QStringLiteral("a")} << page(0, -5, {QStringLiteral("b")}) << true << QList<QString>{};
    }
    void pageInPlace()
    {
        QFETCH(QList<QString>, before);
        QFETCH(Page<Item>, page);
        QFETCH(bool, replace);
        QFETCH(QList<QString>, after);
        QCOMPARE(idsOf(GridSlots::withPage(slotsOf(before), page.items, page.startIndex, page.totalCount, replace)),
                 after);
    }

    void refreshRules()
    {
        // Pages read one after another fit together only if they report the same total; 130
        // against 131 means the list changed between the reads.
        QVERIFY(RefreshRules::consistent({page(0, 130, {}), page(60, 130, {})}));
        QVERIFY(!RefreshRules::consistent({page(0, 130, {}), page(60, 131, {})}));
        QCOMPARE(RefreshRules::missingPages({0, 60, 120}, {0, 120}), (std::set<qint64>{60}));

        const auto none = std::nullopt;
        // With no cells shown the first page still counts, so a refresh always has something to
        // read. Below, 59, 60 and 130 fall in the pages at 0, 60 and 120.
        QCOMPARE(RefreshRules::shownPages({}, none), (std::set<qint64>{0}));
        QCOMPARE(RefreshRules::shownPages({59, 60, 130}, none), (std::set<qint64>{0, 60, 120}));
        // The current cell and the rows made ahead lie outside the viewport.
        QCOMPARE(RefreshRules::shownPages({0, 110, 130, 140}, std::pair<qint64, qint64>(125, 150)),
                 (std::set<qint64>{120}));
        // No cell lies within 300 to 330, so the viewport is disregarded and all the cells count.
        // Filtering strictly would leave nothing to refresh.
        QCOMPARE(RefreshRules::shownPages({59, 60}, std::pair<qint64, qint64>(300, 330)), (std::set<qint64>{0, 60}));
        // Old pages are carried over only while the total is unchanged. At 140 instead of 130 a
        // position need no longer hold the same item, so the page at 60 is not carried.
        QCOMPARE(RefreshRules::carriedPages({60}, 130, 130), (std::set<qint64>{60}));
        QCOMPARE(RefreshRules::carriedPages({60}, 130, 140), (std::set<qint64>{}));
    }

    void pagesThatFollowEachOtherAreReadAsOne()
    {
        using Runs = std::vector<std::pair<qint64, qint64>>;
        QCOMPARE(RefreshRules::pageRuns({}), Runs{});
        // Each pair is a start and a number of pages: 0 and 60 join, 120 is absent, so 180 begins
        // a run of three. The outer parentheses keep the commas inside the braces from splitting
        // the macro's arguments.
        QCOMPARE(RefreshRules::pageRuns({0, 60, 180, 240, 300, 420}), (Runs{{0, 2}, {180, 3}, {420, 1}}));

        // A run of three answered with 70 items: each page in its place, the last two short and empty, as they would
        // have come on their own.
        QList<QString> ids;
        for (int n = 0; n < 70; ++n)
            ids.append(QStringLiteral("i%1").arg(180 + n));
        const QList<Page<Item>> pages = RefreshRules::cutPages(page(180, 250, ids), 3);
        QCOMPARE(pages.size(), 3);
        const QList<qint64> starts{pages[0].startIndex, pages[1].startIndex, pages[2].startIndex};
        QCOMPARE(starts, (QList<qint64>{180, 240, 300}));
        const QList<qsizetype> counts{pages[0].items.size(), pages[1].items.size(), pages[2].items.size()};
        QCOMPARE(counts, (QList<qsizetype>{60, 10, 0}));
        QCOMPARE(pages[1].items.first().id, QStringLiteral("i240"));
        QVERIFY(RefreshRules::consistent(pages));
    }

    // Three sources meet in one list of 130: the pages at 0 and 120 are fresh, and the page at 60
    // is carried from the old slots. Each page holds a single item, so the gaps can be checked
    // too.
    void refreshedSlotsCarryMissingPages()
    {
        Slots old = slotsOf(QList<QString>(130));
        old[0] = std::make_shared<const Item>(Item{QStringLiteral("old0")});
        old[65] = std::make_shared<const Item>(Item{QStringLiteral("old65")});
        old[125] = std::make_shared<const Item>(Item{QStringLiteral("old125")});
        const Slots refreshed = RefreshRules::refreshedSlots(
            {page(0, 130, {QStringLiteral("new0")}), page(120, 130, {QStringLiteral("new120")})},
            130,
            {60},
            old);
        QCOMPARE(refreshed.size(), size_t(130));
        QCOMPARE(refreshed[0]->id, QStringLiteral("new0"));
        QCOMPARE(refreshed[65]->id, QStringLiteral("old65"));
        QCOMPARE(refreshed[120]->id, QStringLiteral("new120"));
        // Position 125 belongs to the fresh page at 120, which brought one item only. The old item
        // there must not shine through: old slots fill carried pages, never holes in a fresh one.
        QVERIFY(!refreshed[125]);
    }

    void anEmptySlotCostsAPointer()
    {
        // The client accepts totals up to a million: a list of empty slots that long must stay small.
        QCOMPARE_LE(sizeof(Slot), 2 * sizeof(void *));
        // At 16 bytes a slot, a million slots take exactly the 16,000,000 allowed. The check uses
        // the capacity, so a list that grew step by step and kept spare room would fail.
        const Slots slots = GridSlots::withPage({}, {}, 0, 1'000'000, true);
        QCOMPARE(slots.size(), size_t(1'000'000));
        QVERIFY(slots.capacity() * sizeof(Slot) <= 16'000'000);
    }
};

ZAVELO_TEST_GUILESS_MAIN(GridRulesTest)

} // namespace tst_gridrules

#include "tst_gridrules.moc"
