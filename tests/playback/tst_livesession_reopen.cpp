// A live session whose stream stalls, or whose reopens fail or come late, with the real engine against the fake
// server. Apart from the cuts of tst_livesession_reconnect so that the two run side by side.

#include "playback/MpvPlayer.h"
#include "support/CutLiveStream.h"
#include "support/LiveSessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace tst_livesession_reopen
{

using namespace zavelo;
using namespace zavelo::test;
using Failure = LiveSessionState::Failure;

namespace
{

constexpr int wait = 20000;

} // namespace

// The media bytes are made once, while the fixture and its stream are new for each test. Two kinds
// of time run here: the servers and the player work in real time, but the session's windows follow
// the fixture's clock, which the tests push forward by hand. That is how a window of 45 seconds
// passes at once.
class LiveSessionReopenTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QByteArray m_live;
    std::unique_ptr<LiveSessionFixture> m_fixture;
    CutLiveStream m_stream;

    LiveSessionFixture &fixture()
    {
        return *m_fixture;
    }
    // Counts the requests for playback info that reached the server, whether they were answered,
    // refused or are still waiting for their answer.
    qsizetype opens() const
    {
        return m_fixture->requestsTo(LiveSessionFixture::newsPlaybackInfo()).size();
    }
    /// No open or close of the session is in flight.
    bool idle() const
    {
        return m_fixture->activity->begun == m_fixture->activity->ended;
    }
    /// Plays until the first stream breaks and the session reconnects.
    std::unique_ptr<LiveSession> playUntilTheBreak(const std::function<void()> &whilePlaying = {})
    {
        auto session = fixture().makeSession();
        // A time-out returns null for the caller to check, because QVERIFY returns without a value
        // and so cannot be used in a function that has a result.
        if (!QTest::qWaitFor(
                [&] {
                    return session->state() == LiveSessionState::playing();
                },
                wait))
            return nullptr;
        // Runs after the first open has succeeded and before the break, so what it changes on the
        // server meets only the reopens.
        if (whilePlaying)
            whilePlaying();
        if (!QTest::qWaitFor(
                [&] {
                    return session->state() == LiveSessionState::reconnecting();
                },
                wait))
            return nullptr;
        return session;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_live = LiveSessionFixture::liveMedia(m_folder.filePath(QStringLiteral("live.ts")));
        QVERIFY(!m_live.isEmpty());
    }

    void init()
    {
        m_fixture = std::make_unique<LiveSessionFixture>();
        QVERIFY(fixture().listen());
        QVERIFY(m_stream.serve(fixture(), m_live));
    }

    void cleanup()
    {
        m_fixture.reset();
        m_stream = {};
    }

    void aStallIsWaitedOutForEightSecondsBeforeReconnecting()
    {
        // init() has already served a stream that is cut; serving again puts one that stalls in
        // its place.
        QVERIFY(m_stream.serve(fixture(), m_live, CutLiveStream::Break::stall));

        const auto session = fixture().makeSession();
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        const auto first = session->player();
        // The clock may move only once the player has run dry, since before that there is no stall
        // to time.
        QTRY_VERIFY_WITH_TIMEOUT(first->property(QStringLiteral("paused-for-cache")).toBool()
                                     || first->property(QStringLiteral("core-idle")).toBool(),
                                 wait);
        // The two steps test the exact limit: 7999 ms still counts as playing, and one more makes
        // the 8000 ms at which the session reconnects.
        fixture().clock->advance(Duration::milliseconds(7999));
        QCOMPARE(session->state(), LiveSessionState::playing());
        fixture().clock->advance(Duration::milliseconds(1));
        QCOMPARE(session->state(), LiveSessionState::reconnecting());
        // The stalled player stays the session's player during the reconnect, and is replaced only
        // when the new stream plays.
        QCOMPARE(session->player(), first);
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        QVERIFY(session->player() != first);
        session->stop();
        QVERIFY(finishes(session->waitForClose(), wait));
        QCOMPARE(fixture().closedStreams().size(), 2);
    }

    void reopensThatFailGiveUpAfterTwoReconnects()
    {
        const auto session = playUntilTheBreak([this] {
            fixture().server.forceResponse(LiveSessionFixture::newsPlaybackInfo(), 500);
        });
        QVERIFY(session);
        // The first open and the failed reopen make two. idle() matters as well: the next wait
        // counts from the answer, so advancing the clock while the request is in flight would
        // start it too late.
        QTRY_VERIFY_WITH_TIMEOUT(opens() == 2 && idle(), wait);

        // A failed reopen leaves fifteen seconds, from its answer, before the next reconnect.
        fixture().clock->advance(Duration::milliseconds(14999));
        QCOMPARE(opens(), 2);
        fixture().clock->advance(Duration::milliseconds(1));
        QTRY_VERIFY_WITH_TIMEOUT(opens() == 3 && idle(), wait);
        QCOMPARE(session->state(), LiveSessionState::reconnecting());
        // The second reconnect has failed too. Its fifteen seconds end in failure instead of a
        // fourth open, so the count stays at 3.
        fixture().clock->advance(Duration::seconds(15));
        QCOMPARE(session->state(), LiveSessionState::failed(Failure::stopped));
        QVERIFY(!session->player());
        QCOMPARE(opens(), 3);

        // The forced answer has to go before the retry, or that open would fail as well.
        fixture().server.clearOverrides(LiveSessionFixture::newsPlaybackInfo());
        session->retry();
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        session->stop();
        QVERIFY(finishes(session->waitForClose(), wait));
        // Four opens but two closes: the first stream and the retried one. The two refused opens
        // gave no stream to close.
        QCOMPARE(fixture().closedStreams().size(), 2);
    }

    void aReopenSlowerThanTheWindowIsClosedUnusedAndTheNextOneWaitsForIt()
    {
        const auto session = playUntilTheBreak([this] {
            // The two seconds are real time, so the clock can run through the whole window, 44 + 1
            // = 45 seconds, while the answer is still on its way.
            fixture().server.setDelay(LiveSessionFixture::newsPlaybackInfo(), std::chrono::milliseconds(2000));
        });
        QVERIFY(session);
        QTRY_COMPARE_WITH_TIMEOUT(opens(), 2, wait);
        fixture().clock->advance(Duration::seconds(44));
        QCOMPARE(fixture().enginesMade, 1);
        // The window runs out before the server answered: the second reconnect starts, and asks for a stream only
        // once the late one was closed.
        fixture().clock->advance(Duration::seconds(1));
        QCOMPARE(session->state(), LiveSessionState::reconnecting());
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        // Three opens but two engines, because the late stream never gets one.
        QCOMPARE(fixture().enginesMade, 2);

        // Waits for the third stream's start report, the eighth call, so that stopping adds
        // exactly its close and its stopped report, which makes ten.
        QTRY_COMPARE_WITH_TIMEOUT(fixture().liveCalls().size(), 8, wait);
        session->stop();
        QVERIFY(finishes(session->waitForClose(), wait));
        auto sent = fixture().liveCalls();
        QCOMPARE(sent.size(), 10);
        // Each stream's close and stopped report may arrive in either order. Sorting just those
        // pairs, at 2 and 3 and at 8 and 9, fixes them and leaves the order of all other calls
        // under test.
        std::sort(sent.begin() + 2, sent.begin() + 4);
        std::sort(sent.begin() + 8, sent.end());
        QCOMPARE(sent, calls("open, start A, close A, stopped A, open, close B, open, start C, close C, stopped C"));
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(LiveSessionReopenTest)

} // namespace tst_livesession_reopen

#include "tst_livesession_reopen.moc"
