/*
 * Checks the decision about restoring at launch as a table over the scene phase, whether restoring
 * has happened and whether the splash has finished. The slot passes a row's three inputs to
 * LaunchGate::action and compares the optional it returns, where empty means that nothing is to be
 * done yet or any more.
 */
#include "screens/topshelf/runs/LaunchGate.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_launchgate
{

using namespace zavelo;
using LaunchGate::Action;
using LaunchGate::ScenePhase;

class LaunchGateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void restoresOnlyOnceTheSceneIsActive_data()
    {
        QTest::addColumn<ScenePhase>("scene");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("splashFinished");
        QTest::addColumn<std::optional<Action>>("action");
        const std::optional<Action> none;
        QTest::newRow("background waits") << ScenePhase::background << false << false << none;
        // A finished splash does not make up for a scene that is not active.
        QTest::newRow("inactive waits") << ScenePhase::inactive << false << true << none;
        QTest::newRow("active with the splash up restores")
            << ScenePhase::active << false << false << std::optional(Action::restore);
        QTest::newRow("active after the splash ran shows it again")
            << ScenePhase::active << false << true << std::optional(Action::restoreAndReplaySplash);
        // Being restored outweighs the splash state, so asking again in an active scene does not
        // restore twice.
        QTest::newRow("restored already does nothing") << ScenePhase::active << true << false << none;
        QTest::newRow("restored after the splash does nothing") << ScenePhase::active << true << true << none;
    }

    void restoresOnlyOnceTheSceneIsActive()
    {
        QFETCH(ScenePhase, scene);
        QFETCH(bool, restored);
        QFETCH(bool, splashFinished);
        QFETCH(std::optional<Action>, action);
        QCOMPARE(LaunchGate::action(scene, restored, splashFinished), action);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LaunchGateTest)

} // namespace tst_launchgate

#include "tst_launchgate.moc"
