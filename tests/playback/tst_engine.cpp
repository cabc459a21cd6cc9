/*
 * Runs MpvPlayerEngine with a real headless mpv on small media files and a local HTTP server, and
 * checks the events it reports. A test builds a request, gives it to an engine, attaches an event
 * log before calling play, and then polls until the awaited event is there. Several checks that
 * something did not happen, or happened only once, first make a round trip to mpv so that late
 * events have arrived. Each engine is retired at the end. Two tests also wait for the global
 * thread pool, because mpv is destroyed there.
 */
#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "support/EventLog.h"
#include "support/FileHttpServer.h"
#include "support/TestMedia.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/PlayerTestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace tst_engine
{

using namespace zavelo;
using namespace zavelo::test;
using Kind = PlayerEvent::Kind;

namespace
{

// Upper limit in milliseconds for one wait. The polling waits return as soon as their condition
// holds, so a generous value costs time only on failure.
constexpr int wait = 10000;

// The tag must be one that fromTag accepts, because the result is dereferenced without a check.
LanguageCode language(const char *tag)
{
    return *LanguageCode::fromTag(QString::fromLatin1(tag));
}

// A track as the server lists it. Index and language are the only values that differ between two
// of them, so nothing else can tell them apart.
MediaTrack serverAudio(qint64 index, const char *tag)
{
    return MediaTrack(MediaTrack::Kind::audio,
                      index,
                      language(tag),
                      false,
                      false,
                      std::nullopt,
                      false,
                      QStringLiteral("aac"),
                      std::nullopt,
                      2);
}

PlayerRequest request(const QUrl &url, Duration start = {})
{
    PlayerRequest request;
    request.url = url;
    request.start = start;
    return request;
}

// The player is held by a shared pointer so that it can outlive its engine and be passed to
// another one.
std::unique_ptr<MpvPlayerEngine> engineFor(const PlayerRequest &request)
{
    return std::make_unique<MpvPlayerEngine>(request, std::make_shared<MpvPlayer>(MpvPlayer::Output::headless));
}

// Both parameters are taken by value: the coroutine keeps its own stream and list pointer across
// each suspension, where a reference could dangle. It returns when the stream yields an empty
// value, which marks its end.
Task<> collect(AsyncStream<Duration> stream, std::shared_ptr<QList<Duration>> into)
{
    for (;;) {
        const auto position = co_await stream.next();
        if (!position)
            co_return;
        into->append(*position);
    }
}

/// A round trip to mpv: its answer comes after every event mpv queued before it, so whatever those events cause
/// in the engine has happened once this returns.
bool settled(const MpvPlayerEngine &engine)
{
    // The value of the property does not matter, only that an answer came within the time limit.
    return awaitTask(MpvPlayer::read(engine.player().get(), QStringLiteral("pause")), wait).has_value();
}

qsizetype threadCount()
{
    // Linux lists one folder per thread here, so the number covers every thread of the process,
    // not just mpv's.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

class EngineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsPausesSeeksAndEnds();
    void holdsTheStartPositionUntilTheInitialSeekLands();
    void failureClasses_data();
    void failureClasses();
    void streamEnd_data();
    void streamEnd();
    void theEndIsTheEndHoweverItIsReached_data();
    void theEndIsTheEndHoweverItIsReached();
    void appliesThePlanBeforePlaying_data();
    void appliesThePlanBeforePlaying();
    void reportsMediaWithoutPlayableAudioBeforePlaying();
    void freezeHoldsTheFirstFrozenFrame();
    void aDetachedPlayerPlaysOnForTheNextEngine();
    void tearDownLeavesNoMpvThreadRunning();

private:
    // Made once in initTestCase and only read by the tests; copies that are cut short go into the
    // other folder.
    TestMedia m_media;
    QTemporaryDir m_copies;
};

void EngineTest::initTestCase()
{
    QVERIFY(m_media.make());
}

void EngineTest::playsPausesSeeksAndEnds()
{
    const auto engine = engineFor(request(QUrl::fromLocalFile(m_media.matroska())));
    const EventLog log(engine->events());
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::playing), wait);
    QCOMPARE(log.kinds().first(), Kind::ready);

    const auto positions = std::make_shared<QList<Duration>>();
    const auto reader = collect(engine->positions(Duration::milliseconds(100)), positions);
    QTRY_VERIFY_WITH_TIMEOUT(positions->size() >= 3, wait);
    // Compares the last tick with the first, so it shows progress without depending on exact tick
    // times.
    QVERIFY(positions->last() > positions->first());
    // The ticks belong to the first stream only.
    const auto none = std::make_shared<QList<Duration>>();
    const auto second = collect(engine->positions(Duration::milliseconds(100)), none);
    // A second stream is over from the start, so collect runs to its end without ever waiting.
    QVERIFY(second.isFinished());

    engine->pause();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::paused), wait);

    // Two seeks in a row: the position is the newer target until it lands, and only it reports its end.
    engine->seek(Duration::seconds(2));
    engine->seek(Duration::milliseconds(5000));
    QCOMPARE(engine->currentPosition(), Duration::milliseconds(5000));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::seekEnded), wait);
    QVERIFY(settled(*engine));
    // Counted after the round trip, so that a late report of the first seek would show up as a
    // second seekEnded.
    QCOMPARE(log.kinds().count(Kind::seekEnded), 1);
    QVERIFY(qAbs(engine->currentPosition().toSeconds() - 5.0) < 0.1);

    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::ended), wait);
    QVERIFY(engine->isAtEnd());
    QVERIFY(settled(*engine));
    // mpv pauses by itself at the end: that is no pause of the user's.
    QCOMPARE(log.kinds().last(), Kind::ended);
    // The one pause is from engine->pause() above; mpv's own pause at the end would make it two.
    QCOMPARE(log.kinds().count(Kind::paused), 1);

    engine->retire();
    // Retiring closes the event stream, unloads the file and clears the state of being at the end.
    QVERIFY(log.finished());
    QVERIFY(!engine->isAtEnd());
    QVERIFY(!engine->player()->hasFile());
}

void EngineTest::holdsTheStartPositionUntilTheInitialSeekLands()
{
    const auto start = Duration::seconds(3);
    const auto engine = engineFor(request(QUrl::fromLocalFile(m_media.mp4()), start));
    const EventLog log(engine->events());
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::ready), wait);
    // From ready on, the position reads as the requested 3 seconds, even if mpv has not got there
    // yet.
    QCOMPARE(engine->currentPosition(), start);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::playing), wait);
    QVERIFY(engine->currentPosition() >= start);
    // The seek to the start position is part of loading. Only seeks requested later report
    // seekEnded.
    QVERIFY(!log.contains(Kind::seekEnded));
    engine->retire();
}

void EngineTest::failureClasses_data()
{
    // The rows split failures in two: refused where the file or the server gave a definite answer,
    // interrupted where no working connection came about.
    QTest::addColumn<QString>("where");
    QTest::addColumn<Kind>("expected");
    QTest::newRow("missing local file is refused") << QStringLiteral("missing") << Kind::refused;
    QTest::newRow("local junk is refused") << QStringLiteral("junk") << Kind::refused;
    QTest::newRow("junk over the network is refused") << QStringLiteral("network junk") << Kind::refused;
    QTest::newRow("unreachable server interrupts") << QStringLiteral("nobody listening") << Kind::interrupted;
    // An error status is the server's answer: asking again gets the same one.
    QTest::newRow("404 is refused") << QStringLiteral("404") << Kind::refused;
    QTest::newRow("403 is refused") << QStringLiteral("403") << Kind::refused;
    QTest::newRow("500 is refused") << QStringLiteral("500") << Kind::refused;
    QTest::newRow("failed TLS handshake interrupts") << QStringLiteral("tls") << Kind::interrupted;
}

void EngineTest::failureClasses()
{
    QFETCH(QString, where);
    QFETCH(Kind, expected);
    // ffmpeg's messages, the HTTP status among them, reach one mpv instance of the process: the earlier rows'
    // players must be gone first.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(wait));
    QFile junk(m_media.junk());
    QVERIFY(junk.open(QIODevice::ReadOnly));
    // Serves the junk bytes. The status rows use the same server, but with an error status as its
    // answer.
    FileHttpServer server(junk.readAll());
    QVERIFY(server.listen());
    QTcpServer plain;
    QUrl url;
    if (where == QLatin1String("missing")) {
        url = QUrl::fromLocalFile(m_media.missing());
    } else if (where == QLatin1String("junk")) {
        url = QUrl::fromLocalFile(m_media.junk());
    } else if (where == QLatin1String("network junk")) {
        url = server.url();
    } else if (where == QLatin1String("tls")) {
        // A server that answers the TLS handshake with plain text.
        connect(&plain, &QTcpServer::newConnection, &plain, [&plain] {
            while (auto *socket = plain.nextPendingConnection()) {
                socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                socket->disconnectFromHost();
            }
        });
        // The TCP connection succeeds here and only the handshake fails, later than in the
        // unreachable case but with the same result.
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        url = QUrl(QStringLiteral("https://127.0.0.1:%1/media").arg(plain.serverPort()));
    } else if (where.toInt() >= 400) {
        // toInt() gives 0 for words, so only rows such as "404" get here; "nobody listening" falls
        // through to the last branch.
        server.answerWith(where.toInt());
        url = server.url();
    } else {
        // Listening for a moment finds a free port. The server is destroyed at the end of this
        // block, so the URL names a port where nobody answers.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/media").arg(closed.serverPort()));
    }

    const auto engine = engineFor(request(url));
    const EventLog log(engine->events());
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::refused) || log.contains(Kind::interrupted), wait);
    // Whatever mpv still had to say about the failed file has reached the engine.
    QVERIFY(settled(*engine));
    // The whole list is compared: no ready before the failure, and no second failure after it.
    QCOMPARE(log.kinds(), QList<Kind>{expected});
    engine->retire();
}

void EngineTest::streamEnd_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<Kind>("expected");
    QTest::newRow("whole stream ends") << QStringLiteral("whole stream") << Kind::ended;
    QTest::newRow("dropped connection interrupts") << QStringLiteral("cut stream") << Kind::interrupted;
    // A downloaded copy damaged on disk: no finished stop report, no next-episode offer.
    QTest::newRow("local copy cut short interrupts") << QStringLiteral("cut copy") << Kind::interrupted;
}

void EngineTest::streamEnd()
{
    QFETCH(QString, where);
    QFETCH(Kind, expected);
    QFile file(m_media.matroska());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto body = file.readAll();
    FileHttpServer server(body);
    QVERIFY(server.listen());
    // Only this row leaves the server's answer uncut and expects the real end.
    const bool whole = where == QLatin1String("whole stream");
    QUrl url = server.url();
    if (where == QLatin1String("cut stream")) {
        // The server stops after three tenths of the file, for example after 300 of 1000 bytes.
        // That has to be enough to start playing, as the test also expects a playing event.
        // Multiplying first matters, since 3 / 10 in integers is 0.
        server.cutAt(body.size() * 3 / 10);
    } else if (where == QLatin1String("cut copy")) {
        QFile copy(m_copies.filePath(QStringLiteral("copy.mkv")));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(body.left(body.size() * 3 / 10));
        // Closing writes out what QFile still buffers, so mpv finds the full three tenths on disk.
        copy.close();
        url = QUrl::fromLocalFile(copy.fileName());
    }

    // The whole stream starts near its end, to keep the test short.
    const auto engine = engineFor(request(url, whole ? Duration::seconds(4) : Duration()));
    const EventLog log(engine->events());
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::ended) || log.contains(Kind::interrupted), wait);
    QVERIFY(settled(*engine));
    QVERIFY(log.contains(Kind::playing));
    // An item finishes once: either ended or interrupted, never both and never the same one twice.
    QCOMPARE(log.kinds().count(Kind::ended) + log.kinds().count(Kind::interrupted), 1);
    QVERIFY(log.contains(expected));
    if (!whole) {
        // mpv pauses and idles after the failure; none of that is news of the item any more.
        engine->pause();
        const auto player = engine->player();
        // Waits on mpv's own property, because the engine must not report this pause and there is
        // no event to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(player->property(QStringLiteral("pause")).toBool(), wait);
        QVERIFY(settled(*engine));
        QCOMPARE(log.kinds().last(), Kind::interrupted);
    }
    engine->retire();
}

void EngineTest::theEndIsTheEndHoweverItIsReached_data()
{
    // The player screen's transport bar seeks and pauses on the player itself, and it seeks no further than the
    // duration.
    QTest::addColumn<QString>("how");
    QTest::newRow("seek to the end while paused, then play") << QStringLiteral("paused seek");
    QTest::newRow("seek to the end while playing") << QStringLiteral("playing seek");
    QTest::newRow("play through") << QStringLiteral("play through");
}

void EngineTest::theEndIsTheEndHoweverItIsReached()
{
    QFETCH(QString, how);
    // The three rows come down to two switches: "paused seek" sets both, "playing seek" only this
    // one, and "play through" neither.
    const bool seeks = how != QLatin1String("play through");
    const bool paused = how == QLatin1String("paused seek");
    // Playing through starts near the end, to keep the test short.
    const auto engine =
        engineFor(request(QUrl::fromLocalFile(m_media.matroska()), seeks ? Duration() : Duration::seconds(4)));
    const EventLog log(engine->events());
    const auto player = engine->player();
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::playing), wait);
    if (paused) {
        // This goes to the player and not through the engine, which has to learn of the pause from
        // mpv and still report it.
        player->setPaused(true);
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::paused), wait);
    }
    if (seeks) {
        // The spy is in place before the seek starts, so the signal of its landing cannot come
        // unobserved.
        QSignalSpy landed(player.get(), &MpvPlayer::seekFinished);
        player->seek(player->property(QStringLiteral("duration")).toDouble());
        QVERIFY(landed.wait(wait));
    }
    if (paused) {
        // Sitting on the last frame is not the end yet: nothing has played there.
        QVERIFY(settled(*engine));
        QVERIFY(!log.contains(Kind::ended));
        player->setPaused(false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::ended), wait);
    QVERIFY(settled(*engine));
    // Reaching the end by seek, by play or by both must still count as one end.
    QCOMPARE(log.kinds().count(Kind::ended), 1);
    // mpv idles or pauses by itself at the end: no stall, no pause of the user's, no interruption after it.
    QCOMPARE(log.kinds().last(), Kind::ended);
    QVERIFY(!log.contains(Kind::interrupted));
    QVERIFY(engine->isAtEnd());
    engine->retire();
}

void EngineTest::appliesThePlanBeforePlaying_data()
{
    QTest::addColumn<bool>("matroska");
    QTest::newRow("matroska with text subtitles") << true;
    QTest::newRow("mp4 with timed text") << false;
}

void EngineTest::appliesThePlanBeforePlaying()
{
    QFETCH(bool, matroska);
    const QList<MediaTrack> audioTracks{serverAudio(1, "eng"), serverAudio(2, "ger")};
    TrackPlan plan;
    // English is the first audio track in the file, so German shows that the plan was applied and
    // not just the file's order.
    plan.audio = TrackTarget{language("ger"), false, 0, 2};
    plan.subtitle = SubtitleTarget::track(TrackTarget{language("eng"), false, 0, std::nullopt});
    auto wanted = request(QUrl::fromLocalFile(matroska ? m_media.matroska() : m_media.mp4()));
    wanted.tracks = plan;
    wanted.observesSelection = true;
    wanted.directPlay = true;
    wanted.audioTracks = audioTracks;

    const auto engine = engineFor(wanted);
    const EventLog log(engine->events());
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::playing), wait);

    // The order matters: the tracks are reported first, then the selection the plan led to, and
    // playing comes last. Later changes are measured against that baseline.
    const QList<Kind> start{Kind::ready,
                            Kind::streamTracks,
                            Kind::audioOptions,
                            Kind::directTracks,
                            Kind::selectionBaseline,
                            Kind::playing};
    // Only these six leading events are fixed; the test leaves open what follows playing.
    QCOMPARE(log.kinds().mid(0, start.size()), start);
    // Two audio tracks and one subtitle track, as the test media have them.
    QCOMPARE(*log.first(Kind::streamTracks), PlayerEvent::streamTracks(2, 1));
    QCOMPARE(*log.first(Kind::directTracks), PlayerEvent::directTracks(TrackCounts{0, 2}, TrackCounts{0, 1}));
    // Options count from 0, while the server indexes and mpv's track ids here count from 1. Option
    // 0 goes with track 1, English, and option 1 with track 2, German, which is why mpv's aid must
    // become 2 below.
    const AudioOptionMap map{{{0, {1}, 1}, {1, {2}, 2}}};
    QCOMPARE(*log.first(Kind::audioOptions), PlayerEvent::audioOptions(map));
    const SelectionSummary applied{language("ger"), 0, 2, SubtitleSelection::language(language("eng"), false), 0};
    QCOMPARE(*log.first(Kind::selectionBaseline), PlayerEvent::selectionBaseline(applied));
    QTRY_COMPARE_WITH_TIMEOUT(engine->player()->property(QStringLiteral("aid")), QVariant(qint64(2)), wait);

    // The player screen's own menus select through the engine and are reported like any change.
    engine->selectOption(TrackKind::audio, 0);
    // Choosing the same option again changes nothing and must not be reported. The calls here and
    // the plan below therefore give three changes, not four.
    engine->selectOption(TrackKind::audio, 0);
    engine->selectOption(TrackKind::subtitles, std::nullopt);
    const SelectionSummary english{language("eng"), 0, 1, SubtitleSelection::language(language("eng"), false), 0};
    const SelectionSummary withoutSubtitles{language("eng"), 0, 1, SubtitleSelection::off(), 0};
    QTRY_COMPARE_WITH_TIMEOUT(engine->player()->property(QStringLiteral("sid")), QVariant(false), wait);
    // Brings back German audio and English subtitles together. That has to come out as one change
    // to the state of the baseline, not one per track. The list is compared without waiting, so
    // the report must be there when the call returns.
    engine->applyTrackPlan(plan);
    QList<PlayerEvent> changes;
    for (const auto &event : log.events()) {
        if (event.kind() == Kind::selectionChanged)
            changes.append(event);
    }
    QCOMPARE(changes,
             (QList<PlayerEvent>{PlayerEvent::selectionChanged(english),
                                 PlayerEvent::selectionChanged(withoutSubtitles),
                                 PlayerEvent::selectionChanged(applied)}));
    engine->retire();
}

void EngineTest::reportsMediaWithoutPlayableAudioBeforePlaying()
{
    TrackPlan plan;
    // Names an English track that this file does not have, so the fallback finds nothing either.
    plan.fallbackAudio = TrackTarget{language("eng"), false, 0, 1};
    auto wanted = request(QUrl::fromLocalFile(m_media.silent()));
    wanted.tracks = plan;
    wanted.observesSelection = true;
    const auto engine = engineFor(wanted);
    const EventLog log(engine->events());
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::playing), wait);
    // Compared with media that has sound, noPlayableAudio comes right after ready and there are no
    // audioOptions. The listener thus knows before playing starts that there is nothing to hear.
    const QList<Kind> start{Kind::ready,
                            Kind::noPlayableAudio,
                            Kind::streamTracks,
                            Kind::directTracks,
                            Kind::selectionBaseline,
                            Kind::playing};
    QCOMPARE(log.kinds().mid(0, start.size()), start);
    QCOMPARE(*log.first(Kind::streamTracks), PlayerEvent::streamTracks(0, 0));
    engine->retire();
}

void EngineTest::freezeHoldsTheFirstFrozenFrame()
{
    const auto engine = engineFor(request(QUrl::fromLocalFile(m_media.matroska())));
    const EventLog log(engine->events());
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(engine->currentPosition() > Duration::milliseconds(500), wait);
    engine->freeze();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::paused), wait);
    const auto frozen = engine->currentPosition();
    engine->play();
    // Plays on by more than half a second, so that the second freeze has to jump back. Frozen
    // first at 0.6 s, for example, it plays past 1.1 s and must then return to within 0.1 s of 0.6
    // s; stopping where it was would fail.
    QTRY_VERIFY_WITH_TIMEOUT(engine->currentPosition() > frozen + Duration::milliseconds(500), wait);
    engine->freeze();
    QTRY_VERIFY_WITH_TIMEOUT(qAbs((engine->currentPosition() - frozen).toSeconds()) < 0.1, wait);
    QCOMPARE(engine->player()->property(QStringLiteral("pause")), QVariant(true));
    engine->retire();
}

void EngineTest::aDetachedPlayerPlaysOnForTheNextEngine()
{
    const auto first = engineFor(request(QUrl::fromLocalFile(m_media.matroska())));
    const EventLog firstLog(first->events());
    first->play();
    QTRY_VERIFY_WITH_TIMEOUT(firstLog.contains(Kind::playing), wait);
    // Detach has to come before retire. Retire alone unloads the file; after a detach it only ends
    // this engine's events and leaves the file playing.
    first->detach();
    first->retire();
    QVERIFY(firstLog.finished());
    const auto player = first->player();
    QVERIFY(player->hasFile());
    QCOMPARE(player->property(QStringLiteral("pause")), QVariant(false));

    // The replaced file's own end must not reach the engine that took the player over.
    MpvPlayerEngine second(request(QUrl::fromLocalFile(m_media.mp4()), Duration::seconds(1)), player);
    const EventLog secondLog(second.events());
    second.play();
    QTRY_VERIFY_WITH_TIMEOUT(secondLog.contains(Kind::playing), wait);
    // The exact list matters: an ended from the replaced Matroska file, or a seekEnded from the
    // start at 1 second, would show up here.
    QCOMPARE(secondLog.kinds(), (QList<Kind>{Kind::ready, Kind::playing}));
    second.retire();
}

void EngineTest::tearDownLeavesNoMpvThreadRunning()
{
    // mpv is destroyed on a pool thread, away from the GUI thread: the pool's threads end with its work.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(wait));
    // Taken once earlier players are gone; otherwise their threads would raise the number and
    // could hide one that is left over.
    const auto before = threadCount();
    {
        const auto engine = engineFor(request(QUrl::fromLocalFile(m_media.matroska())));
        const EventLog log(engine->events());
        engine->play();
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(Kind::playing), wait);
        // Shows that the count does notice a running player, without which the final comparison
        // would prove nothing.
        QVERIFY(threadCount() > before);
        engine->retire();
    }
    // The engine and its player went out of scope with the block above, so the work of destroying
    // mpv is what this waits for.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(wait));
    // Other threads of the process may have ended meanwhile; none of mpv's is left.
    QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= before, wait);
}

ZAVELO_PLAYER_TEST_GUILESS_MAIN(EngineTest)

} // namespace tst_engine

#include "tst_engine.moc"
