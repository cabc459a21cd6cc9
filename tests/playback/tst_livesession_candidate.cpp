// How a live session treats the events of its engines around a reconnect: the stall grace, the frozen picture, the
// candidate pre-rolled on the new stream and its promotion, with engines the test drives and the fake server.

#include "support/LiveSessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QtTest>

namespace tst_livesession_candidate
{

using namespace zavelo;
using namespace zavelo::test;
using Kind = PlayerEvent::Kind;
using Failure = LiveSessionState::Failure;

// Milliseconds of real time, for what depends on the server or the event loop; the session's own
// periods are run through by advancing the fixture's clock.
constexpr int wait = 10000;

// The test plays the part of the engines: `send` hands the session an event as if the engine had
// raised it, and the session's answer is mostly checked on the very next line. Engines are
// numbered in the order they were made within a test, across sessions.
class LiveSessionCandidateTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LiveSessionFixture> m_fixture;
    ScriptedEngines m_engines;
    // Declared after the fixture and the engines, so it is destroyed before them; `cleanup` keeps
    // to that order too.
    std::unique_ptr<LiveSession> m_session;

    LiveSessionFixture &fixture()
    {
        return *m_fixture;
    }
    LiveSession &session()
    {
        return *m_session;
    }
    // The engine must have been made and not yet deleted, as the pointer is followed unchecked.
    // For a retired one use `emptiedOrGone`.
    ScriptedEngine &engine(qsizetype index)
    {
        return *m_engines.at(index);
    }
    /// Retired with its player emptied; the session deletes such an engine on a later turn of the loop.
    bool emptiedOrGone(qsizetype index) const
    {
        // The null test comes first, since a deleted engine has no flag left to read.
        return m_engines.at(index).isNull() || m_engines.at(index)->emptiedPlayer;
    }
    // Waits for exactly `count`, so an engine too many fails the test as well.
    bool enginesMade(int count)
    {
        return QTest::qWaitFor(
            [&] {
                return fixture().enginesMade == count;
            },
            wait);
    }
    // Compares the whole history of calls, so an unexpected extra call makes this time out.
    bool liveCalls(const QStringList &expected)
    {
        return QTest::qWaitFor(
            [&] {
                return fixture().liveCalls() == expected;
            },
            wait);
    }
    /// A session whose first engine plays.
    bool playing()
    {
        m_session = fixture().makeSession(fixture().scriptedEngines(m_engines));
        if (!enginesMade(1))
            return false;
        engine(0).send(Kind::playing);
        // The state changes within `send`, while the start report travels over HTTP and has to be
        // waited for.
        return session().state() == LiveSessionState::playing() && liveCalls(calls("open, start A"));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<LiveSessionFixture>();
        QVERIFY(fixture().listen());
        // Engine numbers start at 0 again in the next test.
        m_engines.clear();
    }

    void cleanup()
    {
        if (m_session) {
            m_session->stop();
            // Stopping may still send a report and a close. They are given time to end before the
            // fixture goes; running out of time here does not fail the test.
            std::ignore = QTest::qWaitFor(
                [&] {
                    return fixture().activity->begun == fixture().activity->ended;
                },
                wait);
        }
        m_session.reset();
        m_fixture.reset();
    }

    void aStallIsWaitedOutUnlessItLastsEightSeconds()
    {
        QVERIFY(playing());
        engine(0).send(Kind::stalled);
        // Seven seconds stay below the limit, and `playing` ends that stall, so the next one
        // counts from zero. `paused` then ends the second, and a full eight seconds pass without a
        // reconnect.
        fixture().clock->advance(Duration::seconds(7));
        engine(0).send(Kind::playing);
        engine(0).send(Kind::stalled);
        engine(0).send(Kind::paused);
        fixture().clock->advance(Duration::seconds(8));
        QCOMPARE(session().state(), LiveSessionState::playing());
        QVERIFY(session().paused());

        // This time nothing interrupts the stall, so the eighth second starts the reconnect and
        // freezes the picture once.
        engine(0).send(Kind::playing);
        engine(0).send(Kind::stalled);
        fixture().clock->advance(Duration::seconds(8));
        QCOMPARE(session().state(), LiveSessionState::reconnecting());
        QCOMPARE(engine(0).freezes, 1);
    }

    void theEndOfTheStreamReconnectsAtOnceButFailsAStart()
    {
        QVERIFY(playing());
        engine(0).send(Kind::ended);
        QCOMPARE(session().state(), LiveSessionState::reconnecting());

        // Stopped before the event loop turns, so no candidate was made and the next session's
        // engine gets number 1.
        m_session->stop();
        m_session = fixture().makeSession(fixture().scriptedEngines(m_engines));
        QVERIFY(enginesMade(2));
        // The same event as above, but this engine has not played yet, so there is nothing to
        // reconnect to and the start fails.
        engine(1).send(Kind::ended);
        QCOMPARE(session().state(), LiveSessionState::failed(Failure::unavailable));
        QVERIFY(engine(1).emptiedPlayer);
    }

    void aCandidateIsPromotedWhenItPlays()
    {
        QVERIFY(playing());
        const auto shown = session().player();
        engine(0).send(Kind::interrupted);
        QVERIFY(enginesMade(2));
        // The session was not paused, so the candidate is told to play at once, while the old
        // player stays on show.
        QCOMPARE(engine(1).plays, 1);
        QCOMPARE(session().player(), shown);
        // The old engine's own events while frozen are no business of the candidate's.
        engine(0).send(Kind::paused);
        // With playback wanted, being ready is not enough for a promotion, and `refused` does not
        // end the attempt either.
        engine(1).send(Kind::ready);
        engine(1).send(Kind::refused);
        QCOMPARE(session().state(), LiveSessionState::reconnecting());

        engine(1).send(Kind::playing);
        QCOMPARE(session().state(), LiveSessionState::playing());
        QCOMPARE(session().player(), engine(1).player());
        QVERIFY(emptiedOrGone(0));
        // The close of A and its stopped report may arrive in either order, but both precede the
        // new open.
        QVERIFY(liveCalls(calls("open, start A, close A, stopped A, open, start B"))
                || liveCalls(calls("open, start A, stopped A, close A, open, start B")));
        // The window was cancelled by the promotion.
        fixture().clock->advance(Duration::seconds(60));
        QCOMPARE(session().state(), LiveSessionState::playing());
    }

    void pausedWhileReconnectingPromotesWhenReadyAndReportsOnPlay()
    {
        QVERIFY(playing());
        engine(0).send(Kind::paused);
        engine(0).send(Kind::ended);
        QVERIFY(enginesMade(2));
        // The viewer had paused before the break, so the candidate is loaded without being told to
        // play.
        QCOMPARE(engine(1).plays, 0);
        engine(1).send(Kind::ready);
        // A paused candidate will not send `playing` by itself, so here `ready` has to be enough
        // for the promotion.
        QCOMPARE(session().state(), LiveSessionState::playing());
        QVERIFY(session().paused());
        QCOMPARE(session().player(), engine(1).player());
        fixture().clock->advance(Duration::seconds(30));
        // Whatever the promotion and the time that passed made the session send is in the server's log.
        QTRY_COMPARE_WITH_TIMEOUT(fixture().requests->answered, fixture().requests->started, wait);
        // One open for each stream: the time that passed caused no further reconnect. B has not
        // played, so its start is not reported yet.
        QCOMPARE(fixture().liveCalls().count(QStringLiteral("open")), 2);
        QVERIFY(!fixture().liveCalls().contains(QStringLiteral("start B")));

        engine(1).send(Kind::playing);
        QVERIFY(!session().paused());
        QTRY_VERIFY_WITH_TIMEOUT(fixture().liveCalls().contains(QStringLiteral("start B")), wait);
    }

    void playPressedOnTheFrozenPictureStartsTheCandidate()
    {
        QVERIFY(playing());
        engine(0).send(Kind::paused);
        engine(0).send(Kind::interrupted);
        QVERIFY(enginesMade(2));
        QCOMPARE(engine(1).plays, 0);
        // On the frozen engine this event counts as the viewer's wish: the picture is frozen a
        // second time and the play is passed on to the candidate, whose count goes from 0 to 1.
        engine(0).send(Kind::playing);
        QCOMPARE(engine(0).freezes, 2);
        QVERIFY(!session().paused());
        QCOMPARE(engine(1).plays, 1);
        QCOMPARE(session().state(), LiveSessionState::reconnecting());
    }

    void aKeptPlayerMovesThePreRollOntoTheShownPlayer()
    {
        QVERIFY(playing());
        // Set up after the first engine plays, so the change that brought in the first player is
        // not counted.
        QSignalSpy players(m_session.get(), &LiveSession::playerChanged);
        const auto shown = session().player();
        engine(0).send(Kind::interrupted);
        QVERIFY(enginesMade(2));
        QVERIFY(engine(1).player() != shown);

        // The candidate had been loading on a player of its own. Keeping the player drops it at
        // once for a third engine on the shown player, from which engine 0 is detached.
        session().setKeepsPlayer(true);
        QCOMPARE(fixture().enginesMade, 3);
        QVERIFY(engine(1).emptiedPlayer);
        QVERIFY(engine(0).detached);
        QCOMPARE(engine(2).player(), shown);
        engine(2).send(Kind::playing);
        QCOMPARE(session().state(), LiveSessionState::playing());
        QCOMPARE(session().player(), shown);
        // The promotion swapped engines on one and the same player, so there was no change to
        // announce.
        QCOMPARE(players.count(), 0);
        // Only one stream was reopened for the two candidates.
        QCOMPARE(fixture().liveCalls().count(QStringLiteral("open")), 2);

        // A further break makes the engine on the shared player the frozen one, and the next candidate shares too.
        engine(2).send(Kind::interrupted);
        QVERIFY(enginesMade(4));
        QVERIFY(engine(2).detached);
        QCOMPARE(engine(3).player(), shown);
        session().stop();
        QVERIFY(engine(3).emptiedPlayer);
        // The single change is the stop, which takes the player away.
        QCOMPARE(players.count(), 1);
    }

    void aCandidateThatNeverPlaysIsReplacedUntilTheBudgetIsSpent()
    {
        QVERIFY(playing());
        engine(0).send(Kind::interrupted);
        QVERIFY(enginesMade(2));
        // Open requests are let through first, so that the jump of the clock meets a candidate
        // that is merely waiting to play.
        QTRY_COMPARE_WITH_TIMEOUT(fixture().activity->begun, fixture().activity->ended, wait);
        fixture().clock->advance(Duration::milliseconds(14999));
        QCOMPARE(fixture().enginesMade, 2);
        // 14999 + 1 ms: the window closes at exactly 15 seconds and the next candidate takes over.
        fixture().clock->advance(Duration::milliseconds(1));
        QVERIFY(engine(1).emptiedPlayer);
        QVERIFY(enginesMade(3));
        QTRY_COMPARE_WITH_TIMEOUT(fixture().activity->begun, fixture().activity->ended, wait);
        // Engines 1 and 2 were the two candidates the budget allows; the second one's window ends
        // in failure, not in a fourth engine.
        fixture().clock->advance(Duration::seconds(15));
        QCOMPARE(session().state(), LiveSessionState::failed(Failure::stopped));
        QVERIFY(engine(2).emptiedPlayer);
        QVERIFY(!session().player());
    }

    void aResumptionGivesTheBudgetBack()
    {
        QVERIFY(playing());
        // Two candidates without a resumption use up the budget, so a third round passes only if
        // playing restores it. In round 1 engine 0 breaks off and engine 1 takes over, in round 2
        // engine 1 breaks off, and so on.
        for (qsizetype round = 1; round <= 3; ++round) {
            engine(round - 1).send(Kind::interrupted);
            QVERIFY(enginesMade(int(round) + 1));
            engine(round).send(Kind::playing);
            QCOMPARE(session().state(), LiveSessionState::playing());
        }
    }

    void aRejectedProgressReportFailsTheSession()
    {
        QVERIFY(playing());
        fixture().server.forceResponse(QStringLiteral("/Sessions/Playing/Progress"), 401);
        // Ten seconds of playing make a progress report due, which meets the forced 401.
        fixture().clock->advance(Duration::seconds(10));
        QTRY_COMPARE_WITH_TIMEOUT(session().state(), LiveSessionState::failed(Failure::unauthorized), wait);
        // Retrying does not lead out of this failure.
        session().retry();
        QCOMPARE(session().state(), LiveSessionState::failed(Failure::unauthorized));
        QVERIFY(emptiedOrGone(0));
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(LiveSessionCandidateTest)

} // namespace tst_livesession_candidate

#include "tst_livesession_candidate.moc"
