// The menu entries over the real application model: every change the enabled states depend on reaches them, also
// from a browse model that replaced an earlier one.

#include "app/model/ChromeChanges.h"
#include "shell/MenuCommands.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_menus
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// One value for each fact that the test below changes. A new value needs its case in make() and
// its row in the data function, or it is never tried.
enum class Change {
    phase,
    browsePath,
    accountShown,
    accountDepth,
    refreshing,
    homeReloading,
    signInStep,
    signInHelp,
    downloadsPath,
    offlineAccount
};

} // namespace

// This class derives from QObject directly, so it builds and destroys its own fixture around each
// test.
class MenusTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppModelFixture> m_fixture;

    // Takes a short way to a signed-in model: a client without a token, the signed-in models built
    // on it, then the phase. The phase comes last, so that the models exist by the time it reads
    // ready.
    AppModel &signedInModel()
    {
        auto &model = m_fixture->build();
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        model.session().setPhase(AppModel::Phase::ready);
        return model;
    }

    void make(Change change)
    {
        auto &screens = m_fixture->screens;
        // The switch has no default, so a compiler that warns about unhandled enum values points
        // out a missing case.
        switch (change) {
        case Change::phase:
            // signedInModel() left the phase at ready, so offline is a real change.
            return m_fixture->model->session().setPhase(AppModel::Phase::offline);
        case Change::browsePath:
            return screens.browse->setCurrentPathCount(1);
        case Change::accountShown:
            return screens.browse->setAccountShown(true);
        case Change::accountDepth:
            return screens.browse->setAccountDepth(1);
        case Change::refreshing:
            return screens.browse->setRefreshing(true);
        case Change::homeReloading:
            return screens.browse->fakeHome()->setReloading(true);
        case Change::signInStep:
            return screens.signIn->setStep(SignInStep::Password);
        case Change::signInHelp:
            return screens.signIn->setHelp(SignInHelpTopic::signingIn);
        case Change::downloadsPath:
            return screens.downloads->setPathCount(1);
        case Change::offlineAccount:
            return screens.downloads->setOfflineAccountShown(true);
        }
    }

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, so a change made for one row is not
    // there for the next.
    void init()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp());
    }

    void cleanup()
    {
        m_fixture.reset();
    }

    void everyFactTheStatesReadIsWatched_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("phase") << Change::phase;
        QTest::newRow("browse path") << Change::browsePath;
        QTest::newRow("account overlay shown") << Change::accountShown;
        QTest::newRow("account overlay depth") << Change::accountDepth;
        QTest::newRow("browse refreshing") << Change::refreshing;
        QTest::newRow("home reloading") << Change::homeReloading;
        QTest::newRow("sign-in step") << Change::signInStep;
        QTest::newRow("sign-in help") << Change::signInHelp;
        QTest::newRow("offline downloads path") << Change::downloadsPath;
        QTest::newRow("offline account overlay") << Change::offlineAccount;
    }
    void everyFactTheStatesReadIsWatched()
    {
        QFETCH(Change, change);
        auto &model = signedInModel();
        // Created once the model is fully built and before the change is made. Signals from the
        // building are therefore not counted, and the spy sees only what make() causes.
        ChromeChanges changes(model);
        QSignalSpy changed(&changes, &ChromeChanges::changed);
        make(change);
        // At least one and not exactly one, as a single change may be announced through more than
        // one signal.
        QVERIFY(changed.size() >= 1);
    }

    void backFollowsTheReplacingBrowseModel()
    {
        auto &model = signedInModel();
        ChromeChanges changes(model);
        // The menu asks this function for its facts whenever it recomputes, so it reads the
        // model's state at that moment and not the state at construction.
        MenuCommands menus(
            [&] {
                return MenuFacts{model.chrome().windowChromeState(), model.chrome().canReloadHome(), false, false};
            },
            {});
        // Without this connection the entries would keep the states they were last computed with,
        // and the checks below would read old values.
        connect(&changes, &ChromeChanges::changed, &menus, &MenuCommands::recompute);
        // Looks the entry up by its command and not by a fixed row, so the order of the menu does
        // not matter. A menu without a back entry reads as disabled.
        const auto backEnabled = [&] {
            for (int row = 0; row < menus.rowCount(); ++row) {
                const auto at = menus.index(row);
                if (menus.data(at, MenuCommands::CommandRole).toInt() == int(MenuEntry::Command::back))
                    return menus.data(at, MenuCommands::EnabledRole).toBool();
            }
            return false;
        };

        // Builds the signed-in models a second time on the same application model. ChromeChanges
        // was created before this, so it has to pick up the new browse model to notice the changes
        // below.
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        QVERIFY(!backEnabled());
        // The fixture's pointer now leads to the replacing browse model. Two pages on its path
        // enable back; showing the account overlay, whose own depth was not raised, disables it
        // again.
        m_fixture->screens.browse->setCurrentPathCount(2);
        QVERIFY(backEnabled());
        m_fixture->screens.browse->setAccountShown(true);
        QVERIFY(!backEnabled());
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(MenusTest)

} // namespace tst_menus

#include "tst_menus.moc"
