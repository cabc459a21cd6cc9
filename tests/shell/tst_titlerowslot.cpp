// The title-row table: which page's entry a stack keeps, when observers hear of a change, and what survives a
// change of phase.

#include "shell/TitleRowSlot.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_titlerowslot
{

using namespace zavelo;
using namespace zavelo::TitleRow;

namespace
{

const Stack home = Stack::tab(Destination::home());
const Stack downloads = Stack::tab(Destination::downloads());

// Builds an account item that has only a name and, where a case needs one, an action. The field
// between them stays empty.
TitleAccount account(const QString &name, std::function<void()> open = {})
{
    return {name, std::nullopt, std::move(open)};
}

} // namespace

class TitleRowSlotTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is a second registration, made over a first one with "Ada" and the title "Home" by
    // a fixed owner. The notice count is for the second alone.
    void registerNotifiesOnlyForAChangedEntry_data()
    {
        QTest::addColumn<bool>("sameOwner");
        QTest::addColumn<QList<TitleItem>>("items");
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<int>("notices");

        const QList<TitleItem> first{account(QStringLiteral("Ada"))};
        QTest::newRow("same owner, items and title") << true << first << std::optional(QStringLiteral("Home")) << 0;
        // The action takes no part in the comparison, since two std::function objects cannot be
        // compared. A page may therefore publish a new lambda each time without causing a notice.
        QTest::newRow("account differing only in its action")
            << true << QList<TitleItem>{account(QStringLiteral("Ada"), [] {})} << std::optional(QStringLiteral("Home"))
            << 0;
        // The owner is part of the entry: a change of page is announced even if the row would look
        // the same.
        QTest::newRow("another owner with the same items")
            << false << first << std::optional(QStringLiteral("Home")) << 1;
        QTest::newRow("title gone") << true << first << std::optional<QString>() << 1;
        QTest::newRow("another name") << true << QList<TitleItem>{account(QStringLiteral("Bo"))}
                                      << std::optional(QStringLiteral("Home")) << 1;
    }
    void registerNotifiesOnlyForAChangedEntry()
    {
        QFETCH(bool, sameOwner);
        QFETCH(QList<TitleItem>, items);
        QFETCH(std::optional<QString>, title);
        QFETCH(int, notices);

        TitleRowSlot slot;
        const auto owner = QUuid::createUuid();
        slot.registerEntry(home, owner, {account(QStringLiteral("Ada"))}, QStringLiteral("Home"));
        // Made after the first registration, so that its notice is not counted.
        QSignalSpy changed(&slot, &TitleRowSlot::entriesChanged);
        slot.registerEntry(home, sameOwner ? owner : QUuid::createUuid(), items, title);
        QCOMPARE(changed.size(), notices);
        QCOMPARE(slot.title(home), title);
    }

    // Items are compared by the state behind them and by what they show. If a visible change left
    // two items equal, registering the new one would not notify and the row would keep its old
    // look.
    void editItemChangesWithItsMode()
    {
        QObject state;
        const TitleEdit before{&state, false, {}};
        const TitleEdit after{&state, true, {}};
        QVERIFY(!(TitleItem(before) == TitleItem(after)));
        QCOMPARE(TitleItemLook::of(before).label, QStringLiteral("Edit"));
        QCOMPARE(TitleItemLook::of(after).label, QStringLiteral("Done"));
        QCOMPARE(TitleItemLook::of(after).title, std::optional(QStringLiteral("Done")));
        QCOMPARE(TitleItemLook::of(after).tooltip, std::nullopt);

        // Same mode, but another state object: the items differ, because the control would act on
        // something else.
        QObject other;
        QVERIFY(!(TitleItem(TitleEdit{&other, false, {}}) == TitleItem(before)));
        QObject grid;
        // The second field chooses the wording: true gives "Sort and Filter", false "Sort and
        // Layout".
        QCOMPARE(TitleItemLook::of(TitleLibraryControls{&grid, true}).label, QStringLiteral("Sort and Filter"));
        QCOMPARE(TitleItemLook::of(TitleLibraryControls{&grid, false}).tooltip,
                 std::optional(QStringLiteral("Sort and Layout")));

        // A changed sort or filter is part of the item, so that the title row hears of it.
        const TitleLibraryControls plain{&grid, true, false, QStringLiteral("Title, Ascending, All"), {}};
        // Differs from plain in the active flag and in the value text. Both must also reach the
        // look, which is what a control draws from.
        const TitleLibraryControls changed{&grid, true, true, QStringLiteral("Title, Ascending, Unwatched"), {}};
        QVERIFY(!(TitleItem(plain) == TitleItem(changed)));
        QVERIFY(TitleItemLook::of(changed).active);
        QCOMPARE(TitleItemLook::of(changed).value, QStringLiteral("Title, Ascending, Unwatched"));
    }

    // Removal needs both the stack and the owner to match. Anything else leaves the table as it is
    // and sends no notice.
    void onlyTheOwnerRemovesItsEntry()
    {
        TitleRowSlot slot;
        const auto pageA = QUuid::createUuid();
        const auto pageB = QUuid::createUuid();
        QSignalSpy changed(&slot, &TitleRowSlot::entriesChanged);

        // B is pushed over A: B takes the entry, and A leaving afterwards leaves it alone.
        slot.registerEntry(home, pageA, {}, QStringLiteral("Home"));
        slot.registerEntry(home, pageB, {}, QStringLiteral("Show"));
        slot.unregister(home, pageA);
        QCOMPARE(slot.title(home), std::optional(QStringLiteral("Show")));
        // pageB owns the entry of home, not one of downloads, so nothing happens. The count of 2
        // comes from the two registrations; neither unregister call so far has added to it.
        slot.unregister(downloads, pageB);
        QCOMPARE(changed.size(), 2);

        slot.unregister(home, pageB);
        QCOMPARE(changed.size(), 3);
        QVERIFY(slot.isEmpty());
    }

    // A missing stack is a valid argument and reads as no items and no title. A kind that the
    // entry does not hold gives no item.
    void readsWithoutAStackOrItemAreEmpty()
    {
        TitleRowSlot slot;
        QObject grid;
        slot.registerEntry(
            home,
            QUuid::createUuid(),
            {TitleLibraryControls{&grid, false}, account(QStringLiteral("Ada")), account(QStringLiteral("Bo"))},
            std::nullopt);
        QVERIFY(slot.items(std::nullopt).isEmpty());
        QCOMPARE(slot.title(std::nullopt), std::nullopt);
        QVERIFY(!slot.item(Trailing::account, std::nullopt));
        QVERIFY(!slot.item(Trailing::edit, home));
        // The table keeps both accounts as published. Repeated kinds are not merged here.
        QCOMPARE(slot.items(home).size(), 3);
        // The first item of a kind is the one a control shows.
        const auto first = slot.item(Trailing::account, home);
        QVERIFY(first);
        QCOMPARE(std::get<TitleAccount>(*first).name, QStringLiteral("Ada"));
    }

    // The kept column counts how many of three entries remain. Each row expects a single notice,
    // also the last one, where three entries go at once: a prune notifies once for the whole pass.
    void phaseChangesPruneTheEntries_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("notices");
        QTest::newRow("to ready: the tab stacks stay") << true << false << 2 << 1;
        QTest::newRow("to offline downloads: only its own stays") << false << true << 1 << 1;
        QTest::newRow("to signed out: none stays") << false << false << 0 << 1;
    }
    void phaseChangesPruneTheEntries()
    {
        QFETCH(bool, online);
        QFETCH(bool, offline);
        QFETCH(int, kept);
        QFETCH(int, notices);

        TitleRowSlot slot;
        slot.registerEntry(home, QUuid::createUuid(), {}, QStringLiteral("Home"));
        slot.registerEntry(downloads, QUuid::createUuid(), {}, QStringLiteral("Downloads"));
        slot.registerEntry(Stack::offlineDownloads(), QUuid::createUuid(), {}, QStringLiteral("Offline"));
        QSignalSpy changed(&slot, &TitleRowSlot::entriesChanged);
        // No set of tabs is given, so while online each of the two tab stacks is kept, whatever
        // its destination.
        const auto keep = [&](const Stack &stack) {
            return stack.isKept(online, offline, std::nullopt);
        };
        slot.prune(keep);
        QCOMPARE(changed.size(), notices);
        // Each title that is still there adds 1. All three entries were registered with a title,
        // so a missing title means a removed entry.
        QCOMPARE(int(slot.title(home).has_value()) + int(slot.title(downloads).has_value())
                     + int(slot.title(Stack::offlineDownloads()).has_value()),
                 kept);
        // A prune that removes nothing writes nothing.
        slot.prune(keep);
        QCOMPARE(changed.size(), notices);
    }

    // With a set of tabs, being online is not enough: the destination must be in the set.
    // Libraries are told apart by their name, so "films" is kept and "shows" is not.
    void theTabRootKeepsOnlyItsOwnTabs()
    {
        const QSet<Destination> tabs{Destination::home(), Destination::libraryWith(QStringLiteral("films"))};
        QVERIFY(Stack::tab(Destination::libraryWith(QStringLiteral("films"))).isKept(true, false, tabs));
        QVERIFY(!Stack::tab(Destination::libraryWith(QStringLiteral("shows"))).isKept(true, false, tabs));
        QVERIFY(!Stack::offlineDownloads().isKept(true, false, tabs));
        // Home is in the set, yet goes, because a tab stack needs the online phase first.
        QVERIFY(!home.isKept(false, false, tabs));
    }

    // Raw values come from outside the enum's type, so both ends are checked: 3 is the last valid
    // one, while 4 and -1 give no kind instead of an invalid enum value.
    void rawKindsOutsideTheFourGiveNone()
    {
        QCOMPARE(trailingFromRaw(3), std::optional(Trailing::account));
        QCOMPARE(trailingFromRaw(4), std::nullopt);
        QCOMPARE(trailingFromRaw(-1), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TitleRowSlotTest)

} // namespace tst_titlerowslot

#include "tst_titlerowslot.moc"
