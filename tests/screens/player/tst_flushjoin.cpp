/*
 * Checks that callers with the same owner share one running flush, while another owner or a reset
 * makes room for a new one. Flushes hands FlushJoin closures that sleep on a manual clock and
 * counts how many were really started. Tests move that clock by hand, so which flush ends first is
 * fixed by the durations, and then look at the returned tasks and at currentTask().
 */
#include "core/async/ManualClock.h"
#include "screens/player/FlushJoin.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <memory>

namespace tst_flushjoin
{

using namespace zavelo;

namespace
{

/// Flush work that takes `duration` on the clock and counts how often it started.
struct Flushes {
    ManualClock clock;
    int started = 0;

    // The count rises when the closure is called, not when the flush ends, so a joined call leaves
    // it unchanged. The closure points back to this object, which must outlive it.
    std::function<Task<>()> taking(Duration duration)
    {
        return [this, duration] {
            started += 1;
            return sleep(clock, duration);
        };
    }

private:
    // Clock and duration are parameters so that they live in the coroutine's own frame; a sleeping
    // flush then does not depend on the closure that started it.
    static Task<> sleep(ManualClock &clock, Duration duration)
    {
        co_await clock.sleep(duration);
    }
};

} // namespace

class FlushJoinTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameOwnerJoinsTheRunningFlush()
    {
        Flushes flushes;
        FlushJoin join;
        const auto first = join.join(1, flushes.taking(Duration::seconds(5)));
        const auto second = join.join(1, flushes.taking(Duration::seconds(5)));
        QCOMPARE(flushes.started, 1);
        QVERIFY(join.currentTask());

        flushes.clock.advance(Duration::seconds(5));
        QVERIFY(first.isFinished());
        QVERIFY(second.isFinished());
        QVERIFY(!join.currentTask());
    }

    void anotherOwnerStartsASecondFlushThatStaysCurrent()
    {
        Flushes flushes;
        FlushJoin join;
        const auto first = join.join(1, flushes.taking(Duration::seconds(5)));
        const auto second = join.join(2, flushes.taking(Duration::seconds(10)));
        QCOMPARE(flushes.started, 2);

        // At 5 seconds the first flush ends while the second has 5 left. The ending of a flush
        // that is no longer current must not clear the current one.
        flushes.clock.advance(Duration::seconds(5));
        QVERIFY(first.isFinished());
        QVERIFY(join.currentTask());
        QVERIFY(!join.currentTask()->isFinished());

        // The second owner's flush is still the one joined.
        std::ignore = join.join(2, flushes.taking(Duration::seconds(1)));
        QCOMPARE(flushes.started, 2);

        flushes.clock.advance(Duration::seconds(5));
        QVERIFY(second.isFinished());
        QVERIFY(!join.currentTask());
    }

    void replacedFlushEndingLateLeavesNewerOneCurrent()
    {
        Flushes flushes;
        FlushJoin join;
        const auto old = join.join(1, flushes.taking(Duration::seconds(10)));
        // Reset forgets the running flush without stopping it: `old` still ends at 10 seconds,
        // when `newer`, due at 20, must stay current.
        join.reset();
        QVERIFY(!join.currentTask());

        const auto newer = join.join(1, flushes.taking(Duration::seconds(20)));
        QCOMPARE(flushes.started, 2);
        flushes.clock.advance(Duration::seconds(10));
        QVERIFY(old.isFinished());
        QVERIFY(join.currentTask());
        QVERIFY(!join.currentTask()->isFinished());

        flushes.clock.advance(Duration::seconds(10));
        QVERIFY(newer.isFinished());
        QVERIFY(!join.currentTask());
    }

    void flushThatEndsAtOnceIsNotJoinedLater()
    {
        Flushes flushes;
        FlushJoin join;
        // A zero duration ends the flush before join() returns, so it must not be kept as current,
        // or the next call would join finished work.
        const auto done = join.join(1, flushes.taking(Duration()));
        QVERIFY(done.isFinished());
        QVERIFY(!join.currentTask());

        std::ignore = join.join(1, flushes.taking(Duration::seconds(1)));
        QCOMPARE(flushes.started, 2);
    }

    void flushOutlivingTheJoinerEndsQuietly()
    {
        Flushes flushes;
        auto join = std::make_unique<FlushJoin>();
        const auto flush = join->join(1, flushes.taking(Duration::seconds(5)));
        // Destroys the FlushJoin itself while its flush sleeps; the clock lives on in `flushes`
        // and still wakes it.
        join.reset();

        flushes.clock.advance(Duration::seconds(5));
        QVERIFY(flush.isFinished());
    }
};

ZAVELO_TEST_GUILESS_MAIN(FlushJoinTest)

} // namespace tst_flushjoin

#include "tst_flushjoin.moc"
