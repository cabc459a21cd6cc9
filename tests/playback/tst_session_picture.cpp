// A session's picture moved between two windows, as picture in picture moves it, with the real engine rendering
// through OpenGL, the fake server taking the reports and the manual clock driving them. The player has no sound
// device, as on a machine whose audio output cannot be opened: then nothing but the picture keeps mpv playing.

#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "playback/MpvRenderItem.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/playback/support/SessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>
#include <dlfcn.h>

void qml_register_types_Zavelo_Playback();

namespace tst_session_picture
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

constexpr int wait = 15000;
const QString progress = QStringLiteral("/Sessions/Playing/Progress");
const QString stopped = QStringLiteral("/Sessions/Playing/Stopped");

qsizetype colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

/// A window that shows one render item.
struct PictureWindow {
    QQuickView view;
    MpvRenderItem *item = nullptr;

    bool make()
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(320, 240);
        QQmlComponent component(view.engine());
        component.setData("import Zavelo.Playback\nMpvRenderItem {}\n", QUrl());
        item = qobject_cast<MpvRenderItem *>(component.create());
        if (!item)
            return false;
        view.setContent(QUrl(), &component, item);
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    bool showsPicture()
    {
        return colourCount(view.grabWindow()) > 8;
    }
};

} // namespace

class SessionPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void theSessionPlaysOnWhileItsPictureMovesToAnotherWindowAndBack();
    void aPictureThatBreaksOffKeepsItsPlaceForTryAgain();

private:
    /// Plays the item with a player that renders its picture and has no sound device; `soundFallback` false keeps
    /// the player from playing the sound into nothing instead.
    PlaybackSession *play(bool soundFallback = true);
    /// Takes the player from one window and gives it to the other once the first has let go, as the main window
    /// and the picture-in-picture window hand it over.
    static bool move(PictureWindow &from, PictureWindow &to, MpvPlayer *player);

    TestMedia m_media;
    std::unique_ptr<SessionFixture> m_fixture;
    const QString m_id = catalogid::arrival;
};

void SessionPictureTest::initTestCase()
{
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    qml_register_types_Zavelo_Playback();
    QVERIFY(m_media.make());
}

void SessionPictureTest::init()
{
    m_fixture = std::make_unique<SessionFixture>();
    QVERIFY(m_fixture->setUp());
    m_fixture->streamDirectly(m_id, m_media.mp4());
}

void SessionPictureTest::cleanup()
{
    QVERIFY(m_fixture->finish());
    m_fixture.reset();
}

PlaybackSession *SessionPictureTest::play(bool soundFallback)
{
    auto setup = m_fixture->setup(movie(m_id), mp4Source(m_id));
    const auto clock = m_fixture->clock;
    setup.makePlayer = [clock, soundFallback](const PlayerRequest &request) -> std::unique_ptr<PlayerEngine> {
        auto player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
        // An audio output that cannot open, without probing the machine's sound libraries.
        player->setProperty(QStringLiteral("ao"), QStringLiteral("pcm"));
        player->setProperty(QStringLiteral("ao-pcm-file"), QStringLiteral("/nonexistent/zavelo/sound.wav"));
        if (!soundFallback)
            player->setProperty(QStringLiteral("audio-fallback-to-null"), false);
        // The short test title lasts through every move.
        player->setProperty(QStringLiteral("speed"), 0.5);
        return std::make_unique<MpvPlayerEngine>(request, player, clock);
    };
    return m_fixture->play(std::move(setup));
}

bool SessionPictureTest::move(PictureWindow &from, PictureWindow &to, MpvPlayer *player)
{
    QSignalSpy released(from.item, &MpvRenderItem::released);
    from.item->setPlayer(nullptr);
    if (!released.wait(wait))
        return false;
    to.item->setPlayer(player);
    return true;
}

void SessionPictureTest::theSessionPlaysOnWhileItsPictureMovesToAnotherWindowAndBack()
{
    auto &fixture = *m_fixture;
    PictureWindow main;
    QVERIFY(main.make());
    auto *session = play();
    QTRY_VERIFY_WITH_TIMEOUT(session->player(), wait);
    auto *player = session->player().get();
    main.item->setPlayer(player);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QTRY_VERIFY_WITH_TIMEOUT(main.showsPicture(), wait);
    fixture.clock->advance(PlaybackSession::progressInterval);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(progress).size(), 1, wait);
    const double before = reportedSeconds(fixture.reports(progress).last());

    // Into the small window: the picture shows there, and the progress goes on.
    PictureWindow small;
    QVERIFY(small.make());
    QVERIFY(move(main, small, player));
    QTRY_VERIFY_WITH_TIMEOUT(small.showsPicture(), wait);
    const double moved = player->property(QStringLiteral("time-pos")).toDouble();
    QTRY_VERIFY_WITH_TIMEOUT(player->property(QStringLiteral("time-pos")).toDouble() > moved + 0.2, wait);
    fixture.clock->advance(PlaybackSession::progressInterval);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(progress).size(), 2, wait);
    const double inSmall = reportedSeconds(fixture.reports(progress).last());
    QVERIFY2(inSmall > before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(inSmall)));
    QCOMPARE(session->state().kind(), PlaybackState::Kind::playing);

    // And back: the main window shows the picture again, further on.
    QVERIFY(move(small, main, player));
    QTRY_VERIFY_WITH_TIMEOUT(main.showsPicture(), wait);
    const double back = player->property(QStringLiteral("time-pos")).toDouble();
    QTRY_VERIFY_WITH_TIMEOUT(player->property(QStringLiteral("time-pos")).toDouble() > back + 0.2, wait);
    fixture.clock->advance(PlaybackSession::progressInterval);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(progress).size(), 3, wait);
    const double after = reportedSeconds(fixture.reports(progress).last());
    QVERIFY2(after > inSmall, qPrintable(QStringLiteral("%1 then %2").arg(inSmall).arg(after)));
    QCOMPARE(session->state().kind(), PlaybackState::Kind::playing);
    QVERIFY(fixture.reports(stopped).isEmpty());
    main.item->setPlayer(nullptr);
}

void SessionPictureTest::aPictureThatBreaksOffKeepsItsPlaceForTryAgain()
{
    auto &fixture = *m_fixture;
    auto main = std::make_unique<PictureWindow>();
    QVERIFY(main->make());
    auto *session = play(false);
    QTRY_VERIFY_WITH_TIMEOUT(session->player(), wait);
    main->item->setPlayer(session->player().get());
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QTRY_VERIFY_WITH_TIMEOUT(session->player()->property(QStringLiteral("time-pos")).toDouble() > 0.5, wait);

    // A window that goes takes its render context along while mpv draws into it; with nothing else to play, mpv
    // ends the file with an error.
    main.reset();
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::interrupted, wait);
    const auto place = *session->state().lastPosition();
    QVERIFY2(place > Duration::milliseconds(500), qPrintable(QString::number(place.toSeconds())));
    const auto kept = fixture.store->entry(m_id);
    QVERIFY(kept);
    QCOMPARE(kept->position, place);

    // Try Again starts from there.
    PictureWindow again;
    QVERIFY(again.make());
    session->retry();
    QTRY_VERIFY_WITH_TIMEOUT(session->player(), wait);
    again.item->setPlayer(session->player().get());
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QVERIFY(session->player()->property(QStringLiteral("time-pos")).toDouble() >= place.toSeconds() - 0.1);
    again.item->setPlayer(nullptr);
}

ZAVELO_PLAYER_TEST_MAIN(SessionPictureTest)

} // namespace tst_session_picture

#include "tst_session_picture.moc"
