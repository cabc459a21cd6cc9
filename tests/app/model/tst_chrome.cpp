// What the window chrome and the menu commands read and do: the chrome state, the Back command in every phase,
// Settings and the Reload Home gate.

#include "tests/app/model/support/AppModelFixture.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_chrome
{

using namespace zavelo;
using namespace zavelo::test;

// Drives the model's chrome object against fake screen models and checks the window state it
// reports, what Back acts on, and when Settings and Reload Home respond. Each test starts from the
// fixture made in init, builds the model bare or through signedInModel, puts state into the fakes,
// sets a phase, and then reads the result or the counters the fakes keep. Phase decides which
// screen model counts, so most tests change it explicitly. A live player changes the answers too,
// and cleanup closes one left behind before the fixture goes.
class ChromeTest : public QObject
{
    Q_OBJECT

private:
    // Replaced for each test function, so no phase, counter or player carries over. It also owns
    // the model, which stays null until a test calls build.
    std::unique_ptr<AppModelFixture> m_fixture;

    /// A model in phase `ready` over a client without a token and the stand-in browse model.
    AppModel &signedInModel()
    {
        auto &model = m_fixture->build();
        // This call creates the fake browse model; build alone leaves it out. browse() can
        // therefore be used only after this line.
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        model.session().setPhase(AppModel::Phase::ready);
        return model;
    }

    // Dereferences without a check, so the signed-in models must have been built first.
    FakeBrowseModel &browse() const
    {
        return *m_fixture->screens.browse;
    }

    void startLiveChannel(AppModel &model)
    {
        Channel channel;
        channel.id = liveid::newsChannel;
        channel.name = QStringLiteral("Zavelo News");
        // The channel counts as playing as soon as playLive returns; the next line checks it
        // without waiting.
        model.player().playLive(channel, LiveOrigin::liveTV);
        QVERIFY(model.livePlayback());
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp());
    }

    void cleanup()
    {
        // The model is null when a test never built one. A live player has to finish closing while
        // the fixture still exists, because the close goes on asynchronously. The force argument
        // makes the outcome independent of the ticket the player holds.
        if (m_fixture->model && m_fixture->model->livePlayback())
            QVERIFY(finishes(m_fixture->model->player().closeLivePlayer(0, true)));
        m_fixture.reset();
    }

    void chromeStateReadsTheSignedInModels()
    {
        auto &model = signedInModel();
        browse().setCurrentPathCount(2);
        browse().setAccountShown(true);
        browse().setAccountDepth(1);
        browse().fakeHome()->setReloading(true);
        // Comparing the whole struct also catches a field that was set by mistake, since
        // everything not assigned here must keep its default.
        WindowChromeState expected;
        expected.signedIn = true;
        expected.selectedPathCount = 2;
        expected.homeReloading = true;
        expected.accountShown = true;
        expected.accountPathCount = 1;
        QCOMPARE(model.chrome().windowChromeState(), expected);
        browse().fakeHome()->setReloading(false);
        // Home counts as reloading for either of two reasons. With the home model's own flag
        // cleared, a refresh of the browse model alone must still report it.
        browse().setRefreshing(true);
        QVERIFY(model.chrome().windowChromeState().homeReloading);
    }

    // The fakes are filled once and then left alone, so each difference between the three states
    // comes from the phase.
    void chromeStateReadsSignInAndOfflineDownloadsOnlyInTheirPhases()
    {
        auto &model = m_fixture->build();
        auto &signIn = *m_fixture->screens.signIn;
        auto &downloads = *m_fixture->screens.downloads;
        signIn.setStep(SignInStep::Password);
        signIn.setHelp(SignInHelpTopic::signingIn);
        downloads.setPathCount(3);
        downloads.setOfflineAccountShown(true);
        // Still restoring: none of it counts.
        QCOMPARE(model.chrome().windowChromeState(), WindowChromeState{});

        model.session().setPhase(AppModel::Phase::signedOut);
        auto state = model.chrome().windowChromeState();
        // The state offers Back although a help sheet is open; goBack itself does nothing in that
        // combination, as the help row of the next test shows.
        QVERIFY(state.signInBack);
        QVERIFY(state.signInHelpShown);
        // The downloads fake still holds 3 pages, but outside its phase the count reads 0.
        QCOMPARE(state.offlinePathCount, 0);

        model.session().setPhase(AppModel::Phase::offlineDownloads);
        state = model.chrome().windowChromeState();
        QVERIFY(!state.signInBack);
        QCOMPARE(state.offlinePathCount, 3);
        QVERIFY(state.offlineAccountShown);
    }

    void backStepsOutOfTheSignInFlowOnlyFromItsInnerSteps_data()
    {
        QTest::addColumn<SignInStep>("step");
        QTest::addColumn<bool>("help");
        QTest::addColumn<int>("backs");
        QTest::newRow("password step") << SignInStep::Password << false << 1;
        QTest::newRow("quick connect step") << SignInStep::QuickConnect << false << 1;
        QTest::newRow("address step") << SignInStep::Address << false << 0;
        QTest::newRow("a help sheet is open") << SignInStep::Password << true << 0;
    }

    void backStepsOutOfTheSignInFlowOnlyFromItsInnerSteps()
    {
        QFETCH(SignInStep, step);
        QFETCH(bool, help);
        QFETCH(int, backs);
        auto &model = m_fixture->build();
        model.session().setPhase(AppModel::Phase::signedOut);
        m_fixture->screens.signIn->setStep(step);
        if (help)
            m_fixture->screens.signIn->setHelp(SignInHelpTopic::findingAddress);
        // The fake counts the steps back it is asked for, so 0 means that goBack left the flow
        // alone.
        model.chrome().goBack();
        QCOMPARE(m_fixture->screens.signIn->backs, backs);
    }

    void backPopsARouteOrAnAccountPage_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("accountShown");
        QTest::addColumn<int>("accountDepth");
        QTest::addColumn<int>("backs");
        QTest::newRow("a route to pop") << 1 << false << 0 << 1;
        QTest::newRow("at the root") << 0 << false << 0 << 0;
        // The overlay takes precedence over the routes beneath it: 3 routes could be popped, yet
        // with the account at depth 0 nothing moves.
        QTest::newRow("account overlay at its root") << 3 << true << 0 << 0;
        QTest::newRow("account page to pop") << 0 << true << 1 << 1;
    }

    void backPopsARouteOrAnAccountPage()
    {
        QFETCH(int, path);
        QFETCH(bool, accountShown);
        QFETCH(int, accountDepth);
        QFETCH(int, backs);
        auto &model = signedInModel();
        browse().setCurrentPathCount(path);
        browse().setAccountShown(accountShown);
        browse().setAccountDepth(accountDepth);
        model.chrome().goBack();
        // One counter serves both kinds of pop, so the row's depths tell which one was meant.
        QCOMPARE(browse().backs, backs);
    }

    void backPopsTheOfflineDownloadsPath()
    {
        auto &model = m_fixture->build();
        auto &downloads = *m_fixture->screens.downloads;
        model.session().setPhase(AppModel::Phase::offlineDownloads);
        downloads.setPathCount(2);
        model.chrome().goBack();
        QCOMPARE(downloads.pathCount(), 1);
        // With the account overlay up, Back must leave the path below it alone: it went from 2 to
        // 1 before and stays at 1 now.
        downloads.setOfflineAccountShown(true);
        model.chrome().goBack();
        QCOMPARE(downloads.pathCount(), 1);
    }

    void backAsksTheShownPlayerToCloseItselfFirst()
    {
        auto &model = signedInModel();
        startLiveChannel(model);
        int closes = 0;
        // The installed callback only counts and closes nothing. The player still being there
        // afterwards shows that goBack hands the close over instead of also closing by itself.
        model.playerMenuClose().install(std::make_shared<PlayerMenuClose>([&closes] {
            ++closes;
        }));
        model.chrome().goBack();
        QCOMPARE(closes, 1);
        QVERIFY(model.livePlayback());
        QCOMPARE(browse().backs, 0);
    }

    void backClosesAPlayerWhoseScreenInstalledNoClose()
    {
        auto &model = signedInModel();
        startLiveChannel(model);
        model.chrome().goBack();
        // No callback is installed here, so goBack starts the close itself. That runs
        // asynchronously, hence the polling; the ticket must already be free when the player is
        // gone.
        QTRY_VERIFY(!model.livePlayback());
        QVERIFY(!model.player().tickets().held());
        // The close runs to its end under its background task.
        QTRY_VERIFY(m_fixture->backgroundTasks->heldTasks().isEmpty());
        QTRY_COMPARE(model.player().streamCloses().count(), 0);
    }

    void reloadHomeAndSettingsOnlyWhileReadyWithoutAPlayer()
    {
        auto &model = m_fixture->build();
        QVERIFY(!model.chrome().canReloadHome());
        model.session().setPhase(AppModel::Phase::ready);
        // The phase is enough for this gate; the browse model does not exist yet. Opening Settings
        // is tried only after it has been built.
        QVERIFY(model.chrome().canReloadHome());

        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        model.chrome().openSettings();
        QCOMPARE(browse().settingsOpened, 1);

        startLiveChannel(model);
        QVERIFY(!model.chrome().canReloadHome());
        model.chrome().openSettings();
        // The count stays at 1, so the second request was dropped while the player was up.
        QCOMPARE(browse().settingsOpened, 1);
        model.session().setPhase(AppModel::Phase::offline);
        QVERIFY(!model.chrome().canReloadHome());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(ChromeTest)

} // namespace tst_chrome

#include "tst_chrome.moc"
