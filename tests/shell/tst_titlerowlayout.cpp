// The title row's slots for what the window shows, and the in-place edit steps from one slot list to another.

#include "shell/TitleRowChanges.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_titlerowlayout
{

using namespace zavelo;
using namespace zavelo::TitleRow;

namespace
{

const Slot sidebar = Slot::of(Slot::Kind::sidebar);
const Slot separator = Slot::of(Slot::Kind::sidebarSeparator);
const Slot back = Slot::of(Slot::Kind::back);
const Slot flexible = Slot::of(Slot::Kind::flexibleSpace);
const Slot space = Slot::of(Slot::Kind::space);
// Trailing slots differ by their Trailing value as well as by being trailing: library and liveSort
// count as two different slots, so going from one to the other takes a removal and an insertion.
const Slot library = Slot::trailingOf(Trailing::libraryControls);
const Slot liveSort = Slot::trailingOf(Trailing::liveTVSort);
const Slot edit = Slot::trailingOf(Trailing::edit);
const Slot account = Slot::trailingOf(Trailing::account);

// Sets only the four fields that vary from case to case. playerUp and sheetUp keep their defaults,
// and a case that needs one sets it on the returned value.
State state(bool sidebarAvailable, bool sidebarHidden, qint64 depth, QList<Trailing> trailing = {})
{
    State result;
    result.sidebarAvailable = sidebarAvailable;
    result.sidebarHidden = sidebarHidden;
    result.depth = depth;
    result.trailing = std::move(trailing);
    return result;
}

// Replays the steps in order. Each index refers to the list as the earlier steps left it, not to
// the original: {edit, account} with removeAt(1) becomes {edit}, and insert(account, 0) then gives
// {account, edit}. The list is taken by value, so the caller's stays as it was.
QList<Slot> apply(QList<Slot> list, const QList<Change> &steps)
{
    for (const auto &step : steps) {
        if (step.kind == Change::Kind::remove)
            list.removeAt(step.index);
        else
            list.insert(step.index, step.slot);
    }
    return list;
}

} // namespace

class TitleRowLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFollowsTheState_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<QList<Slot>>("slots");
        QTest::addColumn<bool>("enabled");

        // Without the player this state would give sidebar, separator, back and account slots, so
        // the empty list shows that playerUp overrides the other fields.
        auto player = state(true, false, 3, {Trailing::account});
        player.playerUp = true;
        QTest::newRow("player up: nothing, all disabled") << player << QList<Slot>{} << false;
        // Hiding the sidebar drops the separator but keeps the toggle. Both enabled flags are true
        // although depth 0 gives no back slot: they tell whether something covers the row, not
        // whether a slot is there.
        QTest::newRow("sidebar hidden at the root") << state(true, true, 0) << QList<Slot>{sidebar} << true;
        // The kinds go in out of order and with edit twice. They come out once each as library,
        // liveSort, edit, account, after one flexible space, with a fixed space between edit and
        // account.
        QTest::newRow("fullest row, kinds sorted and distinct")
            << state(
                   true,
                   false,
                   2,
                   {Trailing::account, Trailing::edit, Trailing::liveTVSort, Trailing::edit, Trailing::libraryControls})
            << QList<Slot>{sidebar, separator, back, flexible, library, liveSort, edit, space, account} << true;
        QTest::newRow("no fixed space unless edit precedes account")
            << state(true, true, 0, {Trailing::libraryControls, Trailing::account})
            << QList<Slot>{sidebar, flexible, library, account} << true;
        // Depth 1 is enough for a back slot. With no trailing kinds there is no flexible space
        // either.
        QTest::newRow("signed out with a step to go back") << state(false, false, 1) << QList<Slot>{back} << true;
        auto sheet = state(true, false, 1, {Trailing::edit});
        sheet.sheetUp = true;
        QTest::newRow("a sheet keeps the slots and disables them")
            << sheet << QList<Slot>{sidebar, separator, back, flexible, edit} << false;
    }
    // One expected value serves both flags, because back and the trailing controls are enabled and
    // disabled together in these cases.
    void layoutFollowsTheState()
    {
        QFETCH(State, state);
        QFETCH(QList<Slot>, slots);
        QFETCH(bool, enabled);
        const auto result = layout(state);
        QCOMPARE(result.slots, slots);
        QCOMPARE(result.backEnabled, enabled);
        QCOMPARE(result.trailingEnabled, enabled);
    }

    void stateDepthComesFromWhatIsShown_data()
    {
        QTest::addColumn<WindowChromeState>("chrome");
        QTest::addColumn<qint64>("depth");
        QTest::addColumn<bool>("sheetUp");

        // Both path counts are set, to different values, so that a depth of 2 can only come from
        // the selected path and not from the offline one.
        WindowChromeState signedIn;
        signedIn.signedIn = true;
        signedIn.selectedPathCount = 2;
        signedIn.offlinePathCount = 5;
        QTest::newRow("signed in: the selected path") << signedIn << qint64(2) << false;
        // The offline path wins over signInBack, which alone would give a depth of 1. The offline
        // account sheet counts as a sheet.
        WindowChromeState offline;
        offline.offlinePathCount = 3;
        offline.signInBack = true;
        offline.offlineAccountShown = true;
        QTest::newRow("offline downloads: its path") << offline << qint64(3) << true;
        WindowChromeState signInBack;
        signInBack.signInBack = true;
        QTest::newRow("sign-in step with a way back") << signInBack << qint64(1) << false;
        // Open help counts as a sheet even at depth 0, where there is nothing to go back to.
        WindowChromeState welcome;
        welcome.signInHelpShown = true;
        QTest::newRow("welcome with help open") << welcome << qint64(0) << true;
    }
    void stateDepthComesFromWhatIsShown()
    {
        QFETCH(WindowChromeState, chrome);
        QFETCH(qint64, depth);
        QFETCH(bool, sheetUp);
        // The second argument must arrive as sidebarHidden, whatever the chrome holds. Whether a
        // sidebar is available is taken from signedIn alone.
        const auto result = State::from(chrome, true, {Trailing::edit});
        QCOMPARE(result.depth, depth);
        QCOMPARE(result.sheetUp, sheetUp);
        QCOMPARE(result.sidebarAvailable, chrome.signedIn);
        QVERIFY(result.sidebarHidden);
    }

    // The full row is sidebar, separator, back, flexible, account. The first two go, the rest keep
    // their order, and the back flag is carried over.
    void withoutSidebarDropsOnlyTheSidebarSlots()
    {
        const auto full = layout(state(true, false, 1, {Trailing::account}));
        const auto stripped = full.withoutSidebar();
        QCOMPARE(stripped.slots, (QList<Slot>{back, flexible, account}));
        QCOMPARE(stripped.backEnabled, full.backEnabled);
    }

    // The expected steps are exact, order included: removals come first, from the highest index
    // down, so that none shifts an index still to be removed. Insertions follow from the lowest
    // index up, each at its place in the final list.
    void changesEditInPlace_data()
    {
        QTest::addColumn<QList<Slot>>("from");
        QTest::addColumn<QList<Slot>>("to");
        QTest::addColumn<QList<Change>>("steps");

        QTest::newRow("equal lists") << QList<Slot>{sidebar, back} << QList<Slot>{sidebar, back} << QList<Change>{};
        QTest::newRow("separator goes") << QList<Slot>{sidebar, separator, back} << QList<Slot>{sidebar, back}
                                        << QList<Change>{Change::removeAt(1)};
        QTest::newRow("sidebar comes back")
            << QList<Slot>{back, flexible, edit} << QList<Slot>{sidebar, separator, back, flexible, edit}
            << QList<Change>{Change::insert(sidebar, 0), Change::insert(separator, 1)};
        // Of the two slots edit stays put and account is taken out at 1 and put in at 0, so one
        // control keeps its place through the move.
        QTest::newRow("a move is a removal and an insertion")
            << QList<Slot>{edit, account} << QList<Slot>{account, edit}
            << QList<Change>{Change::removeAt(1), Change::insert(account, 0)};
        QTest::newRow("to nothing: from the last index down")
            << QList<Slot>{sidebar, back, flexible} << QList<Slot>{}
            << QList<Change>{Change::removeAt(2), Change::removeAt(1), Change::removeAt(0)};
        QTest::newRow("trailing kinds are told apart")
            << QList<Slot>{flexible, library} << QList<Slot>{flexible, liveSort}
            << QList<Change>{Change::removeAt(1), Change::insert(liveSort, 1)};
    }
    // Compares the steps themselves and then their effect, so a wrong expectation in a row cannot
    // pass just because the two step lists agree.
    void changesEditInPlace()
    {
        QFETCH(QList<Slot>, from);
        QFETCH(QList<Slot>, to);
        QFETCH(QList<Change>, steps);
        const auto result = changes(from, to);
        QCOMPARE(result, steps);
        QCOMPARE(apply(from, result), to);
    }

    // Tries all 25 ordered pairs of the five layouts, each with itself included. Only the final
    // list is checked here, so any valid sequence of steps passes.
    void changesReachEveryLayoutFromEveryOther()
    {
        // The lists range from empty and {sidebar} to {sidebar, separator, back, flexible, edit,
        // space, account}, so the pairs cover growing, shrinking and changes in the middle.
        const QList<QList<Slot>> layouts{
            {},
            layout(state(true, true, 0)).slots,
            layout(state(true, false, 2, {Trailing::account, Trailing::edit})).slots,
            layout(state(false, false, 1, {Trailing::libraryControls, Trailing::account})).slots,
            layout(state(true, false, 0, {Trailing::liveTVSort, Trailing::edit, Trailing::libraryControls})).slots,
        };
        for (const auto &from : layouts) {
            for (const auto &to : layouts)
                QCOMPARE(apply(from, changes(from, to)), to);
        }
    }
};

ZAVELO_TEST_GUILESS_MAIN(TitleRowLayoutTest)

} // namespace tst_titlerowlayout

#include "tst_titlerowlayout.moc"
