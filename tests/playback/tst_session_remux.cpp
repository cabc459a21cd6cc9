// A session's engine events and its streams that the server remuxes, against the fake server with the real engine.

#include "playback/MpvPlayer.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/playback/support/SessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QFile>
#include <QtTest>

namespace tst_session_remux
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Upper bound in milliseconds for each polled check, so 15 seconds. The polling macros return as
// soon as the condition holds, so a passing run doesn't wait this long.
constexpr int wait = 15000;
const QString playing = QStringLiteral("/Sessions/Playing");
const QString stopped = QStringLiteral("/Sessions/Playing/Stopped");
const QString encodings = QStringLiteral("/Videos/ActiveEncodings");
// Only the end of the path: the item's id stands before it, as the delayed path in the last test
// spells out.
const QString negotiation = QStringLiteral("/PlaybackInfo");

/// The catalog film in a container the player lacks, which only plays through the server's remux.
MediaSource matroskaSource(const QString &id)
{
    // Only the container differs from the source that plays directly. The codecs stay the same, so
    // the container alone decides for the remux.
    auto source = mp4Source(id);
    source.container = Container::other(QStringLiteral("wtv"));
    return source;
}

} // namespace

// Each test tells the fixture what the server shall serve, starts a session, waits for a state and
// then counts the requests the server saw. The counts are exact only because every test has a
// fixture of its own.
class SessionRemuxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void directPlayWithoutPlayableAudioSwitchesToRemuxOnce();
    void noFallbackWithoutTheServersRemux_data();
    void noFallbackWithoutTheServersRemux();
    void remuxedStreamPlaysToItsEndAndCloses();
    void interruptedRemuxClosesItsStreamAfterTheStopReport();
    void stopWhileTheServerOpensTheStreamClosesIt();

private:
    TestMedia m_media;
    std::unique_ptr<SessionFixture> m_fixture;
    const QString m_id = catalogid::heat;
};

void SessionRemuxTest::initTestCase()
{
    QVERIFY(m_media.make());
}

void SessionRemuxTest::init()
{
    // Unlike the media, which is made once, the fixture starts anew for each test. No stream is
    // registered here, since the tests differ in what they serve.
    m_fixture = std::make_unique<SessionFixture>();
    QVERIFY(m_fixture->setUp());
}

void SessionRemuxTest::cleanup()
{
    // A failed check returns at once and leaves the old fixture in place; the next init() then
    // replaces it.
    QVERIFY(m_fixture->finish());
    m_fixture.reset();
}

void SessionRemuxTest::directPlayWithoutPlayableAudioSwitchesToRemuxOnce()
{
    auto &fixture = *m_fixture;
    // The file behind the direct stream turns out to have no sound the player can decode.
    fixture.streamDirectly(m_id, m_media.silent());
    fixture.remuxTo(m_id, m_media.mp4());
    auto *session = fixture.play(fixture.setup(movie(m_id), mp4Source(m_id)));
    // Checked before the event loop runs: the route comes from the source's description alone,
    // which promises playable sound. The silent file is discovered later.
    QCOMPARE(session->route().kind(), PlaybackRoute::Kind::direct);
    QVERIFY(session->directMenuTracks());

    // Waiting for the negotiation first makes sure that the playing state seen next belongs to the
    // remuxed stream.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.requestsTo(negotiation).size(), 1, wait);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QCOMPARE(session->route().kind(), PlaybackRoute::Kind::remux);
    QVERIFY(!session->directMenuTracks());
    QVERIFY(session->remuxTracks());
    QCOMPARE(session->remuxTracks()->audio.size(), 2);
    QCOMPARE(session->remuxTracks()->subtitles.size(), 1);
    // Opened without an audio index: the source's default audio track.
    QCOMPARE(session->currentRemuxIndexes(), (RemuxIndexes{1, std::nullopt}));

    // Direct play never started, so only the remuxed stream's play session is reported.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(playing).size(), 1, wait);
    const auto start = fixture.reports(playing).first();
    // The id is read from the playlist request, so it is the one the stream was really fetched
    // with. The start report, the stop report and the closing request must all carry this same id.
    const auto playSession =
        queryValue(fixture.requestsTo(QStringLiteral("master.m3u8")).first(), QStringLiteral("PlaySessionId"));
    QVERIFY(!playSession.isEmpty());
    QCOMPARE(start.value(QStringLiteral("PlaySessionId")).toString(), playSession);
    QCOMPARE(start.value(QStringLiteral("PlayMethod")).toString(), QStringLiteral("Transcode"));

    // The order matters for the exact counts below: the stop comes first, then its report must
    // reach the server, then the stream must be closed.
    QVERIFY(finishes(session->stop()));
    QVERIFY(finishes(session->waitForReports()));
    QVERIFY(finishes(session->waitForClose()));
    QCOMPARE(fixture.reports(stopped).size(), 1);
    QCOMPARE(fixture.reports(stopped).first().value(QStringLiteral("PlaySessionId")).toString(), playSession);
    QCOMPARE(fixture.requestsTo(encodings).size(), 1);
    QCOMPARE(queryValue(fixture.requestsTo(encodings).first(), QStringLiteral("playSessionId")), playSession);
    // Still one negotiation after the whole run, so the fallback happened a single time.
    QCOMPARE(fixture.requestsTo(negotiation).size(), 1);
}

void SessionRemuxTest::noFallbackWithoutTheServersRemux_data()
{
    QTest::addColumn<QString>("locator");
    QTest::newRow("downloaded file") << QStringLiteral("download");
    QTest::newRow("offline copy") << QStringLiteral("offline");
    QTest::newRow("no remux service") << QStringLiteral("streams only");
}

void SessionRemuxTest::noFallbackWithoutTheServersRemux()
{
    QFETCH(QString, locator);
    auto &fixture = *m_fixture;
    // Only the streams-only row gets this file from the server; the other two open the same silent
    // file from disk.
    fixture.streamDirectly(m_id, m_media.silent());
    auto setup = fixture.setup(movie(m_id), mp4Source(m_id));
    const auto file = QUrl::fromLocalFile(m_media.silent());
    const auto downloaded = [file](const QString &) {
        return std::optional(file);
    };
    // The client is at hand in this row, yet the downloaded file has to play on its own.
    if (locator == QLatin1String("download"))
        setup.locator = MediaLocator::online(downloaded, fixture.client, fixture.client);
    else if (locator == QLatin1String("offline"))
        setup.locator = MediaLocator::offlineOnly(downloaded);
    else
        setup.locator = MediaLocator::streamsOnly(fixture.client);
    auto *session = fixture.play(setup);
    // The picture plays without sound; nothing asks the server for another stream.
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QCOMPARE(session->route().kind(), PlaybackRoute::Kind::direct);
    // Zero can be checked without waiting: a fallback would negotiate before its stream could
    // reach the playing state.
    QCOMPARE(fixture.requestsTo(negotiation).size(), 0);
}

void SessionRemuxTest::remuxedStreamPlaysToItsEndAndCloses()
{
    auto &fixture = *m_fixture;
    fixture.remuxTo(m_id, m_media.mp4());
    auto *session = fixture.play(fixture.setup(movie(m_id), matroskaSource(m_id)));
    QCOMPARE(session->route().kind(), PlaybackRoute::Kind::remux);
    // True right after the start, as the server hasn't answered yet, and false once the stream
    // plays.
    QVERIFY(session->preparingRemux());
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QVERIFY(!session->preparingRemux());
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::ended, wait);
    QVERIFY(session->reachedEnd());
    // The end itself sends the stop report, before anything calls stop. Waiting for it here lets
    // the count after finish() show that no second one follows.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(stopped).size(), 1, wait);
    // The stop after the end sends no second report; it closes the stream.
    QVERIFY(fixture.finish());
    QCOMPARE(fixture.reports(stopped).size(), 1);
    // The reported end may differ from the media's length by less than half a second.
    QVERIFY(qAbs(reportedSeconds(fixture.reports(stopped).first()) - TestMedia::seconds) < 0.5);
    QCOMPARE(fixture.requestsTo(encodings).size(), 1);
}

void SessionRemuxTest::interruptedRemuxClosesItsStreamAfterTheStopReport()
{
    auto &fixture = *m_fixture;
    // The file isn't opened; it only serves to look up the size for the cut.
    QFile media(m_media.matroska());
    auto *files = fixture.remuxTo(m_id, m_media.matroska());
    QVERIFY(files);
    // The connection breaks off halfway through the stream.
    files->cutAt(QFileInfo(media).size() / 2);
    auto *session = fixture.play(fixture.setup(movie(m_id), matroskaSource(m_id)));
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::interrupted, wait);
    // An interrupted state carries the position where playback broke off, so the optional can be
    // read here.
    const auto position = *session->state().lastPosition();
    // Nothing in this test has called stop: the session closes the broken stream by itself.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.requestsTo(encodings).size(), 1, wait);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(stopped).size(), 1, wait);
    // The report and the state must name the same position; a millisecond is left for rounding.
    QVERIFY(qAbs(reportedSeconds(fixture.reports(stopped).first()) - position.toSeconds()) < 0.001);
    // The server confirmed where the broken stream stopped: nothing is left for the flush.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.store->entry(m_id), wait);
    QTRY_COMPARE_WITH_TIMEOUT(session->player()->property(QStringLiteral("pause")), QVariant(true), wait);
}

void SessionRemuxTest::stopWhileTheServerOpensTheStreamClosesIt()
{
    auto &fixture = *m_fixture;
    fixture.remuxTo(m_id, m_media.mp4());
    // Half a second of delay holds back the answer, so the stop below falls between the request
    // and its reply.
    fixture.server->setDelay(QStringLiteral("/Items/%1/PlaybackInfo").arg(m_id), std::chrono::milliseconds(500));
    auto setup = fixture.setup(movie(m_id), matroskaSource(m_id));
    bool made = false;
    // The wrapper notes whether an engine is ever asked for and otherwise hands on to the
    // fixture's own factory.
    setup.makePlayer = [&made, make = fixture.makePlayer](const PlayerRequest &request) {
        made = true;
        return make(request);
    };
    auto *session = fixture.play(setup);
    // The request has to be at the server before the stop, or there would be no opened stream to
    // close.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.requestsTo(negotiation).size(), 1, wait);
    QVERIFY(finishes(session->stop()));
    QVERIFY(!session->preparingRemux());
    // This waits out the delayed answer as well, since the stream can be closed only once the
    // server has named it.
    QVERIFY(finishes(session->waitForClose()));
    // The stream the server opened after the stop is closed again, and never played.
    QCOMPARE(fixture.requestsTo(encodings).size(), 1);
    // Stopping isn't a state of its own: the session keeps the one it had.
    QCOMPARE(session->state().kind(), PlaybackState::Kind::preparing);
    QVERIFY(!made);
    QVERIFY(fixture.server->playbackReports().isEmpty());
}

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SessionRemuxTest)

} // namespace tst_session_remux

#include "tst_session_remux.moc"
