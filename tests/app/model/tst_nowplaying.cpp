// What the desktop's media controls show while a session plays: the title with its series line, a picture the
// desktop can fetch without the access token, the length; nothing once the player closes; and their keys acting on
// the player the window shows, Next playing the episode that follows.

#include "playback/MprisPlayerAdaptor.h"
#include "playback/MpvPlayer.h"
#include "playback/live/LiveSession.h"
#include "server/JellyfinClient.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/playback/support/FileHttpServer.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/PlayerTestMain.h"

#include <QFile>
#include <QTest>
#include <QUrlQuery>

namespace tst_nowplaying
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A scoped enum, so that Shown::title can stand beside the constant named title below.
enum class Shown { title, channel };

// Metadata keys of MPRIS, the desktop's media player interface. The artist field carries the
// series line, since the interface is made for music.
const QString title = QStringLiteral("xesam:title");
const QString artist = QStringLiteral("xesam:artist");
const QString picture = QStringLiteral("mpris:artUrl");
const QString length = QStringLiteral("mpris:length");

// Number and name together make the expected label "7 · Harbour News", and the logo's item ID is
// the one expected in the picture's path.
Channel newsChannel()
{
    Channel channel;
    channel.id = QStringLiteral("c0ffee00000000000000000000000001");
    channel.name = QStringLiteral("Harbour News");
    channel.number = QStringLiteral("7");
    channel.logo = ArtworkRef{channel.id, ArtworkKind::primary, QStringLiteral("logo-tag")};
    return channel;
}

} // namespace

// show() puts a title or a channel on the player and published() reads what the desktop would see
// of it. The later tests go the other way and send the desktop's keys to the player.
class NowPlayingTest : public ModelTest
{
    Q_OBJECT

private:
    /// Plays the title, or starts the channel; false when nothing came to play.
    bool show(Shown shown, const QString &itemID)
    {
        // For a channel the item ID is ignored, so rows that show one may pass an empty string.
        if (shown == Shown::channel) {
            m_model->player().playLive(newsChannel(), LiveOrigin::liveTV);
            return m_model->livePlayback();
        }
        // An empty optional, from a start that never ended, compares unequal and also counts as
        // not playing.
        return played(*m_model, itemID) == std::optional(PlayOutcome::started);
    }

    // No service gives an empty map, so a test that reads a value gets an invalid one and no null
    // pointer is followed.
    QVariantMap published() const
    {
        const MprisService *service = m_model->nowPlaying().service();
        return service ? service->metadata() : QVariantMap();
    }

private Q_SLOTS:
    void aSessionPublishesItsTitleLinePictureAndLength_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QStringList>("expectedLine");
        QTest::addColumn<QString>("picturePath");
        QTest::addColumn<QVariant>("expectedLength");

        // MPRIS gives lengths in microseconds as 64-bit integers: 2,640,000,000 is 2,640 seconds,
        // or 44 minutes, and the film's 6,972,000,000 is 116 minutes and 12 seconds.
        QTest::newRow("episode: its show, season and number under the title")
            << Shown::title << catalogid::s1e2 << QStringLiteral("Curfew")
            << QStringList{QStringLiteral("Night Watch · Season 1 · Episode 2")}
            << QStringLiteral("/Items/%1/Images/Primary").arg(catalogid::s1e2) << QVariant(qlonglong(2'640'000'000));
        QTest::newRow("movie: the title alone")
            << Shown::title << catalogid::arrival << QStringLiteral("Arrival") << QStringList{}
            << QStringLiteral("/Items/%1/Images/Primary").arg(catalogid::arrival) << QVariant(qlonglong(6'972'000'000));
        // The empty QVariant stands for a key that is absent: looking up a missing key in the map
        // gives an invalid value, which is what the comparison expects.
        QTest::newRow("live channel: its label and logo, no length to seek in")
            << Shown::channel << QString() << QStringLiteral("7 · Harbour News") << QStringList{}
            << QStringLiteral("/Items/%1/Images/Primary").arg(newsChannel().id) << QVariant();
    }

    void aSessionPublishesItsTitleLinePictureAndLength()
    {
        QFETCH(Shown, shown);
        QFETCH(QString, itemID);
        QFETCH(QString, expectedTitle);
        QFETCH(QStringList, expectedLine);
        QFETCH(QString, picturePath);
        QFETCH(QVariant, expectedLength);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // The service must not exist before something plays, or the checks below could pass on an
        // entry left standing.
        QVERIFY(!m_model->nowPlaying().service());

        QVERIFY(show(shown, itemID));
        const QVariantMap metadata = published();
        QCOMPARE(metadata.value(title), expectedTitle);
        // A missing key converts to an empty list, so the film's row passes whether the line is
        // left out or empty.
        QCOMPARE(metadata.value(artist).toStringList(), expectedLine);
        QCOMPARE(metadata.value(length), expectedLength);

        // Panel applets and notification daemons fetch the picture themselves: the address must not carry the
        // access token, which would end up in their caches and logs.
        const QUrl url(metadata.value(picture).toString());
        // Only the end of the path is compared, which leaves room for a base path in the server's
        // address.
        QVERIFY2(url.isValid() && url.path().endsWith(picturePath), qPrintable(url.toString()));
        QCOMPARE(url.host(), m_fixture->server->url().host());
        const auto token = m_model->session().client()->accessToken();
        // An empty token would make the next check meaningless, as every string contains the empty
        // string.
        QVERIFY(token && !token->isEmpty());
        QVERIFY2(!url.toString().contains(*token), qPrintable(url.toString()));
        const auto query = QUrlQuery(url).queryItems();
        // Looks at the parameter names too, so that a credential under a name such as "api_key" is
        // caught even if its value is not the session's token.
        for (const auto &[key, value] : query)
            QVERIFY2(!key.contains(QStringLiteral("key"), Qt::CaseInsensitive)
                         && !key.contains(QStringLiteral("token"), Qt::CaseInsensitive),
                     qPrintable(url.toString()));
    }

    void theControlsGoWithThePlayer_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::newRow("title") << Shown::title;
        QTest::newRow("live channel") << Shown::channel;
    }

    void theControlsGoWithThePlayer()
    {
        QFETCH(Shown, shown);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QVERIFY(show(shown, catalogid::arrival));
        QVERIFY(m_model->nowPlaying().service());

        // The last ticket issued belongs to the player that show() has just started, so the close
        // is meant for that player.
        const quint64 ticket = m_model->player().tickets().last();
        const auto closing = shown == Shown::title ? m_model->player().closePlayer(ticket, false)
                                                   : m_model->player().closeLivePlayer(ticket, false);
        // Gone as the player leaves the screen, before its stream has closed.
        QVERIFY(!m_model->nowPlaying().service());
        // Checked again after the stream has closed, so that the end of the close does not publish
        // the service anew.
        QVERIFY(finishes(closing));
        QVERIFY(!m_model->nowPlaying().service());
    }

    void theNextTitleReplacesTheShownOne()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QVERIFY(show(Shown::title, catalogid::s1e1));
        const MprisService *service = m_model->nowPlaying().service();
        // Held by value, so it keeps the first title's ID when the service moves on to the second.
        const auto first = service->trackId();

        // Starts the second episode without closing the first. The service object stays the same,
        // so the desktop sees one player whose track changes, and the new track ID is what marks
        // the change.
        QVERIFY(show(Shown::title, catalogid::s1e2));
        QCOMPARE(m_model->nowPlaying().service(), service);
        QVERIFY(service->trackId() != first);
        QCOMPARE(published().value(title), QStringLiteral("Curfew"));
    }

    void nextPlaysTheEpisodeThatFollows_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<QString>("expectedNext");
        QTest::newRow("an episode with one after it") << catalogid::s1e2 << catalogid::s1e3;
        QTest::newRow("a film: nothing follows") << catalogid::arrival << QString();
    }

    void nextPlaysTheEpisodeThatFollows()
    {
        QFETCH(QString, itemID);
        QFETCH(QString, expectedNext);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QVERIFY(show(Shown::title, itemID));
        // The player interface as a desktop widget reaches it.
        auto *keys = m_model->nowPlaying().service()->findChild<MprisPlayerAdaptor *>();
        QVERIFY(keys);

        // canGoNext() is also false while the lookup is still under way, so the server's answers
        // are awaited before the value is checked. Next() is then called all the same and must
        // leave the film playing.
        if (expectedNext.isEmpty()) {
            QVERIFY(answered(*m_fixture));
            QVERIFY(!keys->canGoNext());
            keys->Next();
            QVERIFY(answered(*m_fixture));
            QCOMPARE(m_model->playback()->item().id, itemID);
            return;
        }
        // Turns true only when the following episode is known, hence the polling before the key is
        // used.
        QTRY_VERIFY(keys->canGoNext());
        keys->Next();
        // The session is tested before its item is read, since the polling may look at a moment
        // when there is none.
        QTRY_VERIFY(m_model->playback() && m_model->playback()->item().id == expectedNext);
        QCOMPARE(m_model->player().playingItem()->id, expectedNext);
        QCOMPARE(published().value(title), m_model->playback()->item().name);
    }

    void theKeysActOnThePlayerTheWindowShows()
    {
        TestMedia media;
        QVERIFY(media.make());
        QFile film(media.matroska());
        QVERIFY(film.open(QIODevice::ReadOnly));
        // The title's file is Matroska, which the player takes as it is and reads from any point; the film stands in
        // for that file.
        test::FileHttpServer stream(film.readAll());
        // The file server must be listening before its address is used in the redirect below.
        QVERIFY(stream.listen());
        // The title's stream request is answered with a 302 to the file server. It has to be set
        // before the title starts, as the player then opens this address.
        m_fixture->server->redirect(QStringLiteral("/Videos/%1/stream").arg(catalogid::arrival), 302, stream.url());
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // Arrival was left part-way, further than the film lasts: from the beginning, so it plays.
        QCOMPARE(played(*m_model, catalogid::arrival, PlaybackStartMode::beginning),
                 std::optional(PlayOutcome::started));
        NowPlayingPublisher &keys = m_model->nowPlaying();
        const MprisService &service = *keys.service();
        // A lambda, so that each round of the polling macros reads the current session and state
        // afresh.
        const auto playback = [&] {
            return m_model->playback()->state().kind();
        };
        // A real player opens a real file here, which takes longer than the default wait allows
        // for, so the limit is 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(playback(), PlaybackState::Kind::playing, 20'000);
        QCOMPARE(service.playbackStatus(), MprisPlaybackStatus::playing);
        // The film's own length replaces the runtime the server gave.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(service.length().value_or(Duration()).toSeconds() - TestMedia::seconds) < 0.5,
                                 10'000);

        // The player's own properties are read beside the service's, to show that a key reached
        // the player and did not just change what is published.
        MpvPlayer *player = m_model->playback()->player().get();
        // The film is playing, so the toggle pauses it. It stays paused through the seeks below,
        // which keeps the position still enough to compare.
        keys.togglePlayPause();
        QTRY_COMPARE(playback(), PlaybackState::Kind::paused);
        QVERIFY(player->property(QStringLiteral("pause")).toBool());
        QCOMPARE(service.playbackStatus(), MprisPlaybackStatus::paused);

        // An absolute position, followed by a relative step: 4 seconds, then 4 − 3 = 1 second.
        // Each may be off by less than half a second, since a seek need not land exactly.
        keys.setPosition(Duration::seconds(4));
        QTRY_VERIFY(qAbs(player->property(QStringLiteral("time-pos")).toDouble() - 4) < 0.5);
        QTRY_VERIFY(qAbs(service.position().toSeconds() - 4) < 0.5);
        keys.seekBy(Duration::seconds(-3));
        QTRY_VERIFY(qAbs(player->property(QStringLiteral("time-pos")).toDouble() - 1) < 0.5);
        // From about 1 second this goes back to the start of the film. The limit of 0.2 is tight
        // enough to tell the start from the position before.
        keys.previous();
        QTRY_VERIFY(player->property(QStringLiteral("time-pos")).toDouble() < 0.2);

        keys.play();
        QTRY_COMPARE(playback(), PlaybackState::Kind::playing);
        QCOMPARE(service.playbackStatus(), MprisPlaybackStatus::playing);
        // play() and pause() are tried from the opposite state, so each has to change something,
        // unlike a toggle that would pass in either role.
        keys.pause();
        QTRY_COMPARE(playback(), PlaybackState::Kind::paused);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(NowPlayingTest)

} // namespace tst_nowplaying

#include "tst_nowplaying.moc"
