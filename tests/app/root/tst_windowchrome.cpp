// The menu bar and the toolbar row over the real application model: they follow the phase, the sidebar flag, the
// title-row table and the player, which names the window after what plays, and their commands reach the model.

#include "app/root/DirectUpdates.h"
#include "app/root/WindowChrome.h"
#include "shell/SidebarHidden.h"
#include "tests/app/model/support/AppModelFixture.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_windowchrome
{

using namespace zavelo;
using namespace zavelo::test;
using Command = MenuEntry::Command;

namespace
{

// Each test builds an AppModel through the fixture, makes a WindowChrome over it and changes the
// model, then reads the result back from the chrome's menus() and toolbar(). Menu entries are
// looked up by command, so the order of the menu does not matter, while the toolbar tests read
// only its first item. The chrome is a local of the test and goes before cleanup() drops the
// fixture with the model it was given. The sidebar flag and the quit counter belong to the test
// object and outlive a single test.
int rowOf(const MenuCommands &menus, Command command)
{
    for (int row = 0; row < menus.rowCount(); ++row) {
        if (menus.data(menus.index(row), MenuCommands::CommandRole).toInt() == int(command))
            return row;
    }
    // Callers pass the row on unchecked, so a command that is not in the menus reaches index() or
    // trigger() as -1.
    return -1;
}

QVariant menuData(const MenuCommands &menus, Command command, MenuCommands::Role role)
{
    return menus.data(menus.index(rowOf(menus, command)), role);
}

QString firstToolbarItem(const WindowToolbar &toolbar, WindowToolbar::Role role)
{
    // An empty toolbar answers an empty string, so a test expecting an identifier or a label fails
    // on the comparison instead of reading a row that is not there.
    return toolbar.rowCount() > 0 ? toolbar.data(toolbar.index(0), role).toString() : QString();
}

} // namespace

class WindowChromeTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppModelFixture> m_fixture;
    // The chrome's commands write to this very object, which is how a test sees them act. It lasts
    // for the whole run, so init() puts it back to shown.
    SidebarHidden m_sidebarHidden;
    DirectUpdates m_updates{QStringLiteral("/nonexistent")};
    // Not reset by init(), so the expected count of 1 holds as long as a single test triggers Quit
    // once.
    int m_quits = 0;

    std::unique_ptr<WindowChrome> chrome(AppModel &model)
    {
        // Quitting only counts here, so the command can be triggered without ending the test
        // process. The last callback answers no destination whenever it is asked.
        return std::make_unique<WindowChrome>(
            model,
            m_sidebarHidden,
            m_updates,
            [this] {
                ++m_quits;
            },
            [] {
                return std::optional<Destination>();
            });
    }

    // Takes the model to the ready phase by hand, without a restore. The signed-in models are
    // built before the phase changes, so whatever reacts to the ready phase finds them in place.
    AppModel &signedInModel()
    {
        auto &model = m_fixture->build();
        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        model.session().setPhase(AppModel::Phase::ready);
        return model;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<AppModelFixture>();
        QVERIFY(m_fixture->setUp());
        m_sidebarHidden.setHidden(false);
    }

    void cleanup()
    {
        // A test may end with the channel still playing, as the one with the counting close does.
        // The close has to finish while the model and its server still exist, so it is awaited
        // before the fixture goes.
        if (m_fixture->model && m_fixture->model->livePlayback())
            QVERIFY(finishes(m_fixture->model->player().closeLivePlayer(0, true)));
        m_fixture.reset();
    }

    void theSidebarAppearsWithTheReadyPhase()
    {
        auto &model = m_fixture->build();
        // Made before the phase is set, so the rows and enabled states checked below must come
        // from following the model and not from how it stood at construction.
        const auto window = chrome(model);
        model.session().setPhase(AppModel::Phase::signedOut);
        QCOMPARE(window->toolbar()->rowCount(), 0);
        QVERIFY(!menuData(*window->menus(), Command::toggleSidebar, MenuCommands::EnabledRole).toBool());

        model.buildSignedInModels(model.session().makeClient(m_fixture->server->url(), std::nullopt));
        model.session().setPhase(AppModel::Phase::ready);
        QCOMPARE(firstToolbarItem(*window->toolbar(), WindowToolbar::IdentifierRole),
                 QStringLiteral("dev.brellum.zavelo.sidebar"));
        QVERIFY(menuData(*window->menus(), Command::toggleSidebar, MenuCommands::EnabledRole).toBool());
    }

    void theSidebarCommandFlipsTheFlagAndBothLabels()
    {
        auto &model = signedInModel();
        const auto window = chrome(model);
        // The label names what the next press does: with the flag now hidden, the menu and the
        // toolbar both offer "Show Sidebar".
        window->menus()->trigger(rowOf(*window->menus(), Command::toggleSidebar));
        QVERIFY(m_sidebarHidden.hidden());
        QCOMPARE(menuData(*window->menus(), Command::toggleSidebar, MenuCommands::TitleRole).toString(),
                 QStringLiteral("Show Sidebar"));
        QCOMPARE(firstToolbarItem(*window->toolbar(), WindowToolbar::LabelRole), QStringLiteral("Show Sidebar"));
        // Row 0 is the sidebar toggle. Pressing it flips the same flag back, which shows that the
        // menu and the toolbar share one state.
        window->toolbar()->activate(0);
        QVERIFY(!m_sidebarHidden.hidden());
        QCOMPARE(firstToolbarItem(*window->toolbar(), WindowToolbar::LabelRole), QStringLiteral("Hide Sidebar"));
    }

    void theWindowTitleFollowsThePageInFront()
    {
        auto &model = signedInModel();
        const auto window = chrome(model);
        // With no page registered, the title falls back to the application's name.
        QCOMPARE(window->toolbar()->windowTitle(), QStringLiteral("Zavelo"));
        model.titleRow().registerEntry(TitleRow::Stack::tab(Destination::home()),
                                       QUuid::createUuid(),
                                       {},
                                       QStringLiteral("Home"));
        QCOMPARE(window->toolbar()->windowTitle(), QStringLiteral("Home"));
        // The test does not withdraw the Home entry itself, so leaving the ready phase alone must
        // bring the application's name back.
        model.session().setPhase(AppModel::Phase::signedOut);
        QCOMPARE(window->toolbar()->windowTitle(), QStringLiteral("Zavelo"));
    }

    void theWindowTitleNamesWhatPlays_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<QString>("title");
        QTest::newRow("a film") << catalogid::arrival << QStringLiteral("Arrival");
        QTest::newRow("an episode") << catalogid::s1e2
                                    << QStringLiteral("Curfew \u2014 Night Watch \u00B7 Season 1 \u00B7 Episode 2");
        // The empty item ID marks the live row: the test then plays a channel built by hand
        // instead of a catalog item.
        QTest::newRow("a live channel") << QString() << QStringLiteral("Zavelo News");
    }
    void theWindowTitleNamesWhatPlays()
    {
        QFETCH(QString, itemID);
        QFETCH(QString, title);
        // The qualifier is needed because the class's own signedInModel() would otherwise hide the
        // shared helper, which takes the fixture and answers a pointer.
        AppModel *model = test::signedInModel(*m_fixture);
        QVERIFY(model);
        const auto window = chrome(*model);
        model->titleRow().registerEntry(TitleRow::Stack::tab(Destination::home()),
                                        QUuid::createUuid(),
                                        {},
                                        QStringLiteral("Home"));
        // Checked before anything plays, so that the last comparison shows a return to this page.
        QCOMPARE(window->toolbar()->windowTitle(), QStringLiteral("Home"));
        if (itemID.isEmpty()) {
            Channel channel;
            channel.id = liveid::newsChannel;
            channel.name = QStringLiteral("Zavelo News");
            model->player().playLive(channel, LiveOrigin::liveTV);
            QVERIFY(model->livePlayback());
        } else {
            QCOMPARE(played(*model, itemID), std::optional(PlayOutcome::started));
        }
        QCOMPARE(window->toolbar()->windowTitle(), title);

        // Back to the page once the player is closed.
        QVERIFY(closeEverything(*m_fixture));
        QCOMPARE(window->toolbar()->windowTitle(), QStringLiteral("Home"));
    }

    void backClosesAPlayerThroughItsInstalledClose()
    {
        auto &model = signedInModel();
        const auto window = chrome(model);
        Channel channel;
        channel.id = liveid::newsChannel;
        channel.name = QStringLiteral("Zavelo News");
        model.player().playLive(channel, LiveOrigin::liveTV);
        QVERIFY(model.livePlayback());
        int closes = 0;
        // This close only counts and leaves the channel playing, so the test sees that Back calls
        // what was installed. The player itself is closed in cleanup().
        model.playerMenuClose().install(std::make_shared<PlayerMenuClose>([&closes] {
            ++closes;
        }));
        QVERIFY(menuData(*window->menus(), Command::back, MenuCommands::EnabledRole).toBool());
        QVERIFY(!menuData(*window->menus(), Command::reloadHome, MenuCommands::EnabledRole).toBool());
        // The phase is still ready, yet the toolbar has no items while the player is open.
        QCOMPARE(window->toolbar()->rowCount(), 0);
        window->menus()->trigger(rowOf(*window->menus(), Command::back));
        // Compared without waiting: the command must call the installed close before trigger()
        // returns.
        QCOMPARE(closes, 1);
    }

    void quitIsAlwaysThere()
    {
        // The test neither signs in nor sets a phase, so Quit has to work on a model that was just
        // built.
        auto &model = m_fixture->build();
        const auto window = chrome(model);
        window->menus()->trigger(rowOf(*window->menus(), Command::quit));
        QCOMPARE(m_quits, 1);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(WindowChromeTest)

} // namespace tst_windowchrome

#include "tst_windowchrome.moc"
