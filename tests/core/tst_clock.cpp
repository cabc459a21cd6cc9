/*
 * Pins down when a sleep ends and what it answers, for a clock moved by hand and for the system's
 * clock. Small coroutines sleep on a Clock and either log their wake time or return the sleep's
 * answer: true for a full sleep, false for one cut short. With ManualClock, time moves only
 * through advance, so the expected logs are exact. SystemClock needs the event loop, which
 * QTRY_VERIFY runs.
 */
#include "core/async/ManualClock.h"
#include "core/async/SystemClock.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QTest>

namespace tst_clock
{

using namespace zavelo;

namespace
{

const auto second = Duration::seconds(1);

/// Sleeps, then notes its name and the clock's time in `log`; answers whether the sleep ran its full time.
Task<bool> noteAfter(Clock &clock, Duration delay, QString name, QStringList *log)
{
    const bool slept = co_await clock.sleep(delay);
    log->append(QStringLiteral("%1@%2").arg(name).arg(clock.now().toMilliseconds()));
    co_return slept;
}

/// Two sleeps in a row: the second one begins while the clock is advancing.
Task<> noteTwice(Clock &clock, Duration first, Duration then, QStringList *log)
{
    co_await noteAfter(clock, first, QStringLiteral("first"), log);
    co_await noteAfter(clock, then, QStringLiteral("then"), log);
}

Task<bool> sleepFor(Clock &clock, Duration duration)
{
    co_return co_await clock.sleep(duration);
}

} // namespace

class ClockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sleepersWakeInDeadlineOrder()
    {
        QStringList log; // outlives the clock, whose destructor wakes the sleepers left
        ManualClock clock;
        // The returned task is dropped at once, yet the log expects its entry: a coroutine has to
        // go on running without its handle.
        std::ignore = noteAfter(clock, Duration::seconds(3), QStringLiteral("c"), &log);
        std::ignore = noteAfter(clock, second, QStringLiteral("a"), &log);
        // Shares its deadline with "c" but begins later, so the expected log also fixes that equal
        // deadlines wake in the order the sleeps began.
        std::ignore = noteAfter(clock, Duration::seconds(3), QStringLiteral("d"), &log);
        std::ignore = noteAfter(clock, Duration::seconds(2), QStringLiteral("b"), &log);

        clock.advance(Duration::seconds(5));
        // The times are the deadlines, not 5000: during an advance, now() has to stand at the
        // deadline of the sleeper being woken.
        const QStringList expected{u"a@1000"_qs, u"b@2000"_qs, u"c@3000"_qs, u"d@3000"_qs};
        QCOMPARE(log, expected);
        QCOMPARE(clock.now(), Duration::seconds(5));
    }

    void sleepsBegunDuringAnAdvanceWakeWhenDue_data()
    {
        QTest::addColumn<Duration>("then");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("due within the advance")
            << second << QStringList{u"first@1000"_qs, u"then@2000"_qs, u"after@2500"_qs};
        // The second sleep begins at 1000 and is due at 1000 + 2000 = 3000, past the advance's end
        // at 2500, so it must not appear in the log.
        QTest::newRow("due after the advance")
            << Duration::seconds(2) << QStringList{u"first@1000"_qs, u"after@2500"_qs};
    }

    void sleepsBegunDuringAnAdvanceWakeWhenDue()
    {
        QFETCH(Duration, then);
        QFETCH(QStringList, expected);
        QStringList log; // outlives the clock, whose destructor wakes the sleepers left
        ManualClock clock;
        std::ignore = noteTwice(clock, second, then, &log);
        std::ignore = noteAfter(clock, Duration::milliseconds(2500), QStringLiteral("after"), &log);

        clock.advance(Duration::milliseconds(2500));
        QCOMPARE(log, expected);
    }

    void nothingWakesBeforeItsDeadline()
    {
        ManualClock clock;
        const auto sleeping = sleepFor(clock, second);
        clock.advance(Duration::milliseconds(999));
        QVERIFY(!sleeping.isFinished());
        // 999 + 1 ms lands exactly on the deadline, which already counts as due.
        clock.advance(Duration::milliseconds(1));
        QCOMPARE(sleeping.result(), true);
    }

    void shortSleepsEndAtOnce_data()
    {
        QTest::addColumn<Duration>("duration");
        QTest::newRow("zero") << Duration();
        QTest::newRow("negative") << -second;
    }

    void shortSleepsEndAtOnce()
    {
        QFETCH(Duration, duration);
        ManualClock manual;
        SystemClock system;
        for (Clock *clock : {static_cast<Clock *>(&manual), static_cast<Clock *>(&system)}) {
            const auto sleeping = sleepFor(*clock, duration);
            // Neither an advance nor the event loop runs before this check, so a sleep of zero or
            // less must finish within the call itself.
            QVERIFY(sleeping.isFinished());
            QCOMPARE(sleeping.result(), true);
        }
    }

    void aDestroyedClockEndsItsSleepsAsCancelled()
    {
        auto clock = std::make_unique<ManualClock>();
        const auto sleeping = sleepFor(*clock, second);
        // sleepFor does not touch the clock after its await, so it can run to its end while the
        // clock is being destroyed.
        clock.reset();
        QVERIFY(sleeping.isFinished());
        QCOMPARE(sleeping.result(), false);
    }

    void systemSleepsRunTheirFullTime()
    {
        SystemClock clock;
        // Both start times are taken before the sleep begins; taken later, they could measure less
        // than 50 ms for a full sleep.
        const auto start = clock.now();
        QElapsedTimer elapsed;
        elapsed.start();
        const auto sleeping = sleepFor(clock, Duration::milliseconds(50));
        QVERIFY(!sleeping.isFinished());
        QTRY_VERIFY(sleeping.isFinished());
        QCOMPARE(sleeping.result(), true);
        QVERIFY(elapsed.elapsed() >= 50);
        QVERIFY(clock.now() - start >= Duration::milliseconds(50));
    }

    void cancellingASystemSleepWakesItAtOnce()
    {
        SystemClock clock;
        const auto sleeping = sleepFor(clock, Duration::seconds(3600));
        sleeping.cancel();
        // No event loop has run since the cancel, so the coroutine must have been resumed inside
        // cancel().
        QVERIFY(sleeping.isFinished());
        QCOMPARE(sleeping.result(), false);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ClockTest)

} // namespace tst_clock

#include "tst_clock.moc"
