// Track choices over the real engine: the user's changes, the memory per series, and the remuxed stream reopened
// with other tracks.

#include "playback/MpvPlayer.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/playback/support/SessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QtTest>

namespace tst_session_tracks
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

constexpr int wait = 15000;
const QString series = QStringLiteral("8d3f1e2a4b5c6d7e8f9a0b1c2d3e4f01");
const QString playing = QStringLiteral("/Sessions/Playing");
const QString stopped = QStringLiteral("/Sessions/Playing/Stopped");
constexpr auto settle = Duration::seconds(30);

PlaybackSettings settings()
{
    return PlaybackSettings{LanguageChoice::device(),
                            SubtitleMode::off,
                            LanguageChoice::device(),
                            false,
                            true,
                            SegmentSkipMode::off};
}

TrackChoice choose(const MediaSource &source, const std::optional<SeriesTrackChoice> &remembered, bool remuxed)
{
    return TrackSelection::choose(source.audioTracks,
                                  source.subtitleTracks,
                                  settings(),
                                  {language("eng")},
                                  remembered,
                                  remuxed);
}

} // namespace

class SessionTracksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void seriesMemoryCarriesToTheNextEpisode();
    void directPlayNeedsOurControlOfEveryKind();
    void onlyAKeptChangeIsRemembered_data();
    void onlyAKeptChangeIsRemembered();
    void remuxTrackChangeReopensTheStream();

private:
    /// Plays and pauses, so the short title cannot end while the test changes tracks.
    PlaybackSession *paused(PlaybackSessionSetup setup);

    TestMedia m_media;
    std::unique_ptr<SessionFixture> m_fixture;
    std::shared_ptr<MemorySeriesTrackStore> m_memory;
};

void SessionTracksTest::initTestCase()
{
    QVERIFY(m_media.make());
}

void SessionTracksTest::init()
{
    m_fixture = std::make_unique<SessionFixture>();
    QVERIFY(m_fixture->setUp());
    m_memory = std::make_shared<MemorySeriesTrackStore>();
    m_fixture->streamDirectly(catalogid::s1e1, m_media.mp4());
    m_fixture->streamDirectly(catalogid::s1e2, m_media.mp4());
}

void SessionTracksTest::cleanup()
{
    QVERIFY(m_fixture->finish());
    m_fixture.reset();
}

PlaybackSession *SessionTracksTest::paused(PlaybackSessionSetup setup)
{
    auto *session = m_fixture->play(std::move(setup));
    const bool started = QTest::qWaitFor(
        [session] {
            return session->state().kind() == PlaybackState::Kind::playing;
        },
        wait);
    if (!started)
        return nullptr;
    session->player()->setPaused(true);
    const bool held = QTest::qWaitFor(
        [session] {
            return session->state().kind() == PlaybackState::Kind::paused && session->directTrackIndexes();
        },
        wait);
    return held ? session : nullptr;
}

void SessionTracksTest::seriesMemoryCarriesToTheNextEpisode()
{
    auto &fixture = *m_fixture;
    const auto first = mp4Source(catalogid::s1e1);
    auto setup = fixture.setup(episode(catalogid::s1e1, series), first);
    setup.choice = choose(first, std::nullopt, false);
    setup.seriesTracks = m_memory;
    setup.remembers = true;
    setup.selectionSettle = settle;
    auto *session = paused(setup);
    QVERIFY(session);
    QCOMPARE(session->directTrackIndexes(), (DirectTrackIndexes{1, std::nullopt, true}));
    QCOMPARE(session->directMenuTracks()->audio.size(), 2);

    // The viewer switches to German in the session's own menu and keeps it.
    session->selectTrack(TrackKind::audio, 2);
    QTRY_COMPARE_WITH_TIMEOUT(session->directTrackIndexes(), (DirectTrackIndexes{2, std::nullopt, true}), wait);
    fixture.clock->advance(settle - Duration::seconds(1));
    QCOMPARE(m_memory->writes, 0);
    fixture.clock->advance(Duration::seconds(1));
    QCOMPARE(m_memory->writes, 1);
    QCOMPARE(m_memory->choice(series)->audioLanguage, std::optional(language("ger")));
    QVERIFY(fixture.finish());

    // The next episode starts in German, and nothing new is written for it.
    const auto second = mp4Source(catalogid::s1e2);
    const auto remembered = m_memory->choice(series);
    auto next = fixture.setup(episode(catalogid::s1e2, series), second);
    next.choice = choose(second, remembered, false);
    next.seriesTracks = m_memory;
    next.seriesChoice = remembered;
    next.remembers = true;
    next.selectionSettle = settle;
    QCOMPARE(next.choice->audio->index, 2);
    session = paused(next);
    QVERIFY(session);
    QCOMPARE(session->directTrackIndexes(), (DirectTrackIndexes{2, std::nullopt, true}));
    fixture.clock->advance(settle);
    QCOMPARE(m_memory->writes, 1);
}

void SessionTracksTest::directPlayNeedsOurControlOfEveryKind()
{
    // mpv offers no menu of its own: two audio languages and a subtitle all need the screen's tracks button.
    const auto source = mp4Source(catalogid::s1e1);
    auto setup = m_fixture->setup(episode(catalogid::s1e1, series), source);
    setup.choice = choose(source, std::nullopt, false);
    auto *session = paused(setup);
    QVERIFY(session);
    QCOMPARE(session->route().kind(), PlaybackRoute::Kind::direct);
    QCOMPARE(session->trackKindsNeedingControl(), (QSet<TrackKind>{TrackKind::audio, TrackKind::subtitles}));
}

void SessionTracksTest::onlyAKeptChangeIsRemembered_data()
{
    QTest::addColumn<bool>("isEpisode");
    QTest::addColumn<bool>("remembers");
    QTest::addColumn<bool>("undone");
    QTest::addColumn<qsizetype>("writes");
    QTest::newRow("subtitles kept on are remembered") << true << true << false << qsizetype(1);
    QTest::newRow("subtitles turned off again within the settle time are not") << true << true << true << qsizetype(0);
    QTest::newRow("a film remembers nothing") << false << true << false << qsizetype(0);
    QTest::newRow("remembering per series turned off") << true << false << false << qsizetype(0);
}

void SessionTracksTest::onlyAKeptChangeIsRemembered()
{
    QFETCH(bool, isEpisode);
    QFETCH(bool, remembers);
    QFETCH(bool, undone);
    QFETCH(qsizetype, writes);
    auto &fixture = *m_fixture;
    const auto source = mp4Source(catalogid::s1e1);
    auto setup = fixture.setup(isEpisode ? episode(catalogid::s1e1, series) : movie(catalogid::s1e1), source);
    setup.choice = choose(source, std::nullopt, false);
    setup.seriesTracks = m_memory;
    setup.remembers = remembers;
    setup.selectionSettle = settle;
    auto *session = paused(setup);
    QVERIFY(session);

    session->selectTrack(TrackKind::subtitles, 3);
    QTRY_COMPARE_WITH_TIMEOUT(session->directTrackIndexes(), (DirectTrackIndexes{1, 3, false}), wait);
    fixture.clock->advance(Duration::seconds(10));
    if (undone) {
        session->selectTrack(TrackKind::subtitles, std::nullopt);
        QTRY_COMPARE_WITH_TIMEOUT(session->directTrackIndexes(), (DirectTrackIndexes{1, std::nullopt, true}), wait);
    }
    fixture.clock->advance(settle);
    QCOMPARE(m_memory->writes, writes);
    if (writes > 0)
        QCOMPARE(m_memory->choice(series)->subtitle,
                 std::optional(SubtitleSelection::language(language("eng"), false)));
}

void SessionTracksTest::remuxTrackChangeReopensTheStream()
{
    auto &fixture = *m_fixture;
    const QString id = catalogid::s1e3;
    fixture.remuxTo(id, m_media.mp4());
    fixture.describeAsGenerated(id);
    auto source = mp4Source(id);
    source.container = Container::other(QStringLiteral("wtv"));
    auto setup = fixture.setup(episode(id, series), source);
    setup.choice = choose(source, std::nullopt, true);
    setup.seriesTracks = m_memory;
    setup.remembers = true;
    setup.selectionSettle = settle;
    auto *session = fixture.play(setup);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(playing).size(), 1, wait);
    QCOMPARE(session->currentRemuxIndexes(), (RemuxIndexes{1, std::nullopt}));
    // Without a menu of mpv's own, the remux menu is the only way to both kinds.
    QTRY_COMPARE_WITH_TIMEOUT(session->trackKindsNeedingControl(),
                              (QSet<TrackKind>{TrackKind::audio, TrackKind::subtitles}),
                              wait);
    const auto firstSession = fixture.reports(playing).first().value(QStringLiteral("PlaySessionId")).toString();

    // The indexes in use change nothing.
    QVERIFY(finishes(session->changeRemuxTracks(1, std::nullopt)));
    QCOMPARE(session->state().kind(), PlaybackState::Kind::playing);

    const auto changing = session->changeRemuxTracks(2, 3);
    QCOMPARE(session->state().kind(), PlaybackState::Kind::preparing);
    QVERIFY(finishes(changing));
    // Reopening is a deliberate choice: remembered at once.
    QCOMPARE(m_memory->writes, 1);
    QCOMPARE(m_memory->choice(series)->audioLanguage, std::optional(language("ger")));

    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QCOMPARE(session->currentRemuxIndexes(), (RemuxIndexes{2, 3}));
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(playing).size(), 2, wait);
    const auto secondSession = fixture.reports(playing).last().value(QStringLiteral("PlaySessionId")).toString();
    QVERIFY(secondSession != firstSession);
    // The old stream was reported stopped and closed on the server.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(stopped).size(), 1, wait);
    QCOMPARE(fixture.reports(stopped).first().value(QStringLiteral("PlaySessionId")).toString(), firstSession);
    QList<RecordedRequest> negotiations;
    QList<RecordedRequest> closes;
    for (const auto &request : fixture.server->requests()) {
        if (request.path.endsWith(QStringLiteral("/PlaybackInfo")))
            negotiations.append(request);
        if (request.path.endsWith(QStringLiteral("/Videos/ActiveEncodings")))
            closes.append(request);
    }
    QCOMPARE(negotiations.size(), 2);
    QCOMPARE(closes.size(), 1);
    QCOMPARE(queryValue(closes.first(), QStringLiteral("playSessionId")), firstSession);
}

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SessionTracksTest)

} // namespace tst_session_tracks

#include "tst_session_tracks.moc"
