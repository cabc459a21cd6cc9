// A live session shown in a window, as the application shows it: real video players render through the Qt Quick
// item, the stream is cut, and the reconnect's player (made while the frozen picture still shows) takes the
// picture over once it is promoted.

#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "playback/MpvRenderItem.h"
#include "support/FileHttpServer.h"
#include "support/LiveSessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>

// Declared here at global scope, because the same declaration inside the namespace below would
// name a different function and fail to link.
void qml_register_types_Zavelo_Playback();

namespace tst_livesession_picture
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Milliseconds of real time that a single wait may take before the test fails.
constexpr int wait = 20000;

// Looks at every fourth pixel in both directions, so an image of 320 by 240 pixels costs 80 × 60 =
// 4800 lookups. An image of one flat colour gives 1 and a null image gives 0, both well below the
// 8 that the test asks to exceed.
qsizetype colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// The folder is relative to the working directory. It is made on each call, which does no harm
// when it exists.
QString screenshot(const QString &state)
{
    QDir().mkpath(QStringLiteral("screenshots"));
    return QStringLiteral("screenshots/livesession_picture-%1.png").arg(state);
}

} // namespace

class LiveSessionPictureTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QByteArray m_live;

private Q_SLOTS:
    void initTestCase()
    {
        // RTLD_NODELETE keeps the driver mapped for the rest of the process, even after its other
        // users close it. The result is not checked: where the path does not exist, the test
        // simply goes on.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
        // Qt Quick takes this choice only before the first window is made.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        qml_register_types_Zavelo_Playback();
        m_live = LiveSessionFixture::liveMedia(m_folder.filePath(QStringLiteral("live.ts")));
        QVERIFY(!m_live.isEmpty());
    }

    void aCutStreamComesBackWithItsPicture()
    {
        LiveSessionFixture fixture;
        QVERIFY(fixture.listen());
        // Both servers hold the same bytes. The one that breaks is listed first, for the stream to
        // be cut, and the whole one second, for the reconnect.
        FileHttpServer breaking(m_live);
        FileHttpServer whole(m_live);
        QVERIFY(breaking.listen());
        QVERIFY(whole.listen());
        // About two seconds of the picture.
        breaking.cutAt(m_live.size() / 15);
        fixture.server.setLiveMedia({breaking.url(QStringLiteral("/live")), whole.url(QStringLiteral("/live"))});

        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(320, 240);
        QQmlComponent component(view.engine());
        component.setData("import Zavelo.Playback\nMpvRenderItem {}\n", QUrl());
        // If the QML does not compile, create() gives null, the cast passes it on, and the check
        // below prints the QML error.
        auto *item = qobject_cast<MpvRenderItem *>(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, item);

        int made = 0;
        // The session is declared after the view and the counter, so it is destroyed before the
        // item and the integer that its callbacks refer to.
        const auto session = fixture.makeSession(
            [&made](const PlayerRequest &request, std::shared_ptr<MpvPlayer> player) -> std::unique_ptr<PlayerEngine> {
                ++made;
                // A null player asks for a fresh one; a given player is wrapped by the new engine
                // as it is.
                if (!player) {
                    player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
                    // The test machine has no sound card, and probing for one leaks inside the audio libraries.
                    player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
                }
                return std::make_unique<MpvPlayerEngine>(request, std::move(player));
            });
        // The screen shows the session's player, and switches when the session promotes another.
        const auto show = [&] {
            item->setPlayer(session->player().get());
        };
        connect(session.get(), &LiveSession::playerChanged, item, show);
        // The signal tells only of later changes, so the current player is put on screen by hand
        // once.
        show();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        // Holding the first player keeps its address from being reused, so the later comparison of
        // pointers can be relied on.
        const auto first = session->player();
        // The playing state alone does not show that a frame reached the window, so grabs are
        // repeated until one has enough colours.
        QTRY_VERIFY_WITH_TIMEOUT(colourCount(view.grabWindow()) > 8, wait);
        view.grabWindow().save(screenshot(QStringLiteral("before-cut")));

        // The reconnecting state has to be seen first: a wait for playing alone would be met at
        // once by the state from before the cut.
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::reconnecting(), wait);
        QTRY_COMPARE_WITH_TIMEOUT(session->state(), LiveSessionState::playing(), wait);
        QVERIFY(session->player() != first);
        QCOMPARE(made, 2);
        // A frozen picture has many colours too. The grab below therefore counts only together
        // with a new player that is not paused and whose position has passed half a second.
        QTRY_COMPARE_WITH_TIMEOUT(session->player()->property(QStringLiteral("pause")), QVariant(false), wait);
        QTRY_VERIFY_WITH_TIMEOUT(session->player()->property(QStringLiteral("time-pos")).toDouble() > 0.5, wait);
        QTRY_VERIFY_WITH_TIMEOUT(colourCount(view.grabWindow()) > 8, wait);
        view.grabWindow().save(screenshot(QStringLiteral("after-reconnect")));

        session->stop();
        QVERIFY(finishes(session->waitForClose(), wait));
    }
};

ZAVELO_PLAYER_TEST_MAIN(LiveSessionPictureTest)

} // namespace tst_livesession_picture

#include "tst_livesession_picture.moc"
