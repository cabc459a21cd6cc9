// Intro and credits over the real engine: the position watch runs on the manual clock, the picture in real time.

#include "playback/MpvPlayer.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/playback/support/SessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QtTest>

namespace tst_session_segments
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

constexpr int wait = 15000;
const QString stopped = QStringLiteral("/Sessions/Playing/Stopped");

MediaSegment segment(MediaSegment::Kind kind, qint64 startMs, qint64 endMs)
{
    return MediaSegment{kind, Duration::milliseconds(startMs), Duration::milliseconds(endMs)};
}

double playerTime(PlaybackSession *session)
{
    return session->player()->property(QStringLiteral("time-pos")).toDouble();
}

/// The ids of the seeks a spy on `MpvPlayer::seekFinished` saw finish, in order.
QList<quint64> finishedSeeks(const QSignalSpy &spy)
{
    QList<quint64> ids;
    for (const auto &arguments : spy)
        ids.append(arguments.at(0).value<quint64>());
    return ids;
}

} // namespace

class SessionSegmentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void automaticSkipHappensOnce();
    void offerFollowsTheSegmentUnderThePosition_data();
    void offerFollowsTheSegmentUnderThePosition();
    void skippingCredits_data();
    void skippingCredits();

private:
    PlaybackSession *playing(SegmentSkipMode mode);
    void tick();

    TestMedia m_media;
    std::unique_ptr<SessionFixture> m_fixture;
    const QString m_id = catalogid::sicario;
};

void SessionSegmentsTest::initTestCase()
{
    QVERIFY(m_media.make());
}

void SessionSegmentsTest::init()
{
    m_fixture = std::make_unique<SessionFixture>();
    QVERIFY(m_fixture->setUp());
    m_fixture->streamDirectly(m_id, m_media.mp4());
}

void SessionSegmentsTest::cleanup()
{
    QVERIFY(m_fixture->finish());
    m_fixture.reset();
}

PlaybackSession *SessionSegmentsTest::playing(SegmentSkipMode mode)
{
    auto setup = m_fixture->setup(movie(m_id), mp4Source(m_id));
    setup.skipMode = mode;
    auto *session = m_fixture->play(setup);
    if (!QTest::qWaitFor(
            [session] {
                return session->state().kind() == PlaybackState::Kind::playing;
            },
            wait))
        return nullptr;
    return session;
}

void SessionSegmentsTest::tick()
{
    m_fixture->clock->advance(PlaybackSession::segmentWatchInterval);
}

void SessionSegmentsTest::automaticSkipHappensOnce()
{
    auto *session = playing(SegmentSkipMode::skipAutomatically);
    QVERIFY(session);
    const auto intro = segment(MediaSegment::Kind::intro, 0, 3000);
    session->setSegments({intro});
    tick();
    QVERIFY(!session->skipOffer());
    QTRY_VERIFY_WITH_TIMEOUT(playerTime(session) >= 3.0, wait);

    // A viewer who goes back into the intro sees it.
    const auto player = session->player();
    QSignalSpy seeks(player.get(), &MpvPlayer::seekFinished);
    const auto back = player->seek(1.0);
    QTRY_VERIFY_WITH_TIMEOUT(finishedSeeks(seeks).contains(back), wait);
    QTRY_VERIFY_WITH_TIMEOUT(playerTime(session) < 2.0, wait);
    seeks.clear();
    for (int i = 0; i < 3; ++i)
        tick();
    // mpv finishes seeks in the order they were asked for: a skip the ticks had started would finish no later than
    // this one of the test's, which leaves the position where it is.
    const auto marker = player->seek(playerTime(session));
    QTRY_VERIFY_WITH_TIMEOUT(finishedSeeks(seeks).contains(marker), wait);
    QCOMPARE(finishedSeeks(seeks), QList<quint64>{marker});
    QVERIFY(playerTime(session) < 2.9);
    QCOMPARE(session->state().kind(), PlaybackState::Kind::playing);
}

void SessionSegmentsTest::offerFollowsTheSegmentUnderThePosition_data()
{
    QTest::addColumn<SegmentSkipMode>("mode");
    QTest::newRow("button offered") << SegmentSkipMode::showButton;
    QTest::newRow("segments off") << SegmentSkipMode::off;
}

void SessionSegmentsTest::offerFollowsTheSegmentUnderThePosition()
{
    QFETCH(SegmentSkipMode, mode);
    auto *session = playing(mode);
    QVERIFY(session);
    QSignalSpy offers(session, &PlaybackSession::skipOfferChanged);
    const auto intro = segment(MediaSegment::Kind::intro, 0, 3000);
    // Too short to offer, and starting later: the intro wins where they overlap.
    session->setSegments({segment(MediaSegment::Kind::credits, 0, 800), intro});
    tick();
    tick();
    if (mode == SegmentSkipMode::off) {
        QVERIFY(!session->skipOffer());
        QCOMPARE(offers.size(), 0);
        return;
    }
    QCOMPARE(session->skipOffer(), std::optional(intro));
    QCOMPARE(offers.size(), 1);

    session->acceptSkipOffer();
    QVERIFY(!session->skipOffer());
    QCOMPARE(offers.size(), 2);
    // Positions from before the seek landed offer nothing again.
    tick();
    QVERIFY(!session->skipOffer());
    QTRY_VERIFY_WITH_TIMEOUT(playerTime(session) >= 3.0, wait);
    tick();
    QVERIFY(!session->skipOffer());
    QCOMPARE(offers.size(), 2);
}

void SessionSegmentsTest::skippingCredits_data()
{
    QTest::addColumn<qint64>("creditsEndMs");
    QTest::addColumn<bool>("ends");
    // The title is six seconds long; credits ending two seconds or less before that run to the end.
    QTest::newRow("credits reaching the end end playback") << qint64(5000) << true;
    QTest::newRow("credits before the end are skipped by a seek") << qint64(3500) << false;
}

void SessionSegmentsTest::skippingCredits()
{
    QFETCH(qint64, creditsEndMs);
    QFETCH(bool, ends);
    auto &fixture = *m_fixture;
    auto *session = playing(SegmentSkipMode::skipAutomatically);
    QVERIFY(session);
    session->setSegments({segment(MediaSegment::Kind::credits, 0, creditsEndMs)});
    tick();
    if (!ends) {
        QTRY_VERIFY_WITH_TIMEOUT(playerTime(session) >= creditsEndMs / 1000.0, wait);
        QCOMPARE(session->state().kind(), PlaybackState::Kind::playing);
        return;
    }
    QCOMPARE(session->state().kind(), PlaybackState::Kind::ended);
    QVERIFY(session->reachedEnd());
    const auto end = session->lastPosition();
    QVERIFY(qAbs(end.toSeconds() - TestMedia::seconds) < 0.1);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(stopped).size(), 1, wait);
    QVERIFY(fixture.finish());
    const auto stops = fixture.reports(stopped);
    QCOMPARE(stops.size(), 1);
    QVERIFY(qAbs(reportedSeconds(stops.first()) - end.toSeconds()) < 0.001);
}

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SessionSegmentsTest)

} // namespace tst_session_segments

#include "tst_session_segments.moc"
