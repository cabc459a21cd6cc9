// A live session against the fake server over HTTP, playing with the real engine: opening, reports, failures,
// generation fencing, and the close of every stream it opened.

#include "playback/MpvPlayer.h"
#include "support/FileHttpServer.h"
#include "support/LiveSessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_livesession_open
{

using namespace zavelo;
using namespace zavelo::test;
using Kind = LiveSessionState::Kind;
using Failure = LiveSessionState::Failure;

// Milliseconds of real time, for the server and the engine; the session's own periods follow the
// fixture's clock.
constexpr int wait = 15000;

// Real media plays here while the session's timers stand still until the clock is advanced. Tests
// therefore wait for a state or a request first and move the clock afterwards, so that a jump
// meets the session in a known phase.
class LiveSessionOpenTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    // Made once for the whole class and served by a new `m_media` in each test.
    QByteArray m_live;
    std::unique_ptr<LiveSessionFixture> m_fixture;
    std::unique_ptr<FileHttpServer> m_media;

    LiveSessionFixture &fixture()
    {
        return *m_fixture;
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
        m_media = std::make_unique<FileHttpServer>(m_live);
        QVERIFY(m_media->listen());
        // Comes after `listen`, as the address needs the port the media server was given.
        fixture().server.setLiveMedia({m_media->url(QStringLiteral("/live"))});
    }

    void cleanup()
    {
        // The fixture's server hands out addresses of `m_media`, so it goes first.
        m_fixture.reset();
        m_media.reset();
    }

    void playsReportsAndClosesItsStreamOnce()
    {
        const auto session = fixture().makeSession();
        QSignalSpy states(session.get(), &LiveSession::stateChanged);
        QSignalSpy players(session.get(), &LiveSession::playerChanged);
        // The event loop has not turned yet, so this is the state right after creation. Audio is
        // already active then, before a stream is open.
        QCOMPARE(session->state(), LiveSessionState::starting());
        QVERIFY(session->isActive());
        QVERIFY(session->audioActive());
        QCOMPARE(session->externalMetadata().size(), 2);
        QCOMPARE(session->externalMetadata().first().value, QStringLiteral("Headlines"));

        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        QVERIFY(session->isPlaying());
        QVERIFY(session->player());
        QCOMPARE(players.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(fixture().liveCalls(), calls("open, start A"), wait);

        // The first ten seconds bring the third call, a progress report; the next ten, after the
        // pause, bring the fourth.
        fixture().clock->advance(Duration::seconds(10));
        QTRY_COMPARE_WITH_TIMEOUT(fixture().liveCalls().size(), 3, wait);
        session->pause();
        // The pause takes hold once the engine confirms it, so it is waited for before the clock
        // moves; otherwise the fourth report might not say paused.
        QTRY_VERIFY_WITH_TIMEOUT(session->paused(), wait);
        QVERIFY(!session->isPlaying());
        QCOMPARE(session->state(), LiveSessionState::playing());
        fixture().clock->advance(Duration::seconds(10));
        QTRY_COMPARE_WITH_TIMEOUT(fixture().liveCalls().size(), 4, wait);

        // The session gives its player up on stopping, so it is held here to see that its file was
        // unloaded.
        const auto player = session->player();
        session->stop();
        QCOMPARE(session->state(), LiveSessionState::stopped());
        QVERIFY(!session->player());
        QVERIFY(!session->isActive());
        QVERIFY(!session->audioActive());
        QVERIFY(!player->hasFile());
        // A second stop changes nothing: the states counted are playing and stopped, the players
        // the new one and none.
        session->stop();
        QCOMPARE(states.count(), 2);
        QCOMPARE(players.count(), 2);

        QVERIFY(finishes(session->waitForClose(), wait));
        // The first four calls were awaited one after the other, so their order is fixed. Sorting
        // from index 4 puts `close A` before `stopped A`.
        auto sent = fixture().liveCalls();
        // The stopped report and the close go out together.
        std::sort(sent.begin() + 4, sent.end());
        QCOMPARE(sent, calls("open, start A, progress A, progress A paused, close A, stopped A"));
        QCOMPARE(fixture().activity->begun, fixture().activity->ended);
        QVERIFY(fixture().activity->begun >= 1);
        // Runs what is still queued, so a second deactivation waiting there would be counted too.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(fixture().audioCalls.deactivations, 1);
    }

    void failedOpen_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<LiveSessionState>("failed");
        QTest::addColumn<bool>("retries");
        QTest::newRow("server error: unavailable, and a retry plays")
            << 500 << LiveSessionState::failed(Failure::unavailable) << true;
        QTest::newRow("rejected token: unauthorized for good")
            << 401 << LiveSessionState::failed(Failure::unauthorized) << false;
    }

    void failedOpen()
    {
        QFETCH(int, status);
        QFETCH(LiveSessionState, failed);
        QFETCH(bool, retries);
        // Set before the session is made, since the session opens its stream without being asked.
        fixture().server.forceResponse(LiveSessionFixture::newsPlaybackInfo(), status);
        const auto session = fixture().makeSession();
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), failed, wait);
        QVERIFY(!session->isActive());
        QVERIFY(!session->player());
        // A failure keeps the audio session until the session is stopped.
        QVERIFY(session->audioActive());
        // The open failed before there was a stream, so no engine was needed.
        QCOMPARE(fixture().enginesMade, 0);

        // Lifted for both rows: the server would now answer, so a retry that stays failed was
        // turned down by the session itself.
        fixture().server.clearOverrides(LiveSessionFixture::newsPlaybackInfo());
        session->retry();
        if (retries) {
            QCOMPARE(session->state(), LiveSessionState::starting());
            QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        } else {
            QCOMPARE(session->state(), failed);
        }
        session->stop();
        QVERIFY(!session->audioActive());
        QVERIFY(finishes(session->waitForClose(), wait));
        // Just the number is compared: one close for the stream the retry opened, none where no
        // stream was ever opened.
        const auto closes = retries ? calls("close B") : QStringList();
        QCOMPARE(fixture().closedStreams().size(), closes.size());
        QCOMPARE(fixture().activity->begun, fixture().activity->ended);
    }

    void engineFailures_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<int>("engines");
        // One engine means no second try; three are the first engine and the two fresh ones.
        QTest::newRow("media the player refuses fails at once") << QStringLiteral("junk") << 1;
        QTest::newRow("media out of reach gets two fresh engines on the same stream")
            << QStringLiteral("unreachable") << 3;
    }

    void engineFailures()
    {
        QFETCH(QString, media);
        QFETCH(int, engines);
        // One byte repeated: the player can fetch this but finds no media in it.
        FileHttpServer junk(QByteArray(64 * 1024, '\x5a'));
        QVERIFY(junk.listen());
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // The port is read before closing, because a closed server reports 0. With nobody
        // listening there any more, connecting fails.
        const auto unreachable = QUrl(QStringLiteral("http://127.0.0.1:%1/live").arg(closed.serverPort()));
        closed.close();
        fixture().server.setLiveMedia({media == u"junk" ? junk.url() : unreachable});

        const auto session = fixture().makeSession();
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::failed(Failure::unavailable), wait);
        QCOMPARE(fixture().enginesMade, engines);
        QVERIFY(!session->player());
        // Waited for before `stop`, which shows that the failure alone closes the stream.
        QVERIFY(finishes(session->waitForClose(), wait));
        // Opened once, closed once, and never reported: it never played.
        QCOMPARE(fixture().liveCalls(), calls("open, close A"));
        session->stop();
    }

    void startTimeoutDropsTheLateAnswerAndRetryWaitsForItsClose()
    {
        // This delay is real time and independent of the clock, so 45 seconds can pass for the
        // session while the answer is still on its way.
        fixture().server.setDelay(LiveSessionFixture::newsPlaybackInfo(), std::chrono::milliseconds(1500));
        const auto session = fixture().makeSession();
        // The request has to reach the server before the clock moves, or the timeout would not
        // meet an open under way.
        QTRY_COMPARE_WITH_TIMEOUT(fixture().requestsTo(LiveSessionFixture::newsPlaybackInfo()).size(), 1, wait);
        fixture().clock->advance(Duration::seconds(44));
        QCOMPARE(session->state(), LiveSessionState::starting());
        // 44 + 1 seconds: a start may take up to 45 seconds and fails when they are over.
        fixture().clock->advance(Duration::seconds(1));
        QCOMPARE(session->state(), LiveSessionState::failed(Failure::unavailable));

        // The new attempt asks for a stream only once the old attempt's answer came and was closed unused.
        session->retry();
        QCOMPARE(session->state(), LiveSessionState::starting());
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        // The single engine belongs to B; the late answer for A did not get one.
        QCOMPARE(fixture().enginesMade, 1);
        // Open, close A, open and start B have all arrived before the stop, so the sort below
        // touches its two calls alone.
        QTRY_COMPARE_WITH_TIMEOUT(fixture().liveCalls().size(), 4, wait);
        session->stop();
        QVERIFY(finishes(session->waitForClose(), wait));
        auto sent = fixture().liveCalls();
        std::sort(sent.begin() + 4, sent.end());
        QCOMPARE(sent, calls("open, close A, open, start B, close B, stopped B"));
    }

    void stopWhileOpeningClosesTheStreamThatArrives()
    {
        fixture().server.setDelay(LiveSessionFixture::newsPlaybackInfo(), std::chrono::milliseconds(500));
        const auto session = fixture().makeSession();
        QTRY_COMPARE_WITH_TIMEOUT(fixture().requestsTo(LiveSessionFixture::newsPlaybackInfo()).size(), 1, wait);
        session->stop();
        QCOMPARE(session->state(), LiveSessionState::stopped());
        const auto closed = session->waitForClose();
        // The answer is still held back by the server, so there is a stream left to close and the
        // wait cannot be over yet.
        QVERIFY(!closed.isFinished());
        QVERIFY(finishes(closed, wait));
        QCOMPARE(fixture().liveCalls(), calls("open, close A"));
        // The stream that came after the stop was closed without an engine ever being made for it.
        QCOMPARE(fixture().enginesMade, 0);
        QCOMPARE(fixture().activity->begun, fixture().activity->ended);
    }

    void aSessionDroppedWithoutStopSilencesItsPlayerAndClosesItsStream()
    {
        auto session = fixture().makeSession();
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        // Held beyond the session, whose destruction has to unload and pause it.
        const auto player = session->player();
        session.reset();
        QVERIFY(!player->hasFile());
        // The pause may reach the player a little later than the unloading, so it is polled,
        // unlike `hasFile`.
        QTRY_COMPARE_WITH_TIMEOUT(player->property(QStringLiteral("pause")), QVariant(true), wait);
        // Dropping the session sends what a stop would send: one close and one stopped report.
        QTRY_COMPARE_WITH_TIMEOUT(fixture().closedStreams().size(), 1, wait);
        QTRY_COMPARE_WITH_TIMEOUT(fixture().reports(QStringLiteral("/Sessions/Playing/Stopped")).size(), 1, wait);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(fixture().audioCalls.deactivations, 1);
        // The close outlives the session and ends its background activity once the server answered.
        QTRY_COMPARE_WITH_TIMEOUT(fixture().activity->ended, fixture().activity->begun, wait);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(LiveSessionOpenTest)

} // namespace tst_livesession_open

#include "tst_livesession_open.moc"
