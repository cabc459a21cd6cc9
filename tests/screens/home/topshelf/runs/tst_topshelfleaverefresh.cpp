#include "core/async/ManualClock.h"
#include "screens/home/topshelf/runs/TopShelfLeaveRefresh.h"
#include "tests/support/ScriptedCall.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_topshelfleaverefresh
{

using namespace zavelo;
using Kind = PlaybackState::Kind;

namespace
{

// The limit given to the object under test. The tests advance the clock by the same value, to land
// exactly on the time-out.
const Duration wait = Duration::seconds(20);

/// Counts the refreshes; with `holdNext` set, the next refresh waits until the test answers it.
struct Refreshes {
    // Raised before a refresh can be held and `finished` after it, so the two differ while a
    // refresh is pending.
    int started = 0;
    int finished = 0;
    bool holdNext = false;
    std::optional<test::Call<bool>> held;

    // The coroutine keeps the plain pointer across its suspension, so the Refreshes object must
    // outlive each run that uses it.
    static Task<> refresh(Refreshes *refreshes)
    {
        ++refreshes->started;
        // Reading the flag also clears it, so a second refresh in the same run passes straight
        // through.
        if (std::exchange(refreshes->holdNext, false)) {
            refreshes->held.emplace(QStringLiteral("refresh"));
            // The answer's value does not matter, just the moment it comes.
            const bool answered = co_await *refreshes->held;
            Q_UNUSED(answered);
        }
        ++refreshes->finished;
    }
};

// `leaving` is built from the clock and calls back into `refreshes`, so both are declared before
// it. The callback captures `this`, so a fixture must stay where it was made.
struct Fixture {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Refreshes refreshes;
    TopShelfLeaveRefresh leaving{[this] {
                                     return Refreshes::refresh(&refreshes);
                                 },
                                 clock,
                                 wait};
};

} // namespace

class TopShelfLeaveRefreshTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In these states no report is waited for, so the run is over after one refresh without the
    // clock being moved.
    void withoutAReportToWaitForItRefreshesOnce_data()
    {
        QTest::addColumn<std::optional<PlaybackState>>("session");
        QTest::newRow("no session") << std::optional<PlaybackState>();
        QTest::newRow("preparing") << std::optional(PlaybackState(Kind::preparing));
        QTest::newRow("ended") << std::optional(PlaybackState(Kind::ended));
        QTest::newRow("refused") << std::optional(PlaybackState(Kind::refused));
        QTest::newRow("interrupted") << std::optional(PlaybackState::interrupted(Duration::seconds(3)));
    }

    void withoutAReportToWaitForItRefreshesOnce()
    {
        QFETCH(std::optional<PlaybackState>, session);
        Fixture fixture;
        const auto run = fixture.leaving.leave(session);
        QVERIFY(run.isFinished());
        QCOMPARE(fixture.refreshes.finished, 1);
        QCOMPARE(fixture.leaving.listening(), 0);
    }

    void aReportAcceptedDuringTheFirstRefreshGivesASecondAtOnce_data()
    {
        QTest::addColumn<PlaybackReportKind>("report");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("stop") << PlaybackReportKind::stop << 2;
        QTest::newRow("pause") << PlaybackReportKind::pause << 2;
        QTest::newRow("progress is no answer") << PlaybackReportKind::progress << 1;
    }

    void aReportAcceptedDuringTheFirstRefreshGivesASecondAtOnce()
    {
        QFETCH(PlaybackReportKind, report);
        QFETCH(int, refreshes);
        Fixture fixture;
        // Holding the first refresh lets the report arrive while that refresh is still running.
        fixture.refreshes.holdNext = true;
        const auto run = fixture.leaving.leave(PlaybackState(Kind::playing));
        // The run listens before its first refresh has ended. Otherwise a report accepted in that
        // gap would be lost and the run would wait for the whole limit.
        QCOMPARE(fixture.leaving.listening(), 1);
        fixture.leaving.reportAccepted(report);
        fixture.refreshes.held->give(true);
        QCOMPARE(fixture.refreshes.finished, refreshes);
        // Only a run that still waits needs the clock.
        QCOMPARE(run.isFinished(), refreshes == 2);
        // For "progress" this ends the run at the limit, still with 1 refresh. For "stop" and
        // "pause" it shows that the time-out adds no third one.
        fixture.clock->advance(wait);
        QVERIFY(run.isFinished());
        QCOMPARE(fixture.refreshes.finished, refreshes);
        QCOMPARE(fixture.leaving.listening(), 0);
    }

    void withoutAReportTheRunEndsAfterTheWait()
    {
        Fixture fixture;
        // A report accepted before anyone waits is no answer for a later run.
        fixture.leaving.reportAccepted(PlaybackReportKind::stop);
        const auto run = fixture.leaving.leave(PlaybackState(Kind::paused));
        QCOMPARE(fixture.refreshes.finished, 1);
        // At 19.999 of the 20 seconds the run must still wait; the last millisecond below ends it.
        fixture.clock->advance(wait - Duration::milliseconds(1));
        QVERIFY(!run.isFinished());
        fixture.clock->advance(Duration::milliseconds(1));
        QVERIFY(run.isFinished());
        QCOMPARE(fixture.refreshes.finished, 1);
        QCOMPARE(fixture.leaving.listening(), 0);

        // Too late for the run that gave up.
        fixture.leaving.reportAccepted(PlaybackReportKind::stop);
        QCOMPARE(fixture.refreshes.started, 1);
    }

    void oneStopReportReleasesEveryWaitingRun()
    {
        Fixture fixture;
        const auto playing = fixture.leaving.leave(PlaybackState(Kind::playing));
        const auto paused = fixture.leaving.leave(PlaybackState(Kind::paused));
        // Each call to leave() is a run with its own wait, and a progress report releases neither
        // of them.
        QCOMPARE(fixture.leaving.listening(), 2);
        fixture.leaving.reportAccepted(PlaybackReportKind::progress);
        QCOMPARE(fixture.leaving.listening(), 2);
        QCOMPARE(fixture.refreshes.started, 2);

        fixture.clock->advance(Duration::seconds(5));
        fixture.leaving.reportAccepted(PlaybackReportKind::stop);
        QVERIFY(playing.isFinished());
        QVERIFY(paused.isFinished());
        // Two first refreshes plus one more for each released run make 4; the runs do not share a
        // refresh.
        QCOMPARE(fixture.refreshes.finished, 4);
        QCOMPARE(fixture.leaving.listening(), 0);

        // The time-outs were cancelled: nothing runs when their time comes.
        fixture.clock->advance(wait);
        QCOMPARE(fixture.refreshes.started, 4);
    }

    void cancellingTheRunEndsTheWaitAtOnce()
    {
        Fixture fixture;
        const auto run = fixture.leaving.leave(PlaybackState(Kind::playing));
        QVERIFY(!run.isFinished());
        // Cancelling releases the listener at once and brings no second refresh. The report and
        // the time-out that follow find nobody waiting, so the count stays at 1.
        run.cancel();
        QVERIFY(run.isFinished());
        QCOMPARE(fixture.refreshes.finished, 1);
        QCOMPARE(fixture.leaving.listening(), 0);

        fixture.leaving.reportAccepted(PlaybackReportKind::stop);
        fixture.clock->advance(wait);
        QCOMPARE(fixture.refreshes.started, 1);
    }

    void aRunCancelledDuringItsFirstRefreshDoesNotWait()
    {
        Fixture fixture;
        fixture.refreshes.holdNext = true;
        const auto run = fixture.leaving.leave(PlaybackState(Kind::playing));
        run.cancel();
        // The refresh was already under way at the cancel. Once it is answered, the run has to
        // notice the cancel and end instead of starting its 20-second wait.
        fixture.refreshes.held->give(true);
        QVERIFY(run.isFinished());
        QCOMPARE(fixture.refreshes.started, 1);
        QCOMPARE(fixture.leaving.listening(), 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfLeaveRefreshTest)

} // namespace tst_topshelfleaverefresh

#include "tst_topshelfleaverefresh.moc"
