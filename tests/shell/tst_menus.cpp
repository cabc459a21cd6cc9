// The window's menu entries: which are enabled in each state of the window, what the sidebar entry says, and how
// the model notifies and runs them.

#include "shell/MenuCommands.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>

namespace tst_menus
{

using namespace zavelo;
using Command = MenuEntry::Command;

namespace
{

// The common starting point: signed in, home can be reloaded, and every other fact at its default.
// Tests change single facts from here.
MenuFacts ready()
{
    MenuFacts facts;
    facts.chrome.signedIn = true;
    facts.canReloadHome = true;
    return facts;
}

// Returns a copy of the first entry with this command, or nothing. Callers use the result without
// checking it, so they may ask only for commands that menuEntries lists.
std::optional<MenuEntry> entry(const QList<MenuEntry> &entries, Command command)
{
    for (const auto &entry : entries) {
        if (entry.command == command)
            return entry;
    }
    return std::nullopt;
}

} // namespace

// The first two tests call menuEntries directly, as a function from facts to entries. The last two
// drive the MenuCommands model, which asks a callback for the facts; changing the captured facts
// between calls plays the part of a window whose state changes.
class MenusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menusHoldTheirEntriesInOrder()
    {
        // Default facts describe a signed-out window. All seven entries are listed even so,
        // because an entry that does not apply is disabled, not removed. "View/" is the divider,
        // whose title is empty.
        const auto entries = menuEntries(MenuFacts{});
        QStringList layout;
        for (const auto &entry : entries)
            layout.append(entry.menu + QLatin1Char('/') + entry.title);
        QCOMPARE(layout,
                 (QStringList{QStringLiteral("File/Settings…"),
                              QStringLiteral("File/Quit"),
                              QStringLiteral("View/Back"),
                              QStringLiteral("View/Reload Home"),
                              QStringLiteral("View/"),
                              QStringLiteral("View/Hide Sidebar"),
                              QStringLiteral("Help/Check for Updates…")}));
        QCOMPARE(entry(entries, Command::settings)->sequences, QVariantList{QStringLiteral("Ctrl+,")});
        QCOMPARE(entry(entries, Command::quit)->sequences, QVariantList{QStringLiteral("Ctrl+Q")});
        // Back has two shortcuts: a fixed text and the standard key number, which Qt turns into
        // the platform's own binding.
        QCOMPARE(entry(entries, Command::back)->sequences,
                 (QVariantList{QStringLiteral("Ctrl+["), int(QKeySequence::Back)}));
        QCOMPARE(entry(entries, Command::reloadHome)->sequences, QVariantList{QStringLiteral("Ctrl+R")});
        QCOMPARE(entry(entries, Command::toggleSidebar)->sequences, QVariantList{QStringLiteral("F9")});
        QVERIFY(entry(entries, Command::quit)->enabled);
        QVERIFY(!entry(entries, Command::checkForUpdates)->enabled);
    }

    void entriesFollowTheWindowsState_data()
    {
        QTest::addColumn<MenuFacts>("facts");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("reloadHome");
        QTest::addColumn<bool>("sidebar");

        QTest::newRow("signed out on the welcome step") << MenuFacts{} << false << false << false << false;
        MenuFacts quickConnect;
        // This fact alone enables Back, although nobody is signed in and no path is open.
        quickConnect.chrome.signInBack = true;
        QTest::newRow("signed out on the Quick Connect step") << quickConnect << false << true << false << false;
        // With the player up, Settings and the sidebar entry are disabled although the user is
        // signed in, and Back stays enabled.
        auto player = ready();
        player.chrome.playerUp = true;
        player.chrome.selectedPathCount = 2;
        player.canReloadHome = false;
        QTest::newRow("player shown: only Back") << player << false << true << false << false;
        auto account = ready();
        account.chrome.accountShown = true;
        // Two pages are open beneath the overlay, yet Back must be disabled: while the overlay is
        // shown, its own path decides, and that is still empty.
        account.chrome.selectedPathCount = 2;
        QTest::newRow("account overlay at its root") << account << true << false << true << true;
        // The row above already holds its own copy of the facts, so changing the variable here
        // affects only the next row.
        account.chrome.accountPathCount = 1;
        QTest::newRow("a page inside the account overlay") << account << true << true << true << true;
        auto reloading = ready();
        // canReloadHome is still true here, so it is the running reload that disables Reload Home.
        reloading.chrome.homeReloading = true;
        QTest::newRow("home reloading") << reloading << true << false << false << true;
    }
    void entriesFollowTheWindowsState()
    {
        QFETCH(MenuFacts, facts);
        QFETCH(bool, settings);
        QFETCH(bool, back);
        QFETCH(bool, reloadHome);
        QFETCH(bool, sidebar);
        const auto entries = menuEntries(facts);
        QCOMPARE(entry(entries, Command::settings)->enabled, settings);
        QCOMPARE(entry(entries, Command::back)->enabled, back);
        QCOMPARE(entry(entries, Command::reloadHome)->enabled, reloadHome);
        QCOMPARE(entry(entries, Command::toggleSidebar)->enabled, sidebar);
    }

    void recomputeNotifiesOnlyTheEntriesThatChanged()
    {
        auto facts = ready();
        // The callback captures the facts by reference, so each call sees the test's latest
        // changes. The empty actions are enough, since nothing is triggered here.
        MenuCommands menus(
            [&] {
                return facts;
            },
            {});
        // The tester watches the model's signals and turns any breach of the item model contract
        // into a test failure, so it has to exist before the first recompute.
        QAbstractItemModelTester tester(&menus, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy changed(&menus, &QAbstractItemModel::dataChanged);
        // The facts are the same as at construction, so no row may be announced.
        menus.recompute();
        QCOMPARE(changed.size(), 0);

        facts.sidebarHidden = true;
        menus.recompute();
        QCOMPARE(changed.size(), 1);
        // The first argument of dataChanged is the top left index, which names the changed row.
        // Hiding the sidebar changes its title from Hide Sidebar to Show Sidebar.
        const auto row = changed[0][0].value<QModelIndex>().row();
        QCOMPARE(menus.data(menus.index(row), MenuCommands::TitleRole).toString(), QStringLiteral("Show Sidebar"));
    }

    void triggerRunsOnlyWhatTheMomentEnables()
    {
        auto facts = MenuFacts{};
        int backs = 0;
        int toggles = 0;
        int quits = 0;
        MenuCommands::Actions actions;
        actions.goBack = [&] {
            ++backs;
        };
        actions.toggleSidebar = [&] {
            ++toggles;
        };
        actions.quit = [&] {
            ++quits;
        };
        MenuCommands menus(
            [&] {
                return facts;
            },
            actions);
        // Finds a row by its command, so the test does not depend on the order of the entries. It
        // gives -1 if no row matches.
        const auto rowOf = [&](Command command) {
            for (int row = 0; row < menus.rowCount(); ++row) {
                if (menus.data(menus.index(row), MenuCommands::CommandRole).toInt() == int(command))
                    return row;
            }
            return -1;
        };
        // Signed out, Back and the sidebar entry are disabled and their actions must not run,
        // while Quit is enabled in any case. Triggering the divider must change no counter.
        menus.trigger(rowOf(Command::back));
        menus.trigger(rowOf(Command::toggleSidebar));
        menus.trigger(rowOf(Command::quit));
        menus.trigger(rowOf(Command::divider));
        QCOMPARE(backs, 0);
        QCOMPARE(toggles, 0);
        QCOMPARE(quits, 1);

        // The facts changed without a recompute: the trigger still reads them.
        facts = ready();
        // ready() alone leaves Back disabled, because no path is open; one page on the selected
        // path gives it something to leave.
        facts.chrome.selectedPathCount = 1;
        menus.trigger(rowOf(Command::back));
        menus.trigger(rowOf(Command::toggleSidebar));
        QCOMPARE(backs, 1);
        QCOMPARE(toggles, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(MenusTest)

} // namespace tst_menus

#include "tst_menus.moc"
