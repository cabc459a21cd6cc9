// Where focus goes on the television library page: a remembered key checked against what the page shows now, the
// page's default target, the root's requests by the page's state, the one landing on a collection, genre or folder
// page's first item, and the page's focus object following a grid as its pages come in.

#include "screens/library/LibraryFocus.h"
#include "screens/library/tv/TvLibraryScreenFocus.h"
#include "tests/screens/library/support/GridFixture.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_libraryfocus
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;
using ResumePage = LibraryResume::Page;
using Layout = ResumePage::Layout;
using State = GridStates::State;
using Request = ui::ContentFocusRequest;
using Key = std::optional<QString>;
using SlotIDs = QList<std::optional<QString>>;

namespace
{

/// A library page in the browse view: sortable, three views offered, 50 slots with slot 42 read.
ResumePage browsePage()
{
    // The layout is left at its default, which the rows below treat as the one that lists slots: a
    // slot key holds on this page and is refused once the layout is changed to categories.
    ResumePage page;
    page.isGrid = true;
    // A pill's focus key is "view-" followed by one of these titles. "Folders" is left out, so
    // "view-Folders" can stand for a pill that is no longer offered.
    page.pills = {u"Browse"_s, u"Collections"_s, u"Categories"_s};
    page.showsSort = true;
    // Collections and genres are filled in although the browse layout shows neither. That way
    // "collection-c1" is refused on this page because of the layout and not because the id is
    // unknown.
    page.collectionIDs = {u"c1"_s, u"c2"_s};
    page.genreIDs = {u"g1"_s};
    // Fifty empty optionals, for slots 0 to 49. An empty one is a slot that counts towards the
    // size but whose item has not been read, which is different from a slot past the end.
    page.slotItemIDs = SlotIDs(50);
    page.slotItemIDs[42] = u"i42"_s;
    return page;
}

// Takes the page by value, so the caller's page stays as it was and each variant differs from the
// browse page by one change only. The function must not be empty, since calling an empty
// std::function throws.
ResumePage with(ResumePage page, const std::function<void(ResumePage &)> &change)
{
    change(page);
    return page;
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot whose name ends in _data fills the
// table for the slot it is named after. The first tests call the focus rules with plain values.
// The last three drive a real focus object over a grid model and answer its page requests by hand,
// so they also cover the order in which focus, page and request arrive.
class LibraryFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Covers the parsing only. A negative number is still a slot here; whether the page has such a
    // slot is decided by the resume rule, which refuses "grid--1". An empty optional means the key
    // names no slot at all.
    void gridSlot_data()
    {
        // The column types must match exactly what the rows stream in and what the test fetches,
        // so the expected numbers are wrapped in the optional type and not streamed as bare
        // integers.
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<qint64>>("slot");

        using Slot = std::optional<qint64>;
        QTest::newRow("plain") << u"grid-42"_s << Slot(42);
        QTest::newRow("zero") << u"grid-0"_s << Slot(0);
        // The number counts, not its spelling, so different keys can name the same slot:
        // "grid-007" and "grid-7" both give 7.
        QTest::newRow("leading zeros") << u"grid-007"_s << Slot(7);
        QTest::newRow("plus sign") << u"grid-+5"_s << Slot(5);
        // The prefix is "grid-" with its dash, so what remains to be parsed is "-1". The second
        // dash is the sign.
        QTest::newRow("minus sign") << u"grid--1"_s << Slot(-1);
        QTest::newRow("largest") << u"grid-9223372036854775807"_s << Slot(std::numeric_limits<qint64>::max());
        QTest::newRow("smallest") << u"grid--9223372036854775808"_s << Slot(std::numeric_limits<qint64>::min());
        // One more than the largest qint64. Overflow has to give no slot; a wrapped or clamped
        // value would point at a slot the key does not name.
        QTest::newRow("one past 64 bits") << u"grid-9223372036854775808"_s << Slot();
        QTest::newRow("one below 64 bits") << u"grid--9223372036854775809"_s << Slot();
        QTest::newRow("far past 64 bits") << u"grid-123456789012345678901234567890"_s << Slot();
        QTest::newRow("sign alone") << u"grid-+"_s << Slot();
        QTest::newRow("nothing after the prefix") << u"grid-"_s << Slot();
        // One sign at most may come before the digits. Here the plus is taken as the sign and the
        // minus after it is not a digit.
        QTest::newRow("two signs") << u"grid-+-3"_s << Slot();
        QTest::newRow("space before") << u"grid- 3"_s << Slot();
        QTest::newRow("space after") << u"grid-3 "_s << Slot();
        QTest::newRow("hexadecimal") << u"grid-0x10"_s << Slot();
        QTest::newRow("decimal point") << u"grid-1.0"_s << Slot();
        // U+0663 is the Arabic-Indic digit three. Unicode classes it as a decimal digit, so a
        // check built on that class would let it through; the keys accept ASCII digits only.
        QTest::newRow("another digit script") << u"grid-\u0663"_s << Slot();
        QTest::newRow("another prefix") << u"genre-3"_s << Slot();
    }
    void gridSlot()
    {
        QFETCH(QString, key);
        QFETCH(std::optional<qint64>, slot);

        QCOMPARE(LibraryFocus::gridSlot(key), slot);
    }

    // The last column says whether the remembered key still holds. The page column is the page as
    // it is now, so each row sets an old key against a present state.
    void resumeTarget_data()
    {
        QTest::addColumn<QString>("lastFocus");
        QTest::addColumn<Key>("lastItemID");
        QTest::addColumn<ResumePage>("page");
        QTest::addColumn<bool>("kept");

        const ResumePage browse = browsePage();
        const ResumePage unsorted = with(browse, [](ResumePage &page) {
            page.showsSort = false;
        });
        // Only isGrid changes. The pills and the sort flag stay, which is why the controls and
        // pill keys hold on this page while a genre key does not.
        const ResumePage loading = with(browse, [](ResumePage &page) {
            page.isGrid = false;
        });
        const ResumePage collections = with(browse, [](ResumePage &page) {
            page.layout = Layout::collections;
        });
        // The 50 slots are still in the page, so when "grid-3" is refused here the layout is the
        // reason and not a missing slot.
        const ResumePage categories = with(browse, [](ResumePage &page) {
            page.layout = Layout::categories;
        });
        const ResumePage moved = with(browse, [](ResumePage &page) {
            page.slotItemIDs[42] = u"i7"_s;
        });
        // Resetting the optional keeps the list at 50 entries: slot 42 is still in range, but what
        // it holds is unknown.
        const ResumePage unread = with(browse, [](ResumePage &page) {
            page.slotItemIDs[42].reset();
        });

        QTest::newRow("controls while sorting applies") << u"controls"_s << Key() << browse << true;
        QTest::newRow("controls once sorting no longer applies") << u"controls"_s << Key() << unsorted << false;
        QTest::newRow("controls while the page loads") << u"controls"_s << Key() << loading << true;
        QTest::newRow("an offered pill") << u"view-Categories"_s << Key() << loading << true;
        QTest::newRow("a pill no longer offered") << u"view-Folders"_s << Key() << browse << false;
        QTest::newRow("a collection in the collections view") << u"collection-c2"_s << Key() << collections << true;
        QTest::newRow("a collection gone from the list") << u"collection-c9"_s << Key() << collections << false;
        QTest::newRow("a collection after switching to browse") << u"collection-c1"_s << Key() << browse << false;
        QTest::newRow("a genre in the categories view") << u"genre-g1"_s << Key() << categories << true;
        QTest::newRow("a genre after switching to browse") << u"genre-g1"_s << Key() << browse << false;
        QTest::newRow("a genre while the page loads") << u"genre-g1"_s << Key() << loading << false;
        // With an item remembered, the slot number alone is not enough: slot 42 must hold "i42"
        // now. Another item there or an unread slot both refuse the key, because neither shows
        // that focus would return to the same item.
        QTest::newRow("slot 42 holding the remembered item") << u"grid-42"_s << Key(u"i42"_s) << browse << true;
        QTest::newRow("slot 42 holding another item") << u"grid-42"_s << Key(u"i42"_s) << moved << false;
        QTest::newRow("slot 42 not read") << u"grid-42"_s << Key(u"i42"_s) << unread << false;
        // Without a remembered item only the range is checked, so slot 3 is kept although its item
        // has not been read.
        QTest::newRow("a slot remembered without its item") << u"grid-3"_s << Key() << browse << true;
        QTest::newRow("a slot in the categories view") << u"grid-3"_s << Key() << categories << false;
        // With 50 slots the valid numbers run from 0 to 49. This row and the next stand on either
        // side of that limit.
        QTest::newRow("the last slot") << u"grid-49"_s << Key() << browse << true;
        QTest::newRow("past the last slot") << u"grid-50"_s << Key() << browse << false;
        // The key comes back as it was spelled, "grid-+5" and not "grid-5", since the test expects
        // the remembered string itself.
        QTest::newRow("plus sign") << u"grid-+5"_s << Key() << browse << true;
        QTest::newRow("negative slot") << u"grid--1"_s << Key() << browse << false;
        // This number is 2^64 + 42. Cut down to 64 bits it would become 42, a slot that exists on
        // this page, so an unchecked overflow would restore focus to the wrong place.
        QTest::newRow("a slot past 64 bits") << u"grid-18446744073709551658"_s << Key() << browse << false;
        QTest::newRow("show all is not restored") << u"showAll"_s << Key() << browse << false;
        QTest::newRow("the notice is not restored") << u"notice"_s << Key() << browse << false;
    }
    void resumeTarget()
    {
        QFETCH(QString, lastFocus);
        QFETCH(Key, lastItemID);
        QFETCH(ResumePage, page);
        QFETCH(bool, kept);

        // The rule has two answers only: the remembered key unchanged, or nothing. It does not
        // offer a nearby key as a replacement.
        QCOMPARE(LibraryResume::target(lastFocus, lastItemID, page), kept ? Key(lastFocus) : Key());
    }

    void defaultTarget_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<LibraryView>("view");
        QTest::addColumn<Key>("firstCollection");
        QTest::addColumn<Key>("firstGenre");
        QTest::addColumn<qint64>("slots");
        QTest::addColumn<Key>("target");

        // Most rows pass both a collection and a genre along with five slots, so the view has to
        // choose between targets that are all available.
        const Key collection(u"c1"_s);
        const Key genre(u"g1"_s);
        QTest::newRow("library browse") << true << LibraryView::browse << collection << genre << 5LL
                                        << Key(u"grid-0"_s);
        // No slots means no target, even though a collection and a genre are at hand. The rule
        // does not fall back to something the view does not show.
        QTest::newRow("library browse without slots")
            << true << LibraryView::browse << collection << genre << 0LL << Key();
        QTest::newRow("library folders") << true << LibraryView::folders << collection << genre << 5LL
                                         << Key(u"grid-0"_s);
        QTest::newRow("library collections")
            << true << LibraryView::collections << collection << genre << 5LL << Key(u"collection-c1"_s);
        // The same holds here: five slots and a genre are given, but the collections view without
        // a collection has no target.
        QTest::newRow("library collections without any")
            << true << LibraryView::collections << Key() << genre << 5LL << Key();
        QTest::newRow("library categories")
            << true << LibraryView::categories << collection << genre << 5LL << Key(u"genre-g1"_s);
        QTest::newRow("library categories without any")
            << true << LibraryView::categories << collection << Key() << 5LL << Key();
        // A child grid keeps its library's saved view, which says nothing of what it lists.
        QTest::newRow("a collection in a library's categories view")
            << false << LibraryView::categories << collection << genre << 5LL << Key(u"grid-0"_s);
        QTest::newRow("an empty folder") << false << LibraryView::browse << Key() << Key() << 0LL << Key();
    }
    void defaultTarget()
    {
        QFETCH(bool, library);
        QFETCH(LibraryView, view);
        QFETCH(Key, firstCollection);
        QFETCH(Key, firstGenre);
        QFETCH(qint64, slots);
        QFETCH(Key, target);

        QCOMPARE(LibraryFocus::defaultTarget({library, view, firstCollection, firstGenre, slots}), target);
    }

    // The outcome's three values are read as follows: whether focus moves, the key it moves to,
    // and whether the request is finished. A default outcome therefore leaves both focus and
    // request alone.
    void applyRequest_data()
    {
        QTest::addColumn<std::optional<Request>>("request");
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("offersShowAll");
        QTest::addColumn<Key>("resumeTarget");
        QTest::addColumn<LibraryFocus::Outcome>("outcome");

        using Outcome = LibraryFocus::Outcome;
        using Asked = std::optional<Request>;
        // Passed along with the First rows too, where the expected keys differ from it. A First
        // request must ignore a remembered place even when one is available.
        const Key resume(u"grid-42"_s);
        QTest::newRow("none does nothing") << Asked() << State::grid << false << resume << Outcome{};
        // The request is not finished, so it stays pending and can be applied again when the
        // page's state changes.
        QTest::newRow("first while loading waits")
            << Asked(Request::First) << State::loading << false << resume << Outcome{};
        QTest::newRow("first on the grid: the default target")
            << Asked(Request::First) << State::grid << false << resume << Outcome{true, u"grid-0"_s, true};
        // The test passes "grid-0" as default target in this state as well. An empty page has no
        // such cell, so the state must be looked at before the default target is used.
        QTest::newRow("first on an empty page: the browse pill")
            << Asked(Request::First) << State::empty << false << resume << Outcome{true, u"view-Browse"_s, true};
        QTest::newRow("first on an empty filtered page: show all")
            << Asked(Request::First) << State::empty << true << resume << Outcome{true, u"showAll"_s, true};
        QTest::newRow("first while unreachable: the notice")
            << Asked(Request::First) << State::unreachable << false << resume << Outcome{true, u"notice"_s, true};
        QTest::newRow("resume to a remembered key that holds")
            << Asked(Request::Resume) << State::grid << false << resume << Outcome{true, resume, true};
        // Unlike First, Resume is finished at once when there is nothing to restore. If it waited,
        // it could pull focus away later, when the page has loaded and the viewer has moved on.
        QTest::newRow("resume while loading does not wait")
            << Asked(Request::Resume) << State::loading << false << Key() << Outcome{false, Key(), true};
        QTest::newRow("resume with nothing to restore leaves focus")
            << Asked(Request::Resume) << State::grid << false << Key() << Outcome{false, Key(), true};
    }
    void applyRequest()
    {
        QFETCH(std::optional<Request>, request);
        QFETCH(State, state);
        QFETCH(bool, offersShowAll);
        QFETCH(Key, resumeTarget);
        QFETCH(LibraryFocus::Outcome, outcome);

        QCOMPARE(LibraryFocus::applyRequest(request, {state, offersShowAll, u"grid-0"_s, resumeTarget}), outcome);
    }

    // The landed column is the flag's value after the first call. A row can set the flag without
    // moving focus, which uses up the one landing.
    void landOnGrid_data()
    {
        QTest::addColumn<bool>("library");
        QTest::addColumn<State>("state");
        QTest::addColumn<Key>("focused");
        QTest::addColumn<Key>("lands");
        QTest::addColumn<bool>("landed");

        // While the page loads or is empty the flag must stay false, or the first item that
        // arrives later would not get the focus.
        QTest::newRow("loading waits") << false << State::loading << Key() << Key() << false;
        QTest::newRow("empty waits") << false << State::empty << Key() << Key() << false;
        QTest::newRow("focus nowhere") << false << State::grid << Key() << Key(u"grid-0"_s) << true;
        QTest::newRow("focus on the controls")
            << false << State::grid << Key(u"controls"_s) << Key(u"grid-0"_s) << true;
        QTest::newRow("focus on a pill") << false << State::grid << Key(u"view-Browse"_s) << Key(u"grid-0"_s) << true;
        // Focus already on a cell is left where it is, and the landing counts as done. The notice
        // in the next row is treated the same way, while the controls and the pills give focus up.
        QTest::newRow("focus already in the grid") << false << State::grid << Key(u"grid-3"_s) << Key() << true;
        QTest::newRow("focus on the notice") << false << State::grid << Key(u"notice"_s) << Key() << true;
        QTest::newRow("a library page stays") << true << State::grid << Key(u"controls"_s) << Key() << true;
    }
    void landOnGrid()
    {
        QFETCH(bool, library);
        QFETCH(State, state);
        QFETCH(Key, focused);
        QFETCH(Key, lands);
        QFETCH(bool, landed);

        // The flag is passed in and changed by the call, so the same variable has to go into both
        // calls. In the loading and empty rows the second call returns nothing because the state
        // has not changed; in the others the flag stops it.
        bool once = false;
        QCOMPARE(LibraryFocus::landOnGrid(once, state, library, u"grid-0"_s, focused), lands);
        QCOMPARE(once, landed);
        // Once landed, never again.
        QCOMPARE(LibraryFocus::landOnGrid(once, state, library, u"grid-0"_s, focused), Key());
    }

    // The heading lists the stops from top to bottom, and the entry is the cell a step down from
    // the last stop goes to. An empty result means the step finds no target.
    void step_data()
    {
        QTest::addColumn<QStringList>("heading");
        QTest::addColumn<Key>("entry");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<Key>("down");
        QTest::addColumn<Key>("up");

        const QStringList full{u"controls"_s, u"view-Browse"_s, u"notice"_s};
        const Key grid(u"grid-0"_s);
        QTest::newRow("controls") << full << grid << u"controls"_s << Key(u"view-Browse"_s) << Key();
        QTest::newRow("pill") << full << grid << u"view-Browse"_s << Key(u"notice"_s) << Key(u"controls"_s);
        QTest::newRow("failure notice into the grid") << full << grid << u"notice"_s << grid << Key(u"view-Browse"_s);
        // A key that is not in the heading counts as lying below it. Down has no answer for it,
        // and up goes to the heading's last stop, here the notice.
        QTest::newRow("the grid's top back to the heading's last")
            << full << grid << u"grid-3"_s << Key() << Key(u"notice"_s);
        QTest::newRow("pill straight into the grid")
            << QStringList{u"controls"_s, u"view-Browse"_s} << grid << u"view-Browse"_s << grid << Key(u"controls"_s);
        // Without an entry, down from the last stop gives nothing, and up from the only stop gives
        // nothing either.
        QTest::newRow("nothing to go into")
            << QStringList{u"view-Browse"_s} << Key() << u"view-Browse"_s << Key() << Key();
        QTest::newRow("a page without a heading") << QStringList() << grid << u"grid-0"_s << Key() << Key();
        QTest::newRow("focus nowhere goes up to the heading")
            << QStringList{u"controls"_s} << grid << QString() << Key() << Key(u"controls"_s);
    }
    void step()
    {
        QFETCH(QStringList, heading);
        QFETCH(Key, entry);
        QFETCH(QString, focused);
        QFETCH(Key, down);
        QFETCH(Key, up);

        QCOMPARE(LibraryFocus::step(heading, entry, focused, true), down);
        QCOMPARE(LibraryFocus::step(heading, entry, focused, false), up);
    }

    // The page's focus object over a collection grid whose first page the library answers.
    void aChildPageLandsOnItsFirstItemOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("holdsFocus");
        QTest::addColumn<QString>("after");

        QTest::newRow("from the controls") << u"controls"_s << true << u"grid-0"_s;
        QTest::newRow("from nowhere in the page") << QString() << true << u"grid-0"_s;
        QTest::newRow("inside the grid already") << u"grid-2"_s << true << u"grid-2"_s;
        QTest::newRow("focus gone from the page stays gone") << QString() << false << QString();
    }
    void aChildPageLandsOnItsFirstItemOnce()
    {
        QFETCH(QString, before);
        QFETCH(bool, holdsFocus);
        QFETCH(QString, after);

        // Declared before the focus object and therefore destroyed after it, so the model pointer
        // handed over below stays valid for as long as the focus object lives.
        GridFixture grid(GridSource::collection(u"C"_s));
        TvLibraryScreenFocus focus;
        focus.setGrid(grid.model.get());
        focus.setHoldsFocus(holdsFocus);
        focus.shown();
        focus.setFocused(before);
        // Started only after focus is in place, so the landing is caused by the page's arrival.
        // The checks follow the answer directly with no event loop in between, so the change must
        // reach the focus object within that call.
        grid.started = grid.model->start();
        grid.library->page(u"collection C 0"_s).give(itemsPage(0, 10));
        QCOMPARE(grid.model->visibleState(), State::grid);
        QCOMPARE(focus.focused(), after);

        // A refresh that empties and refills the grid does not land again.
        focus.setFocused(u"controls"_s);
        // The retry asks for the first page again under the same name, so it has to be answered a
        // second time before the grid is filled.
        std::ignore = grid.model->retry();
        grid.library->page(u"collection C 0"_s).give(itemsPage(0, 10));
        QCOMPARE(focus.focused(), u"controls"_s);
    }

    void aFirstRequestWaitsForThePage()
    {
        GridFixture grid(GridSource::collection(u"C"_s));
        TvLibraryScreenFocus focus;
        focus.setGrid(grid.model.get());
        // Set before the page is shown and before the grid has started, so the request has to
        // survive both. It is held as a QVariant, and an invalid one means that no request is
        // pending.
        focus.setRequest(QVariant::fromValue(Request::First));
        focus.shown();
        QCOMPARE(focus.request(), QVariant::fromValue(Request::First));
        QCOMPARE(focus.focused(), QString());

        // A total of zero gives the empty state and not a grid. The request is then applied
        // without being set again, and goes to the browse pill.
        grid.startWith(0, u"collection C 0"_s);
        QCOMPARE(grid.model->visibleState(), State::empty);
        QCOMPARE(focus.focused(), u"view-Browse"_s);
        QVERIFY(!focus.request().isValid());
    }

    void leavingASlotRemembersItsItem()
    {
        GridFixture grid(GridSource::collection(u"C"_s));
        TvLibraryScreenFocus focus;
        focus.setGrid(grid.model.get());
        focus.shown();
        // The first page brings 60 of the 70 items, so slot 42 is read while slot 65 exists
        // without an item.
        grid.startWith(70, u"collection C 0"_s);

        // The order matters: slot 42 comes first and leaves "i42" behind, so the unread slot 65
        // must clear that id and not keep it next to the new key.
        for (const auto &[key, item] : {std::pair(u"grid-42"_s, Key(u"i42"_s)),
                                        std::pair(u"grid-65"_s, Key()),
                                        std::pair(u"controls"_s, Key())}) {
            focus.setFocused(key);
            // Clearing the focus is what stands for leaving. The key and its item are checked only
            // after this step.
            focus.setFocused({});
            QCOMPARE(focus.lastFocus(), Key(key));
            QCOMPARE(focus.lastItemID(), item);
        }

        // Back to slot 42 while it still holds its item; not once another item took its place.
        focus.setFocused(u"grid-42"_s);
        focus.setFocused({});
        focus.setRequest(QVariant::fromValue(Request::Resume));
        QCOMPARE(focus.focused(), u"grid-42"_s);
        QVERIFY(!focus.request().isValid());

        // Leaves slot 42 again before the new sort, so the remembered pair is "grid-42" with "i42"
        // when the items change places.
        focus.setFocused({});
        std::ignore = grid.model->chooseSort(LibrarySort::dateAdded);
        Page<Item> resorted = itemsPage(0, 70);
        // Reverses the 60 items of the first page, so slot 42 now holds item 59 - 42 = 17. The
        // check on the model below confirms this before the resume is tried.
        std::reverse(resorted.items.begin(), resorted.items.end());
        grid.library->page(u"collection C 0"_s).give(resorted);
        QCOMPARE(grid.model->item(42)->id, u"i17"_s);
        focus.setRequest(QVariant::fromValue(Request::Resume));
        // Slot 42 exists and is read, but it holds "i17", so focus stays nowhere. The request is
        // used up all the same and cannot act later.
        QCOMPARE(focus.focused(), QString());
        QVERIFY(!focus.request().isValid());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc code has
// to be included here, after the class, for the meta object to be linked in.
ZAVELO_TEST_GUILESS_MAIN(LibraryFocusTest)

} // namespace tst_libraryfocus

#include "tst_libraryfocus.moc"
