/*
 * Checks the registry that tracks closes still running and lets final work wait for them. Closes
 * start through run(), which drops them when they end, or are entered with registerWait() and
 * taken out by token through finish(). awaitAll() holds its own work back until nothing is left to
 * wait for. Closes supplies work that sleeps on a manual clock and writes to a shared log, so
 * tests can check both when something ended and in which order.
 */
#include "core/async/ManualClock.h"
#include "screens/player/InFlightCloses.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <memory>

namespace tst_inflightcloses
{

using namespace zavelo;

namespace
{

class Closes
{
public:
    // Before the clock, which wakes its last sleepers when it goes.
    QStringList log;
    // Members are destroyed in reverse order, so a sleeper woken by the clock's destructor can
    // still append to `log`.
    ManualClock clock;

    /// A close that takes `duration`, then logs `name`. Its closure captures what it needs, as the application's
    /// do: the registry keeps the closure alive while its task runs.
    std::function<Task<>()> taking(Duration duration, QString name)
    {
        return [this, duration, name]() -> Task<> {
            co_await clock.sleep(duration);
            log.append(name);
        };
    }
    std::function<Task<>()> logging(QString name)
    {
        // Ends without suspending, for cases where work finishes inside the call that starts it.
        // The co_return is what makes the lambda a coroutine, as it awaits nothing.
        return [this, name]() -> Task<> {
            log.append(name);
            co_return;
        };
    }
};

} // namespace

class InFlightClosesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The clock is not moved, so the final work has to run within the awaitAll() call.
    void awaitAllWithNothingInFlightRunsWorkAtOnce()
    {
        Closes closes;
        InFlightCloses registry;
        const auto all = registry.awaitAll(closes.logging(QStringLiteral("final")));
        QVERIFY(all.isFinished());
        QCOMPARE(closes.log, QStringList{QStringLiteral("final")});
    }

    void awaitAllAlsoAwaitsClosesStartedMeanwhile()
    {
        Closes closes;
        InFlightCloses registry;
        registry.run(QStringLiteral("a"), closes.taking(Duration::seconds(5), QStringLiteral("a")));
        const auto all = registry.awaitAll(closes.logging(QStringLiteral("final")));

        // This close starts after awaitAll() was called and ends at 8 seconds, 3 after "a". The
        // final work must wait for it too, so looking only at the closes present at the call would
        // not be enough.
        registry.run(std::nullopt, closes.taking(Duration::seconds(8), QStringLiteral("b")));
        closes.clock.advance(Duration::seconds(5));
        QVERIFY(!all.isFinished());
        closes.clock.advance(Duration::seconds(3));
        QVERIFY(all.isFinished());
        QCOMPARE(closes.log, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("final")}));
    }

    void awaitAllSkipsAWaitFinishedBeforeItsTurn()
    {
        Closes closes;
        InFlightCloses registry;
        std::ignore = registry.registerWait(closes.taking(Duration::seconds(5), QStringLiteral("first")));
        const auto never = registry.registerWait(closes.taking(Duration::seconds(1000), QStringLiteral("never")));
        const auto all = registry.awaitAll(closes.logging(QStringLiteral("final")));

        // Finished by token while awaitAll() is still held up by "first". The final work then runs
        // at 5 seconds, although the dropped wait would have taken 1000, and "never" stays out of
        // the log.
        registry.finish(never);
        closes.clock.advance(Duration::seconds(5));
        QVERIFY(all.isFinished());
        QCOMPARE(closes.log, (QStringList{QStringLiteral("first"), QStringLiteral("final")}));
    }

    void awaitAllHasNoTimeLimitOfItsOwn()
    {
        Closes closes;
        InFlightCloses registry;
        std::ignore = registry.registerWait(closes.taking(Duration::seconds(3600), QStringLiteral("slow")));
        const auto all = registry.awaitAll(closes.logging(QStringLiteral("final")));

        // One second short of the hour the wait still holds, so no shorter limit has cut it off.
        closes.clock.advance(Duration::seconds(3599));
        QVERIFY(!all.isFinished());
        closes.clock.advance(Duration::seconds(1));
        QVERIFY(all.isFinished());
    }

    void labelsNameRunningClosesStartedWithAnItem()
    {
        Closes closes;
        InFlightCloses registry;
        registry.run(QStringLiteral("a"), closes.taking(Duration::seconds(5), QStringLiteral("a")));
        registry.run(std::nullopt, closes.taking(Duration::seconds(5), QStringLiteral("unlabelled")));
        registry.run(QStringLiteral("b"), closes.taking(Duration::seconds(10), QStringLiteral("b")));
        std::ignore = registry.registerWait(closes.taking(Duration::seconds(20), QStringLiteral("registered")));
        // The count covers all four entries, but only the two closes started with an item have a
        // label.
        QCOMPARE(registry.labels(), (QSet<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(registry.count(), 4);

        // At 5 seconds "a" and the unlabelled close end, leaving 2; at 10 "b" ends, leaving the
        // registered wait, which counts but has no label.
        closes.clock.advance(Duration::seconds(5));
        QCOMPARE(registry.labels(), QSet<QString>{QStringLiteral("b")});
        QCOMPARE(registry.count(), 2);
        closes.clock.advance(Duration::seconds(5));
        QVERIFY(registry.labels().isEmpty());
        QCOMPARE(registry.count(), 1);
    }

    void closeThatEndsAtOnceLeavesNothingRegistered()
    {
        Closes closes;
        InFlightCloses registry;
        // The close ends before run() returns, so the registry must not be left holding an entry
        // whose end has already passed.
        registry.run(QStringLiteral("a"), closes.logging(QStringLiteral("a")));
        QCOMPARE(closes.log, QStringList{QStringLiteral("a")});
        QCOMPARE(registry.count(), 0);
        QVERIFY(registry.labels().isEmpty());
    }

    void finishingTwiceOrAnUnknownTokenChangesNothing()
    {
        Closes closes;
        InFlightCloses registry;
        const auto first = registry.registerWait(closes.logging(QStringLiteral("first")));
        const auto second = registry.registerWait(closes.logging(QStringLiteral("second")));
        QCOMPARE(second.id, first.id + 1);

        // Only the first of these three calls may remove something: the count goes from 2 to 1,
        // with `second` remaining.
        registry.finish(first);
        registry.finish(first);
        registry.finish(InFlightCloses::Token{99});
        QCOMPARE(registry.count(), 1);
        // A new registration never reuses a finished number.
        QVERIFY(registry.registerWait(closes.logging(QStringLiteral("third"))).id > second.id);
    }

    // Destroys the registry with a close, a registered wait and an awaitAll() pending. The final
    // work must still run once the clock reaches 5 seconds, which means the pending tasks cannot
    // rely on the registry object.
    void closesOutlivingTheRegistryEndQuietly()
    {
        Closes closes;
        auto registry = std::make_unique<InFlightCloses>();
        registry->run(QStringLiteral("a"), closes.taking(Duration::seconds(5), QStringLiteral("a")));
        const auto token = registry->registerWait(closes.taking(Duration::seconds(5), QStringLiteral("b")));
        // Fetched while the registry exists and called after it is gone; the late call at the end
        // must simply return.
        const auto finish = registry->finisher();
        const auto all = registry->awaitAll(closes.logging(QStringLiteral("final")));
        registry.reset();

        closes.clock.advance(Duration::seconds(5));
        QVERIFY(all.isFinished());
        QVERIFY(closes.log.contains(QStringLiteral("final")));
        finish(token);
    }
};

ZAVELO_TEST_GUILESS_MAIN(InFlightClosesTest)

} // namespace tst_inflightcloses

#include "tst_inflightcloses.moc"
