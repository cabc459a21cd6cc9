/*
 * Checks how NextEpisodeWait bounds an operation with a deadline, on a ManualClock that the tests
 * advance by hand. Two small coroutines sleep on that clock and play the part of the operation, so
 * a single advance moves both the operation and the deadline. race is checked for its answer, its
 * exact moment and what it does to the operation, while run is checked for the Result it gives.
 * The table-driven tests look just before the expected moment and again at it, so an answer that
 * comes too early or too late fails.
 */
#include "core/async/ManualClock.h"
#include "screens/player/NextEpisodeWait.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_nextepisodewait
{

using namespace zavelo;

namespace
{

/// Gives `value` after `duration`, or -1 when cancelled first; counts its cancellations in `cancelled`.
Task<int> valueAfter(ManualClock &clock, Duration duration, int value, int *cancelled)
{
    // The sleep gives false when it is cut short, and that path alone touches the counter, so a
    // test can tell a stopped operation from one that ran out its time. The coroutine keeps the
    // clock by reference and the counter by pointer, so both must outlive the task.
    const bool slept = co_await clock.sleep(duration);
    if (!slept) {
        *cancelled += 1;
        co_return -1;
    }
    co_return value;
}

/// Gives `result` after `duration`.
Task<Result<int>> resultAfter(ManualClock &clock, Duration duration, Result<int> result)
{
    const bool slept = co_await clock.sleep(duration);
    // A sleep that was cut short still leads to the same result, so an unreachable error seen by a
    // test cannot have come from here.
    Q_UNUSED(slept);
    co_return result;
}

} // namespace

class NextEpisodeWaitTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void raceAnswersWhicheverEndsFirst_data()
    {
        QTest::addColumn<qint64>("operationMs");
        QTest::addColumn<qint64>("answeredAtMs");
        QTest::addColumn<bool>("timedOut");

        QTest::newRow("finishes just inside the deadline") << qint64(9'900) << qint64(9'900) << false;
        // An operation of 10,100 ms is answered at 10,000 ms, so the rows rest on a deadline of
        // ten seconds and have to change together with it.
        QTest::newRow("outlasts the deadline") << qint64(10'100) << qint64(10'000) << true;
        QTest::newRow("finished before the race began") << qint64(0) << qint64(0) << false;
    }
    void raceAnswersWhicheverEndsFirst()
    {
        QFETCH(qint64, operationMs);
        QFETCH(qint64, answeredAtMs);
        QFETCH(bool, timedOut);
        ManualClock clock;
        int cancelled = 0;

        const auto operation = valueAfter(clock, Duration::milliseconds(operationMs), 42, &cancelled);
        const auto race = NextEpisodeWait::race(NextEpisodeWait::deadline, clock, operation);
        // A duration of zero must be answered without any advance. The other rows stop one
        // millisecond early, for example at 9,899 and then at 9,900, which pins the answer to the
        // exact millisecond.
        if (answeredAtMs > 0) {
            clock.advance(Duration::milliseconds(answeredAtMs - 1));
            QVERIFY(!race.isFinished());
            clock.advance(Duration::milliseconds(1));
        }
        QVERIFY(race.isFinished());
        QCOMPARE(race.result().timedOut(), timedOut);
        if (!timedOut)
            QCOMPARE(race.result().value, std::optional(42));
        // The loser is stopped at once: a late operation is cancelled rather than left running.
        QVERIFY(operation.isFinished());
        QCOMPARE(cancelled, timedOut ? 1 : 0);
    }

    void cancellingTheRaceStopsTheOperation()
    {
        ManualClock clock;
        int cancelled = 0;
        const auto operation = valueAfter(clock, Duration::seconds(30), 42, &cancelled);
        const auto race = NextEpisodeWait::race(NextEpisodeWait::deadline, clock, operation);

        // The clock has not moved, so both tasks can only end through this call, and both must
        // have ended by the time it returns.
        race.cancel();
        QVERIFY(race.isFinished());
        QVERIFY(operation.isFinished());
        QCOMPARE(cancelled, 1);
    }

    void runGivesValueFailureOrUnreachable_data()
    {
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<qint64>("operationSeconds");
        QTest::addColumn<bool>("operationFails");
        QTest::addColumn<qint64>("answeredAtSeconds");
        QTest::addColumn<std::optional<ZaveloError::Kind>>("error");

        using Kind = std::optional<ZaveloError::Kind>;
        // The operation takes 25 s, well past the ten-second deadline, and its value must still
        // come through when the wait is not bounded. An empty kind means that success is expected.
        QTest::newRow("unbounded waits past the deadline") << false << qint64(25) << false << qint64(25) << Kind();
        QTest::newRow("unbounded passes the failure on")
            << false << qint64(25) << true << qint64(25) << Kind(ZaveloError::Kind::unauthorized);
        QTest::newRow("bounded value in time") << true << qint64(3) << false << qint64(3) << Kind();
        QTest::newRow("bounded failure in time")
            << true << qint64(3) << true << qint64(3) << Kind(ZaveloError::Kind::unauthorized);
        QTest::newRow("bounded too slow is unreachable")
            << true << qint64(25) << false << qint64(10) << Kind(ZaveloError::Kind::unreachable);
    }
    void runGivesValueFailureOrUnreachable()
    {
        QFETCH(bool, bounded);
        QFETCH(qint64, operationSeconds);
        QFETCH(bool, operationFails);
        QFETCH(qint64, answeredAtSeconds);
        QFETCH(std::optional<ZaveloError::Kind>, error);
        ManualClock clock;

        const auto outcome = operationFails ? Result<int>(ZaveloError::unauthorized()) : Result<int>(7);
        const auto run = NextEpisodeWait::run(bounded,
                                              NextEpisodeWait::deadline,
                                              clock,
                                              resultAfter(clock, Duration::seconds(operationSeconds), outcome));
        // In the row that is too slow the clock goes to 9 s and then to 10 s, so the answer comes
        // while the operation still has 15 s to go.
        clock.advance(Duration::seconds(answeredAtSeconds - 1));
        QVERIFY(!run.isFinished());
        clock.advance(Duration::seconds(1));
        QVERIFY(run.isFinished());

        const auto &result = run.result();
        QCOMPARE(result.ok(), !error);
        if (error)
            QCOMPARE(result.error().kind(), *error);
        else
            QCOMPARE(result.value(), 7);
    }
};

ZAVELO_TEST_GUILESS_MAIN(NextEpisodeWaitTest)

} // namespace tst_nextepisodewait

#include "tst_nextepisodewait.moc"
