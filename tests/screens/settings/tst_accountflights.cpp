/*
 * Drives AccountFlights through sign-outs, restores and the offline sign-out prompt, using fakes
 * that sleep on a hand-moved ManualClock. Nothing that sleeps ends until a test calls `advance`,
 * so a test can look at the state before, between and after the steps of a flight. A sign-out and
 * a restore exclude each other: whichever starts first holds the guard and the other finishes at
 * once with false. The prompt depends on the same guard as well as on a store read, so its tests
 * mix flights, a slow store and direct calls to `setSignOutPrompt`.
 */
#include "core/async/ManualClock.h"
#include "core/contracts/PendingReportStore.h"
#include "screens/settings/AccountFlights.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_accountflights
{

using namespace zavelo;

namespace
{

// The length of the store's read and of both kinds of work, so a single `advance(second)` ends
// whichever of them began at the current time.
const auto second = Duration::seconds(1);

/// Unsent positions that take a second of the clock to read; only `all` is used by the flights.
class SlowPendingReportStore final : public PendingReportStore
{
public:
    explicit SlowPendingReportStore(ManualClock &clock)
        : m_clock(clock)
    {
    }

    QList<PendingReport> reports;
    // Looked at only after the sleep in `all`, as `reports` is, so the values held when the clock
    // reaches the end of the read decide its result.
    bool failing = false;

    Task<Result<QList<PendingReport>, StorageError>> all() override
    {
        // Suspends before any result exists. This gap is what lets a test check that no prompt is
        // shown yet, or start a flight while the read is pending.
        const bool slept = co_await m_clock.sleep(second);
        Q_UNUSED(slept);
        if (failing)
            co_return StorageError{QStringLiteral("unreadable")};
        co_return reports;
    }

    Task<Result<void, StorageError>> save(PendingReport) override
    {
        // This and the four methods below end with an error without sleeping or changing
        // `reports`, so a call to one of them can't pass for a success.
        co_return StorageError{QStringLiteral("unused")};
    }
    Task<Result<bool, StorageError>> saveKeepingFurthest(PendingReport) override
    {
        co_return StorageError{QStringLiteral("unused")};
    }
    Task<Result<std::optional<PendingReport>, StorageError>> report(QString) override
    {
        co_return StorageError{QStringLiteral("unused")};
    }
    Task<Result<void, StorageError>> remove(PendingReport, std::optional<PendingReport>) override
    {
        co_return StorageError{QStringLiteral("unused")};
    }
    Task<Result<void, StorageError>> removeItem(QString) override
    {
        co_return StorageError{QStringLiteral("unused")};
    }

private:
    // Held by reference, so the clock must outlive the store; the tests declare the clock first
    // for that reason.
    ManualClock &m_clock;
};

/// Work that takes one second of the clock, counting its starts.
std::function<Task<>()> signOutWork(ManualClock &clock, int &starts)
{
    return [&clock, &starts]() -> Task<> {
        // Counted before the sleep, so a test sees an accepted start without moving the clock, and
        // a count of 0 proves that refused work was not even called.
        ++starts;
        const bool slept = co_await clock.sleep(second);
        Q_UNUSED(slept);
    };
}

// The parameters are copied into the coroutine's frame, but `clock` and `done` still refer to the
// caller's objects, which must live until the sleep ends. `done` is written only then.
Task<> sleepThen(ManualClock &clock, Duration duration, bool *done)
{
    const bool slept = co_await clock.sleep(duration);
    Q_UNUSED(slept);
    *done = true;
}

/// A restore that takes one second and then hands back a follow-up that ends `followUp` seconds later.
AccountFlights::RestoreWork
restoreWork(ManualClock &clock, int &starts, std::optional<int> followUp, bool *followUpDone)
{
    // `clock`, `followUp` and `followUpDone` are read again after the sleep. A lambda coroutine
    // reaches its captures through the closure, not through its own frame, so the function object
    // has to stay alive until the coroutine ends, even if the flights object goes first.
    return [&clock, &starts, followUp, followUpDone]() -> Task<std::optional<Task<>>> {
        ++starts;
        const bool slept = co_await clock.sleep(second);
        Q_UNUSED(slept);
        // Without a follow-up `followUpDone` is not touched, which is why callers that pass
        // `std::nullopt` can pass a null pointer with it.
        if (!followUp)
            co_return std::nullopt;
        // The follow-up is created after the first sleep, so its time adds to that second: a
        // restore started at 0 with a follow-up of 5 ends its own work at 1 and the follow-up at
        // 6.
        co_return sleepThen(clock, Duration::seconds(*followUp), followUpDone);
    };
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in `_data` fills the table
// for the slot of the same name, which then runs once for each row.
class AccountFlightsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRestoreWhileASignOutRunsIsRefused()
    {
        ManualClock clock;
        AccountFlights flights;
        int signOuts = 0;
        int restores = 0;

        const auto signOut = flights.runSignOut(signOutWork(clock, signOuts));
        QVERIFY(flights.isSigningOut());
        const auto restore = flights.runRestore(restoreWork(clock, restores, std::nullopt, nullptr));
        // Read without advancing the clock, so the refusal has to be complete by the time
        // `runRestore` returns.
        QCOMPARE(restore.result(), false);
        QCOMPARE(restores, 0);
        QVERIFY(!flights.isRestoring());

        clock.advance(second);
        QCOMPARE(signOut.result(), true);
        QVERIFY(!flights.isSigningOut());
    }

    void aSignOutWhileARestoreRunsIsRefused()
    {
        ManualClock clock;
        AccountFlights flights;
        int signOuts = 0;
        int restores = 0;

        const auto restore = flights.runRestore(restoreWork(clock, restores, std::nullopt, nullptr));
        QVERIFY(flights.isRestoring());
        const auto signOut = flights.runSignOut(signOutWork(clock, signOuts));
        QCOMPARE(signOut.result(), false);
        QCOMPARE(signOuts, 0);

        clock.advance(second);
        QCOMPARE(restore.result(), true);
        QVERIFY(!flights.isRestoring());
    }

    // In seconds of the clock: the restore runs from 0 to 1, its follow-up from 1 to 6, and a
    // sign-out let in at 1 ends at 2. The guard covers only the first stretch, while the caller's
    // task covers both.
    void aRestoreReleasesItsGuardBeforeAwaitingItsFollowUp()
    {
        ManualClock clock;
        AccountFlights flights;
        QSignalSpy restoring(&flights, &AccountFlights::restoringChanged);
        int restores = 0;
        bool followUpDone = false;

        const auto first = flights.runRestore(restoreWork(clock, restores, 5, &followUpDone));
        const auto again = flights.runRestore(restoreWork(clock, restores, 5, &followUpDone));
        QCOMPARE(again.result(), false);
        QCOMPARE(restores, 1);

        clock.advance(Duration::seconds(1));
        QVERIFY(!flights.isRestoring());
        // One notice for the start and one for the release. The refused second restore adds none,
        // since it never changed the state.
        QCOMPARE(restoring.count(), 2);
        QVERIFY(!first.isFinished());

        // The follow-up still holds the caller, but no longer the guard.
        int signOuts = 0;
        const auto signOut = flights.runSignOut(signOutWork(clock, signOuts));
        // Already 1 before the clock moves again, so the sign-out was accepted while the restore's
        // caller was still waiting.
        QCOMPARE(signOuts, 1);

        clock.advance(Duration::seconds(5));
        QVERIFY(followUpDone);
        QCOMPARE(first.result(), true);
        QCOMPARE(signOut.result(), true);
    }

    // The restore is suspended when its owner goes away. The clock and the flag it uses belong to
    // the test and outlive it, so both the work and the follow-up can still finish.
    void flightsDestroyedDuringARestoreLetItEnd()
    {
        ManualClock clock;
        auto flights = std::make_unique<AccountFlights>();
        int restores = 0;
        bool followUpDone = false;
        const auto restore = flights->runRestore(restoreWork(clock, restores, 1, &followUpDone));
        flights.reset();
        // One step covers two sleeps in a row: the work wakes at 1 and only then begins the
        // follow-up, which has to be timed from 1, not from 2, to end within this call.
        clock.advance(Duration::seconds(2));
        QVERIFY(followUpDone);
        QCOMPARE(restore.result(), true);
    }

    void thePromptWarnsAboutUnsentPositions_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<bool>("hasUnsentPositions");

        QTest::newRow("nothing stored") << 0 << false << false;
        QTest::newRow("one stored position") << 1 << false << true;
        // A position is stored here too, so the missing warning comes from the failed read and not
        // from an empty list.
        QTest::newRow("an unreadable store asks without the warning") << 1 << true << false;
    }

    void thePromptWarnsAboutUnsentPositions()
    {
        QFETCH(int, stored);
        QFETCH(bool, failing);
        QFETCH(bool, hasUnsentPositions);

        ManualClock clock;
        SlowPendingReportStore store(clock);
        for (int index = 0; index < stored; ++index)
            store.reports.append(PendingReport{QStringLiteral("item%1").arg(index), QStringLiteral("source"), second});
        store.failing = failing;
        AccountFlights flights;
        QSignalSpy changed(&flights, &AccountFlights::signOutPromptChanged);

        const auto prompt = flights.promptSignOut(store);
        QVERIFY(!flights.signOutPrompt());
        clock.advance(second);
        QVERIFY(prompt.isFinished());
        QCOMPARE(flights.signOutPrompt(), OfflineSignOutPrompt{hasUnsentPositions});
        // A single notice: the prompt appears once, with its answer already in it, instead of
        // being shown first and corrected after the read.
        QCOMPARE(changed.count(), 1);
        // No flight is running at this point, so the prompt now held is enough to rule out
        // another.
        QVERIFY(!flights.canPromptSignOut());
    }

    // The store is empty, so a fresh read would give a prompt with false. Keeping true, and
    // finishing without a clock step, shows that the held prompt was left alone.
    void aHeldPromptStays()
    {
        ManualClock clock;
        SlowPendingReportStore store(clock);
        AccountFlights flights;
        flights.setSignOutPrompt(OfflineSignOutPrompt{true});

        const auto prompt = flights.promptSignOut(store);
        QVERIFY(prompt.isFinished());
        QCOMPARE(flights.signOutPrompt(), OfflineSignOutPrompt{true});
    }

    void noQuestionIsAskedWhileAFlightRuns_data()
    {
        QTest::addColumn<bool>("restoring");
        QTest::newRow("during a restore") << true;
        QTest::newRow("during a sign-out") << false;
    }

    void noQuestionIsAskedWhileAFlightRuns()
    {
        QFETCH(bool, restoring);
        ManualClock clock;
        SlowPendingReportStore store(clock);
        // With one report stored, a read that did take place would end in a prompt with the
        // warning.
        store.reports.append(PendingReport{});
        AccountFlights flights;
        int runs = 0;

        const auto flight = restoring ? flights.runRestore(restoreWork(clock, runs, std::nullopt, nullptr))
                                      : flights.runSignOut(signOutWork(clock, runs));
        const auto prompt = flights.promptSignOut(store);
        // Refused at once, without reading the store.
        QVERIFY(prompt.isFinished());
        // Long enough for the flight and also for a store read begun at the same moment, so a
        // prompt set late would be caught by the last check.
        clock.advance(second);
        QCOMPARE(flight.result(), true);
        QVERIFY(!flights.signOutPrompt());
    }

    // The read is accepted first and the restore starts while it is pending; both end at second 1.
    // An empty store normally still leads to a prompt, as the "nothing stored" row shows, so its
    // absence here is due to the restore.
    void aFlightStartedDuringTheStoreReadCancelsThePrompt()
    {
        ManualClock clock;
        SlowPendingReportStore store(clock);
        AccountFlights flights;
        int restores = 0;

        const auto prompt = flights.promptSignOut(store);
        const auto restore = flights.runRestore(restoreWork(clock, restores, std::nullopt, nullptr));
        clock.advance(second);
        QVERIFY(prompt.isFinished());
        QCOMPARE(restore.result(), true);
        QVERIFY(!flights.signOutPrompt());
    }

    void leavingTheOfflinePhasesDropsThePrompt()
    {
        AccountFlights flights;
        flights.setSignOutPrompt(OfflineSignOutPrompt{false});

        // Between offline and offline with downloads the question stays.
        flights.phaseChanged(true);
        QCOMPARE(flights.signOutPrompt(), OfflineSignOutPrompt{false});
        flights.phaseChanged(false);
        QVERIFY(!flights.signOutPrompt());
    }

    // The count follows real changes: setting true twice gives 1, switching to false gives 2, and
    // clearing twice gives 3.
    void settingTheSamePromptAgainSendsNoNotice()
    {
        AccountFlights flights;
        QSignalSpy changed(&flights, &AccountFlights::signOutPromptChanged);
        flights.setSignOutPrompt(OfflineSignOutPrompt{true});
        flights.setSignOutPrompt(OfflineSignOutPrompt{true});
        QCOMPARE(changed.count(), 1);
        flights.setSignOutPrompt(OfflineSignOutPrompt{false});
        QCOMPARE(changed.count(), 2);
        flights.setSignOutPrompt(std::nullopt);
        flights.setSignOutPrompt(std::nullopt);
        QCOMPARE(changed.count(), 3);
    }

    // The two inputs act separately: unsent positions bring in the first sentence and the desktop
    // family the second. With both, the loss comes first and one space joins them; with neither,
    // the message is absent, not an empty string.
    void thePromptMessage_data()
    {
        QTest::addColumn<bool>("hasUnsentPositions");
        QTest::addColumn<ZaveloPlatform>("platform");
        QTest::addColumn<std::optional<QString>>("message");

        const QString lost =
            QStringLiteral("Zavelo can't reach your server, so watch progress it hasn't sent yet will be lost.");
        const QString stays = QStringLiteral("Downloads stay on this device.");
        QTest::newRow("unsent positions on the desktop family")
            << true << ZaveloPlatform::Desktop << std::optional<QString>(lost + QLatin1Char(' ') + stays);
        QTest::newRow("unsent positions on the television family")
            << true << ZaveloPlatform::Television << std::optional<QString>(lost);
        QTest::newRow("nothing unsent on the desktop family")
            << false << ZaveloPlatform::Desktop << std::optional<QString>(stays);
        QTest::newRow("nothing unsent on the television family has no message")
            << false << ZaveloPlatform::Television << std::optional<QString>();
    }

    void thePromptMessage()
    {
        QFETCH(bool, hasUnsentPositions);
        QFETCH(ZaveloPlatform, platform);
        QFETCH(std::optional<QString>, message);
        QCOMPARE(OfflineSignOutPrompt{hasUnsentPositions}.message(platform), message);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AccountFlightsTest)

} // namespace tst_accountflights

#include "tst_accountflights.moc"
