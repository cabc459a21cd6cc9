/*
 * Checks which of the settings, back and reload-home commands are enabled for what the window
 * shows. Each row sets fields on a default state, which is signed out, or on one from ready(), and
 * one test body asks the three predicates about it. Several rows start from a copy of an earlier
 * state, so they carry its fields along and show what one more field changes.
 */
#include "shell/WindowChromeState.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_windowchromestate
{

using namespace zavelo;

namespace
{

WindowChromeState ready(qint64 selectedPathCount = 0)
{
    WindowChromeState state;
    state.signedIn = true;
    state.selectedPathCount = selectedPathCount;
    return state;
}

} // namespace

class WindowChromeStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandsFollowWhatTheWindowShows_data()
    {
        QTest::addColumn<WindowChromeState>("state");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("reloadHome");

        QTest::newRow("signed out on the welcome step") << WindowChromeState() << false << false << false;
        auto quickConnect = WindowChromeState();
        quickConnect.signInBack = true;
        QTest::newRow("signed out on a step Back leads out of") << quickConnect << false << true << false;
        // signInBack is still set in this copy, but the help in front turns back off.
        auto signInHelp = quickConnect;
        signInHelp.signInHelpShown = true;
        QTest::newRow("sign-in help shown") << signInHelp << false << false << false;

        QTest::newRow("home at its root") << ready() << true << false << true;
        QTest::newRow("a page pushed") << ready(2) << true << true << true;
        auto reloading = ready();
        reloading.homeReloading = true;
        QTest::newRow("home reloading") << reloading << true << false << false;

        // Help and the account sheet are set too, yet back is enabled, since it closes the player
        // first. Settings and reload are off meanwhile.
        auto player = ready();
        player.playerUp = true;
        player.signInHelpShown = true;
        player.accountShown = true;
        QTest::newRow("player up closes first, over any sheet") << player << false << true << false;

        // The three pushed pages lie behind the sheet. Back follows the sheet's own path, which is
        // empty here.
        auto account = ready(3);
        account.accountShown = true;
        QTest::newRow("account sheet at its root hides the pushed pages") << account << true << false << true;
        auto accountPage = account;
        accountPage.accountPathCount = 1;
        QTest::newRow("account sheet with a page") << accountPage << true << true << true;

        auto offline = WindowChromeState();
        offline.offlinePathCount = 1;
        QTest::newRow("offline downloads with a page") << offline << false << true << false;
        // The row above holds its own copy of the state, so this change reaches only the next row.
        offline.offlineAccountShown = true;
        QTest::newRow("offline account sheet shown") << offline << false << false << false;
    }
    void commandsFollowWhatTheWindowShows()
    {
        QFETCH(WindowChromeState, state);
        QFETCH(bool, settings);
        QFETCH(bool, back);
        QFETCH(bool, reloadHome);

        QCOMPARE(state.settingsEnabled(), settings);
        QCOMPARE(state.backEnabled(), back);
        QCOMPARE(state.reloadHomeEnabled(), reloadHome);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WindowChromeStateTest)

} // namespace tst_windowchromestate

#include "tst_windowchromestate.moc"
