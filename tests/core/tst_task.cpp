/*
 * Checks how tasks start, hand results to their awaiters and pass on cancellation, with a manual
 * clock in place of real time. Time moves just when a test advances the clock, which resumes the
 * sleepers that are due before the call returns, so results can be checked on the next line. A
 * sleep gives true when it ran its full length and false when it was cancelled. Awaiting a task
 * directly links the two for cancellation, while awaiting its join does not.
 */
#include "core/async/ManualClock.h"
#include "core/async/Task.h"
#include "tests/support/TestMain.h"

#include <QPointer>
#include <QTest>

namespace tst_task
{

using namespace zavelo;

namespace
{

const auto second = Duration::seconds(1);

// Gives -1 if the sleep was cut short, so a cancelled run cannot be mistaken for a real value. The
// clock is held by reference and must outlive the task.
Task<int> valueAfter(Clock &clock, Duration delay, int value)
{
    const bool slept = co_await clock.sleep(delay);
    co_return slept ? value : -1;
}

Task<int> plusOne(Task<int> task)
{
    co_return co_await task + 1;
}

Task<bool> sleepFor(Clock &clock, Duration duration)
{
    co_return co_await clock.sleep(duration);
}

// Differs from the next helper just in how it waits: cancelling this task also cancels the child.
Task<bool> awaitLinked(Task<bool> child)
{
    co_return co_await child;
}

Task<bool> awaitJoined(Task<bool> child)
{
    co_return co_await child.join();
}

Task<bool> cancelSelfThenSleep(Clock &clock)
{
    (co_await currentToken()).cancel();
    co_return co_await clock.sleep(second);
}

// Ignores the sleep's result, so the count goes up after a cancelled sleep as well. The counter
// must outlive the task.
Task<> countAfter(Clock &clock, Duration delay, int *count)
{
    co_await clock.sleep(delay);
    ++*count;
}

Task<> awaitVoid(Task<> task, bool *resumed)
{
    co_await task;
    *resumed = true;
}

/// The owner pattern: the coroutine holds its owner weakly and checks it after every await.
Task<int> renameEverySecond(QPointer<QObject> owner, Clock &clock)
{
    int renames = 0;
    while (co_await clock.sleep(second)) {
        // The owner may have been destroyed during the sleep, so it has to be checked before it is
        // used. The QPointer turns null by itself when that happens.
        if (!owner)
            co_return renames;
        owner->setObjectName(QStringLiteral("renamed %1").arg(++renames));
    }
    co_return renames;
}

} // namespace

class TaskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void severalAwaitersEachGetTheValue()
    {
        ManualClock clock;
        const auto shared = valueAfter(clock, second, 41);
        // Both awaiters hold the same task, so the work runs once and each gets 41 + 1 = 42.
        const auto first = plusOne(shared);
        const auto second = plusOne(shared);
        QVERIFY(!first.isFinished());
        QVERIFY(!second.isFinished());

        // Spelled out because the local task named second hides the one-second constant from here
        // on.
        clock.advance(Duration::seconds(1));
        QVERIFY(shared.isFinished());
        QCOMPARE(first.result(), 42);
        QCOMPARE(second.result(), 42);
    }

    void awaitingAFinishedTaskGivesItsValueAtOnce()
    {
        ManualClock clock;
        // A zero delay finishes without the clock being advanced, so the task is done before
        // anyone awaits it.
        const auto finished = valueAfter(clock, Duration(), 7);
        QVERIFY(finished.isFinished());
        const auto later = plusOne(finished);
        QVERIFY(later.isFinished());
        QCOMPARE(later.result(), 8);
    }

    void voidTasksResumeTheirAwaiters()
    {
        ManualClock clock;
        int count = 0;
        bool resumed = false;
        const auto awaiting = awaitVoid(countAfter(clock, second, &count), &resumed);
        QVERIFY(!resumed);
        clock.advance(second);
        QCOMPARE(count, 1);
        QVERIFY(resumed);
        QVERIFY(awaiting.isFinished());
    }

    void cancellingWakesASleepAtOnce()
    {
        ManualClock clock;
        const auto sleeping = sleepFor(clock, Duration::seconds(3600));
        QVERIFY(!sleeping.isFinished());
        sleeping.cancel();
        QVERIFY(sleeping.isFinished());
        QCOMPARE(sleeping.result(), false);
        // The hour was not waited out: the clock still stands at zero.
        QCOMPARE(clock.now(), Duration());
    }

    void cancellationFlowsDownAwaits()
    {
        ManualClock clock;
        const auto child = sleepFor(clock, Duration::seconds(10));
        const auto parent = awaitLinked(child);
        parent.cancel();
        QVERIFY(child.isFinished());
        QCOMPARE(child.result(), false);
        QVERIFY(parent.isFinished());
        // The parent is not cut off in mid-wait; it resumes and returns the child's false.
        QCOMPARE(parent.result(), false);
    }

    void aCancelledTaskCancelsWhatItAwaitsNext()
    {
        ManualClock clock;
        // The cancellation comes before the sleep starts, so the sleep must notice it and end at
        // once, without the clock moving.
        const auto task = cancelSelfThenSleep(clock);
        QVERIFY(task.isFinished());
        QCOMPARE(task.result(), false);
    }

    void joiningDoesNotPassCancellationOn()
    {
        ManualClock clock;
        const auto shared = sleepFor(clock, Duration::seconds(10));
        const auto patient = awaitJoined(shared);
        const auto linked = awaitLinked(shared);
        // The joined task is cancelled, yet it keeps waiting and leaves the shared sleep alone.
        // After ten seconds it still gets true, as does the linked awaiter.
        patient.cancel();
        QVERIFY(!shared.isFinished());
        QVERIFY(!patient.isFinished());

        clock.advance(Duration::seconds(10));
        QCOMPARE(shared.result(), true);
        QCOMPARE(patient.result(), true);
        QCOMPARE(linked.result(), true);
    }

    void aDetachedTaskRunsToItsEnd()
    {
        ManualClock clock;
        int count = 0;
        // Throwing away the handle must neither cancel nor destroy the waiting coroutine.
        std::ignore = countAfter(clock, second, &count);
        clock.advance(second);
        QCOMPARE(count, 1);
    }

    void anOwnerDestroyedMidSleepIsNotTouched()
    {
        ManualClock clock;
        auto owner = std::make_unique<QObject>();
        const auto loop = renameEverySecond(owner.get(), clock);
        clock.advance(second);
        QCOMPARE(owner->objectName(), QStringLiteral("renamed 1"));

        // Destroyed while the loop sleeps. The next tick wakes the loop, which finds no owner and
        // returns the one rename it had made.
        owner.reset();
        clock.advance(second);
        QVERIFY(loop.isFinished());
        QCOMPARE(loop.result(), 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TaskTest)

} // namespace tst_task

#include "tst_task.moc"
