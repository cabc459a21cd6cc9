/*
 * Checks that SingleFlight runs one action at a time, raises its flag meanwhile and refuses a
 * second run. A manual clock holds the action open, so a test decides when it ends by advancing
 * one second, with no real waiting.
 */
#include "core/async/ManualClock.h"
#include "screens/settings/SingleFlight.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_singleflight
{

using namespace zavelo;

namespace
{

/// An action that runs until the clock has moved one second, counting its starts.
std::function<Task<>()> waitingAction(ManualClock &clock, int &starts)
{
    // The action refers to the test's clock and counter, so both have to outlive it.
    return [&clock, &starts]() -> Task<> {
        ++starts;
        const bool slept = co_await clock.sleep(Duration::seconds(1));
        Q_UNUSED(slept);
    };
}

} // namespace

class SingleFlightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSecondRunWhileTheFirstRunsIsRefusedAtOnce()
    {
        ManualClock clock;
        SingleFlight flight;
        int starts = 0;

        const auto first = flight.run(waitingAction(clock, starts));
        QVERIFY(flight.isRunning());
        const auto second = flight.run(waitingAction(clock, starts));
        QVERIFY(second.isFinished());
        QCOMPARE(second.result(), false);
        // The refused action's body was never entered, or the count would be 2.
        QCOMPARE(starts, 1);

        clock.advance(Duration::seconds(1));
        // Finished right after the clock moved, without a turn of the event loop.
        QVERIFY(first.isFinished());
        QCOMPARE(first.result(), true);
        QVERIFY(!flight.isRunning());

        // Idle again: the next run runs.
        const auto third = flight.run(waitingAction(clock, starts));
        QCOMPARE(starts, 2);
        clock.advance(Duration::seconds(1));
        QCOMPARE(third.result(), true);
    }

    void anActionThatDoesNotSuspendStillRaisesAndClearsTheFlag()
    {
        SingleFlight flight;
        QSignalSpy changed(&flight, &SingleFlight::isRunningChanged);
        bool sawRunning = false;
        const auto run = flight.run([&]() -> Task<> {
            sawRunning = flight.isRunning();
            co_return;
        });
        QVERIFY(run.isFinished());
        QCOMPARE(run.result(), true);
        QVERIFY(sawRunning);
        // Two notices, one for raising and one for clearing, even though the action ended within
        // the call.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!flight.isRunning());
    }

    void anOwnerThatClearsTheFlagMeanwhileGetsNoSecondNotice()
    {
        ManualClock clock;
        SingleFlight flight;
        int starts = 0;
        QSignalSpy changed(&flight, &SingleFlight::isRunningChanged);

        const auto run = flight.run(waitingAction(clock, starts));
        flight.setRunning(false);
        // One notice came from run and one from setRunning. When the action ends, the flag is
        // already down, so the count must stay at 2.
        QCOMPARE(changed.count(), 2);
        clock.advance(Duration::seconds(1));
        QCOMPARE(run.result(), true);
        QCOMPARE(changed.count(), 2);
    }

    void aGuardDestroyedWhileItsActionRunsIsLeftAlone()
    {
        ManualClock clock;
        int starts = 0;
        auto flight = std::make_unique<SingleFlight>();
        const auto run = flight->run(waitingAction(clock, starts));
        // Destroys the guard while the action is suspended. The rest of the run must then finish
        // without touching the guard, and still give true.
        flight.reset();
        clock.advance(Duration::seconds(1));
        QVERIFY(run.isFinished());
        QCOMPARE(run.result(), true);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SingleFlightTest)

} // namespace tst_singleflight

#include "tst_singleflight.moc"
