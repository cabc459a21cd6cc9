// The sidebar controller between the application's sidebar flag and the sidebar the view shows.

#include "shell/SidebarController.h"
#include "shell/SidebarHidden.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_sidebarcontroller
{

using namespace zavelo;

namespace
{

// Holds a controller and records each change it reports as the user's own, so a test can check
// both the values and how often they came. The connected lambda keeps a pointer to the fixture,
// which therefore has to stay where it was built.
struct Fixture {
    // The first colour is the fill of the selected row, as onlyTheSelectedRowIsFilled expects.
    SidebarController controller{
        SidebarPlaceRowColors{QColor(0x3A, 0x3A, 0x3C), QColor(0xFF, 0xB8, 0x1C), QColor(0xF2, 0xF3, 0xF1)}};
    QList<bool> reported;

    Fixture()
    {
        QObject::connect(&controller, &SidebarController::hiddenByUser, [this](bool hidden) {
            reported.append(hidden);
        });
    }
};

} // namespace

class SidebarControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draggingTheSidebarClosedReportsOnce()
    {
        Fixture f;
        SidebarPanel panel;
        f.controller.attach(&panel);
        // Changing the panel directly plays the part of the user. The controller hears the signal,
        // takes over the state and reports it.
        panel.setHidden(true);
        QCOMPARE(f.reported, QList<bool>{true});
        QVERIFY(f.controller.known());
        // The application's flag follows and comes back: nothing more is set or reported.
        f.controller.setHidden(true);
        QCOMPARE(f.reported, QList<bool>{true});
        QVERIFY(panel.hidden());
    }

    void theApplicationsFlagIsPushedWithoutAnEcho()
    {
        Fixture f;
        SidebarPanel panel;
        f.controller.attach(&panel);
        QSignalSpy changed(&panel, &SidebarPanel::hiddenChanged);
        // The panel is already visible, so this must not touch it. Only the next call changes it,
        // and as that change comes from the controller, it must not be reported as the user's.
        f.controller.setHidden(false);
        QCOMPARE(changed.size(), 0);
        f.controller.setHidden(true);
        QCOMPARE(changed.size(), 1);
        QVERIFY(panel.hidden());
        QVERIFY(f.reported.isEmpty());
    }

    void aNewSidebarTakesTheRememberedState()
    {
        Fixture f;
        // No sidebar is attached yet, so the controller can only remember the value; attaching the
        // panel then applies it.
        f.controller.setHidden(true);
        SidebarPanel panel;
        f.controller.attach(&panel);
        QVERIFY(panel.hidden());
        QVERIFY(f.reported.isEmpty());
    }

    void theSameSidebarReportingAgainKeepsTheUsersState()
    {
        Fixture f;
        SidebarPanel panel;
        f.controller.attach(&panel);
        // Changed while the controller was not listening, as a sidebar rebuilt by the view would be.
        {
            // The blocker lasts only for the inner scope, so the panel's signals work again before
            // it is attached a second time.
            const QSignalBlocker blocker(&panel);
            panel.setHidden(true);
        }
        // The panel is the one already attached, so its hidden state wins over the known false and
        // is reported, where a new panel would have been made visible.
        f.controller.attach(&panel);
        QCOMPARE(f.reported, QList<bool>{true});
        QVERIFY(panel.hidden());
    }

    void aGoneSidebarOnlyRecordsTheFlag()
    {
        Fixture f;
        {
            // The panel is destroyed at the end of this scope while still attached. The controller
            // has to forget it, or the next setHidden would reach a dead object.
            SidebarPanel panel;
            f.controller.attach(&panel);
        }
        f.controller.setHidden(true);
        QVERIFY(f.controller.known());
        QVERIFY(!f.controller.panel());
    }

    void theApplicationsFlagAndTheSidebarFollowEachOther()
    {
        // Wired as the application does: the flag drives the controller, the user's changes write the flag.
        Fixture f;
        SidebarHidden flag;
        QObject::connect(&flag, &SidebarHidden::hiddenChanged, &f.controller, [&] {
            f.controller.setHidden(flag.hidden());
        });
        // This closes a loop between flag and controller. It comes to rest because setting a value
        // that already holds emits nothing.
        QObject::connect(&f.controller, &SidebarController::hiddenByUser, &flag, &SidebarHidden::setHidden);
        SidebarPanel panel;
        f.controller.attach(&panel);
        QSignalSpy flagChanged(&flag, &SidebarHidden::hiddenChanged);

        // The flag turns true and the controller hides the panel, without reporting back.
        flag.toggle();
        QVERIFY(panel.hidden());
        // The other direction: the panel's change is reported and sets the flag to false, and the
        // flag's own signal then finds the controller already up to date.
        panel.setHidden(false);
        QVERIFY(!flag.hidden());
        // One change for each direction; an echo would raise the count above two.
        QCOMPARE(flagChanged.size(), 2);
    }

    void onlyTheSelectedRowIsFilled()
    {
        Fixture f;
        QCOMPARE(f.controller.rowBackground(true), QColor(0x3A, 0x3A, 0x3C));
        // A row that is not selected gets a fully transparent colour, so whatever lies behind it
        // shows through.
        QCOMPARE(f.controller.rowBackground(false).alpha(), 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SidebarControllerTest)

} // namespace tst_sidebarcontroller

#include "tst_sidebarcontroller.moc"
