/*
 * Checks LaunchGate::action against the application state, whether restoring was done and whether
 * the splash has finished. Nothing is expected before the application is active or once it has
 * been restored; otherwise a restore is, with the splash replayed if it had already finished. The
 * _data slot supplies the rows, and the slot of the same name runs once for each.
 */
#include "screens/home/topshelf/runs/LaunchGate.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_launchgate
{

using namespace zavelo;
using LaunchGate::Action;

class LaunchGateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoresOnlyOnceTheApplicationIsActive_data()
    {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("splashFinished");
        QTest::addColumn<std::optional<Action>>("action");
        // Qt Test requires each value to have its column's exact type, hence this typed empty
        // optional and the wrapped actions below.
        const std::optional<Action> none;
        QTest::newRow("suspended waits") << Qt::ApplicationSuspended << false << false << none;
        QTest::newRow("hidden waits") << Qt::ApplicationHidden << false << false << none;
        QTest::newRow("inactive waits") << Qt::ApplicationInactive << false << true << none;
        QTest::newRow("active with the splash up restores")
            << Qt::ApplicationActive << false << false << std::optional(Action::restore);
        QTest::newRow("active after the splash ran shows it again")
            << Qt::ApplicationActive << false << true << std::optional(Action::restoreAndReplaySplash);
        QTest::newRow("restored already does nothing") << Qt::ApplicationActive << true << false << none;
        QTest::newRow("restored after the splash does nothing") << Qt::ApplicationActive << true << true << none;
    }

    void restoresOnlyOnceTheApplicationIsActive()
    {
        QFETCH(Qt::ApplicationState, state);
        QFETCH(bool, restored);
        QFETCH(bool, splashFinished);
        QFETCH(std::optional<Action>, action);
        QCOMPARE(LaunchGate::action(state, restored, splashFinished), action);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LaunchGateTest)

} // namespace tst_launchgate

#include "tst_launchgate.moc"
