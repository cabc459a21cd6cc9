// The live player in a real window over a real live session: mpv plays a transport stream from the fake server's
// live TV. A channel has no timeline: the transport bar names the programme and the channel instead of seeking.

#include "playback/MpvPlayer.h"
#include "screens/player/LivePlayerScreen.h"
#include "tests/playback/support/FileHttpServer.h"
#include "tests/playback/support/LiveSessionFixture.h"
#include "tests/support/PlayerTestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/theme/ZaveloTheme.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace tst_liveplayerview
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

constexpr int wait = 15000;

} // namespace

class LivePlayerViewTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QByteArray m_live;
    std::unique_ptr<LiveSessionFixture> m_fixture;
    std::unique_ptr<FileHttpServer> m_media;
    std::unique_ptr<LiveSession> m_session;
    std::unique_ptr<LivePlayerScreen> m_screen;
    std::unique_ptr<ViewHarness> m_view;

    QQuickItem *find(const char *name) const
    {
        return m_view->find(QString::fromLatin1(name));
    }
    bool shows(const char *name) const
    {
        auto *item = find(name);
        return item && item->isVisible() && item->opacity() > 0;
    }
    QString textOf(const char *name) const
    {
        auto *item = find(name);
        return item ? item->property("text").toString() : QString();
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
        QVERIFY(m_fixture->listen());
        m_media = std::make_unique<FileHttpServer>(m_live);
        QVERIFY(m_media->listen());
        m_fixture->server.setLiveMedia({m_media->url(QStringLiteral("/live"))});
    }

    void cleanup()
    {
        m_view.reset();
        m_screen.reset();
        m_session.reset();
        m_fixture.reset();
        m_media.reset();
    }

    void aChannelShowsLiveWithItsProgrammeAndDoesNotSeek()
    {
        m_session = m_fixture->makeSession();
        LivePlayerScreen::Setup setup;
        setup.session = m_session.get();
        setup.ticket = [] {
            return std::optional(PlaybackTicket{9});
        };
        setup.onClose = [](const std::optional<PlaybackTicket> &) {};
        setup.onUnauthorized = [] {};
        setup.clock = m_fixture->clock;
        setup.log = [](const QString &) {};
        m_screen = std::make_unique<LivePlayerScreen>(std::move(setup));
        m_screen->appeared();
        m_view = std::make_unique<ViewHarness>(QSize(960, 540));
        QVERIFY(m_view->load(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/Screens/Player/PlayerView.qml")),
                             {{QStringLiteral("box"), QVariant::fromValue(m_screen->box())}}));
        QTRY_COMPARE_WITH_TIMEOUT(m_session->state(), LiveSessionState::playing(), wait);
        const auto player = m_session->player();
        QVERIFY(player);
        QTRY_VERIFY(shows("transportBar"));

        QVERIFY(!shows("seekBar"));
        QVERIFY(!shows("positionText"));
        QVERIFY(!shows("durationText"));
        QVERIFY(shows("liveLabel"));
        QTRY_COMPARE(textOf("liveLabel"), QStringLiteral("Live"));
        QVERIFY(shows("liveTitle"));
        QCOMPARE(textOf("liveTitle"), QStringLiteral("Headlines"));
        QVERIFY(shows("liveSubtitle"));
        QCOMPARE(textOf("liveSubtitle"), QStringLiteral("Zavelo News · 10:00–10:30"));
        // The transport bar fades in.
        QTRY_COMPARE(find("transportBar")->opacity(), 1.0);
        m_view->screenshot(QStringLiteral("liveplayerview"), QStringLiteral("playing"));

        // The programme and its channel have the bar's whole width, and show whole.
        m_view->window().resize(1280, 720);
        // The harness sizes its view once, at load.
        find("playerView")->setSize(QSizeF(1280, 720));
        QTRY_COMPARE(find("transportBar")->width(), 1280.0);
        QVERIFY(m_view->waitForFrame());
        QCOMPARE(find("liveTitles")->width(), 1280 - 2 * ui::ZaveloTheme::desktop().screenHorizontal);
        for (const char *name : {"liveTitle", "liveSubtitle"}) {
            auto *text = find(name)->findChild<QQuickItem *>(QStringLiteral("labelText"));
            QVERIFY2(text && !text->property("truncated").toBool(), name);
        }
        m_view->screenshot(QStringLiteral("liveplayerview"), QStringLiteral("playing-1280"));

        // The arrows seek nothing: no seek goes to mpv, and the channel plays on.
        QSignalSpy seeks(player.get(), &MpvPlayer::seekFinished);
        m_view->keyClick(Qt::Key_Right);
        m_view->keyClick(Qt::Key_Left);
        // A read's answer comes after every reply mpv queued before it.
        QVERIFY(awaitTask(MpvPlayer::read(player.get(), QStringLiteral("pause")), wait).has_value());
        QCOMPARE(seeks.count(), 0);
        QCOMPARE(m_session->state(), LiveSessionState::playing());
        // Space still pauses the channel.
        m_view->keyClick(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(player->property(QStringLiteral("pause")).toBool(), wait);
        QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
    }
};

ZAVELO_PLAYER_TEST_MAIN(LivePlayerViewTest)

} // namespace tst_liveplayerview

#include "tst_liveplayerview.moc"
