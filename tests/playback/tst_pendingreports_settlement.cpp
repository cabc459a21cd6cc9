// Stored positions at sign-out: they get a bounded time to go out, whatever is left is dropped, and the caller
// learns how much of its budget remains. Time is the manual clock's.

#include "core/async/ManualClock.h"
#include "playback/reports/FilePendingReportStore.h"
#include "playback/reports/PendingReports.h"
#include "tests/playback/support/PendingReportDoubles.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace tst_pendingreports_settlement
{

using namespace zavelo;

namespace
{

// The longest a settlement may spend on the stored positions. One that uses all of it hands back
// 10 - 7 = 3 seconds of the total below.
constexpr auto positionsBudget = Duration::seconds(7);
constexpr auto totalBudget = Duration::seconds(10);

PendingReport at(const QString &itemID, qint64 seconds)
{
    return {itemID, QStringLiteral("source"), Duration::seconds(seconds)};
}

// Answers once the manual clock has moved on by `delay`. A sleep that ends early returns false,
// which becomes an unreachable error, so a send that was cut off never looks accepted.
Task<Result<void>> acceptAfter(Clock &clock, Duration delay)
{
    const bool slept = co_await clock.sleep(delay);
    co_return slept ? Result<void>() : Result<void>(ZaveloError::unreachable());
}

/// Stands in for the application's flush that is already running: it takes `delay`, then has sent `itemID`.
Task<> runningFlush(Clock &clock, Duration delay, PendingReportStore &store, QString itemID)
{
    // The item is removed whether or not the sleep ran to its end. The clock and the store are
    // held by reference across both waits, so they must outlive the task; the item's name is a
    // copy.
    const bool slept = co_await clock.sleep(delay);
    Q_UNUSED(slept);
    const auto removed = co_await store.removeItem(itemID);
    Q_UNUSED(removed);
}

QStringList names(const char *spaced)
{
    return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Each test fills a store on disk, starts a settlement and moves the manual clock by hand, then
// checks three things: the time handed back, the items the reporter was asked to send, and that
// the store is empty. The disk work runs in real time while the budgets run on the manual clock,
// so a test waits for a send to begin before it advances the clock past it.
class PendingReportsSettlementTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_directory;
    std::unique_ptr<FilePendingReportStore> m_store;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<RecordingReporter> m_reporter;

    FilePendingReportStore &store()
    {
        return *m_store;
    }
    ManualClock &clock()
    {
        return *m_clock;
    }
    RecordingReporter &reporter()
    {
        return *m_reporter;
    }
    // Each save is awaited before the next begins, so everything is stored by the time a
    // settlement starts.
    void storeItems(const QStringList &items)
    {
        for (const auto &item : items)
            QVERIFY(awaitTask(store().save(at(item, 60)))->ok());
    }
    /// Every stop report takes `delay` on the manual clock; one cut off by cancellation fails.
    void sendsTake(Duration delay)
    {
        // The wait starts when a report is asked for, not when this is set up, so the delays of
        // consecutive reports add up.
        reporter().answer = [this, delay](PendingReport) {
            return acceptAfter(clock(), delay);
        };
    }
    /// Lets the disk work run until the reporter has been asked for `count` stop reports.
    bool waitForStops(qsizetype count)
    {
        return QTest::qWaitFor([&] {
            return reporter().stopped.size() >= count;
        });
    }
    // A read that fails or never finishes counts as not empty, so a broken store can't pass for a
    // cleared one.
    bool storeIsEmpty()
    {
        const auto all = awaitTask(store().all());
        return all && all->ok() && all->value().isEmpty();
    }
    // Without `joining` there is no earlier flush to wait for, and the settlement goes straight to
    // the stored positions.
    Task<Duration> settle(std::optional<Task<>> joining = std::nullopt)
    {
        return PendingReports::settleForSignOut(store(),
                                                reporter(),
                                                positionsBudget,
                                                totalBudget,
                                                clock(),
                                                std::move(joining));
    }

private Q_SLOTS:
    void init()
    {
        m_directory = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<FilePendingReportStore>(m_directory->path());
        m_clock = std::make_unique<ManualClock>();
        m_reporter = std::make_unique<RecordingReporter>();
    }
    void cleanup()
    {
        // The directory goes last, after the store that keeps its file there.
        m_clock.reset();
        m_store.reset();
        m_reporter.reset();
        m_directory.reset();
    }

    void nothingStoredGivesTheWholeBudget()
    {
        // The clock is never advanced here, so the settlement has to finish without waiting for
        // any time to pass.
        QCOMPARE(awaitTask(settle()), totalBudget);
        QVERIFY(reporter().stopped.isEmpty());
    }

    void flushFinishingEarlyGivesBackTheRest()
    {
        storeItems({QStringLiteral("a"), QStringLiteral("b")});
        sendsTake(Duration::seconds(1));
        const auto settling = settle();
        // The second report is asked for only after the first has been answered. Advancing both
        // seconds at once would leave the second report still waiting.
        QVERIFY(waitForStops(1));
        clock().advance(Duration::seconds(1));
        QVERIFY(waitForStops(2));
        clock().advance(Duration::seconds(1));

        // Two reports of one second each use 2 of the 10 seconds, which leaves 8.
        QCOMPARE(awaitTask(settling), Duration::seconds(8));
        QCOMPARE(reporter().stoppedItems(), names("a b"));
        QVERIFY(storeIsEmpty());
    }

    void flushStillRunningAtTheLimitIsCutOffAndTheRestDropped()
    {
        storeItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        sendsTake(Duration::seconds(5));
        const auto settling = settle();
        QVERIFY(waitForStops(1));
        clock().advance(Duration::seconds(5));
        QVERIFY(waitForStops(2));
        // "a" took 5 seconds, and "b" would need until second 10. This step reaches the limit at 5
        // + 2 = 7, with "b" still under way and "c" not yet asked for.
        clock().advance(Duration::seconds(2));

        QCOMPARE(awaitTask(settling), totalBudget - positionsBudget);
        QVERIFY(storeIsEmpty());
        // Far more time than any report needs: had the settlement gone on in the background, "c"
        // would now turn up among the stops.
        clock().advance(Duration::seconds(60));
        QCoreApplication::processEvents();
        QCOMPARE(reporter().stoppedItems(), names("a b"));
    }

    void runningFlushIsJoinedBeforeAnythingIsSent()
    {
        storeItems({QStringLiteral("a"), QStringLiteral("b")});
        sendsTake(Duration::seconds(1));
        // Had the settlement read the store before the running flush ended, it would send "a" a second time.
        const auto settling = settle(runningFlush(clock(), Duration::seconds(2), store(), QStringLiteral("a")));
        // Ends the running flush, which then removes "a" and leaves only "b" to send.
        clock().advance(Duration::seconds(2));
        QVERIFY(waitForStops(1));
        clock().advance(Duration::seconds(1));

        // The joined flush counts against the budget too: 2 seconds for it and 1 for "b" leave 10
        // - 3 = 7.
        QCOMPARE(awaitTask(settling), Duration::seconds(7));
        QCOMPARE(reporter().stoppedItems(), names("b"));
        QVERIFY(storeIsEmpty());
    }

    void runningFlushPastTheLimitIsNotFollowedBySends()
    {
        storeItems({QStringLiteral("a"), QStringLiteral("b")});
        sendsTake(Duration::seconds(1));
        // Kept in a variable so that the test can still follow this flush after the settlement has
        // returned. Its 9 seconds go past the limit of 7.
        const auto running = runningFlush(clock(), Duration::seconds(9), store(), QStringLiteral("a"));
        const auto settling = settle(running);
        clock().advance(positionsBudget);

        QCOMPARE(awaitTask(settling), totalBudget - positionsBudget);
        QVERIFY(storeIsEmpty());
        // The running flush is not stopped by the settlement; once it ends, the cut-off settlement sends nothing.
        QVERIFY(!running.isFinished());
        // 7 + 2 = 9 seconds: the running flush wakes and removes "a" from a store that is already
        // empty.
        clock().advance(Duration::seconds(2));
        QVERIFY(QTest::qWaitFor([&] {
            return running.isFinished();
        }));
        // Gives a send that might still be queued the chance to show up before the check.
        QCoreApplication::processEvents();
        QVERIFY(reporter().stopped.isEmpty());
    }
};

ZAVELO_TEST_GUILESS_MAIN(PendingReportsSettlementTest)

} // namespace tst_pendingreports_settlement

#include "tst_pendingreports_settlement.moc"
