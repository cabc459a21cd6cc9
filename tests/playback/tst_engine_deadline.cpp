/*
 * Races an operation against a deadline on a hand-driven clock and checks which side `finishes`
 * reports as first. The tests start `race`, which puts its answer into a shared list, then advance
 * the ManualClock, so nothing hangs on real time. Comparing the whole list, not one flag, also
 * catches a second answer. `work` reports through a shared flag whether its sleep was cut short,
 * which tells a cancelled operation from one that ran to its end.
 */
#include "core/async/ManualClock.h"
#include "playback/DeadlineRace.h"
#include "tests/support/TestMain.h"

#include <QtTest>

namespace tst_engine_deadline
{

using namespace zavelo;

namespace
{

/// Sleeps `length` on `clock`; `cancelled` tells whether its task was cancelled before the sleep was over.
Task<> work(Clock &clock, Duration length, std::shared_ptr<bool> cancelled)
{
    // `clock` is held by reference across the suspension, so it must outlive the task. The shared
    // flag can be read whether or not the task is still there.
    const bool slept = co_await clock.sleep(length);
    *cancelled = !slept;
}

// Never touches the clock, so not even a deadline of zero can come before it.
Task<> nothing()
{
    co_return;
}

/// Records the answer of one race.
Task<> race(Clock &clock, Duration within, Task<> operation, std::shared_ptr<QList<bool>> answers)
{
    const bool finished = co_await finishes(within, clock, std::move(operation));
    answers->append(finished);
}

} // namespace

class DeadlineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersWhichSideCameFirst_data();
    void answersWhichSideCameFirst();
    void cancelsTheOperationThatMissedTheDeadline();
    void cancellingTheCallerDoesNotCutTheWaitShort();
};

void DeadlineTest::answersWhichSideCameFirst_data()
{
    QTest::addColumn<qint64>("workMillis");
    QTest::addColumn<qint64>("deadlineMillis");
    QTest::addColumn<bool>("finished");
    // A negative `workMillis` picks `nothing()`; from 0 up it is the length of the sleep in
    // `work`.
    QTest::newRow("operation done at once wins") << qint64(-1) << qint64(5000) << true;
    QTest::newRow("operation done at once wins against no time") << qint64(-1) << qint64(0) << true;
    QTest::newRow("operation within the deadline wins") << qint64(4999) << qint64(5000) << true;
    QTest::newRow("operation past the deadline loses") << qint64(6000) << qint64(5000) << false;
    QTest::newRow("no time loses to a waiting operation") << qint64(1) << qint64(0) << false;
    QTest::newRow("negative time loses to a waiting operation") << qint64(1) << qint64(-5) << false;
    // Both sides fall due at 5000 ms. The operation has to win, and the deadline may not add a
    // `false` behind it.
    QTest::newRow("a tie gives one answer") << qint64(5000) << qint64(5000) << true;
}

void DeadlineTest::answersWhichSideCameFirst()
{
    QFETCH(qint64, workMillis);
    QFETCH(qint64, deadlineMillis);
    QFETCH(bool, finished);
    ManualClock clock;
    const auto cancelled = std::make_shared<bool>(false);
    const auto answers = std::make_shared<QList<bool>>();
    // The task is kept here as well as handed to the race, so its end can be checked separately.
    auto operation = workMillis < 0 ? nothing() : work(clock, Duration::milliseconds(workMillis), cancelled);
    const auto waiting = race(clock, Duration::milliseconds(deadlineMillis), operation, answers);
    // Past the longest sleep of the table, 6000 ms, so both sides are due before the answer is
    // read.
    clock.advance(Duration::seconds(10));
    QCOMPARE(*answers, QList<bool>{finished});
    QVERIFY(waiting.isFinished());
    QVERIFY(operation.isFinished());
}

void DeadlineTest::cancelsTheOperationThatMissedTheDeadline()
{
    ManualClock clock;
    const auto cancelled = std::make_shared<bool>(false);
    const auto answers = std::make_shared<QList<bool>>();
    const auto waiting = race(clock, Duration::seconds(5), work(clock, Duration::seconds(60), cancelled), answers);
    clock.advance(Duration::milliseconds(4999));
    QVERIFY(answers->isEmpty());
    // 4999 + 1 ms: the deadline counts as missed at exactly five seconds, not after them.
    clock.advance(Duration::milliseconds(1));
    QCOMPARE(*answers, QList<bool>{false});
    // The clock stands at 5 of the 60 seconds, so the flag can be set by cancelling alone.
    QVERIFY(*cancelled);
}

void DeadlineTest::cancellingTheCallerDoesNotCutTheWaitShort()
{
    ManualClock clock;
    const auto cancelled = std::make_shared<bool>(false);
    const auto answers = std::make_shared<QList<bool>>();
    const auto waiting = race(clock, Duration::seconds(5), work(clock, Duration::seconds(3), cancelled), answers);
    // Cancelling `race` must neither produce an answer nor reach the operation: at 3 s, ahead of
    // the 5 s deadline, the work still ends normally.
    waiting.cancel();
    QVERIFY(answers->isEmpty());
    clock.advance(Duration::seconds(3));
    QCOMPARE(*answers, QList<bool>{true});
    QVERIFY(!*cancelled);
}

ZAVELO_TEST_GUILESS_MAIN(DeadlineTest)

} // namespace tst_engine_deadline

#include "tst_engine_deadline.moc"
