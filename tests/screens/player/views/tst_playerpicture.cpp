// The player view draws mpv's picture under its controls. The view harness's windows use Qt Quick's software
// rasteriser, which cannot show an OpenGL picture, so this test has an OpenGL window of its own.

#include "core/async/ManualClock.h"
#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "screens/player/PlayerBox.h"
#include "tests/playback/support/TestMedia.h"
#include "tests/support/PlayerTestMain.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QSet>
#include <QTest>
#include <dlfcn.h>

namespace tst_playerpicture
{

using namespace zavelo;
using namespace zavelo::test;

// Plays a real title through mpv and judges the picture by counting the distinct colours in grabs
// of the window. Each test builds its own clock, driver, box, player, engine and view as locals;
// only the media files are shared, made once by initTestCase(). The order of the locals matters:
// they go in reverse order, so the view, which holds a bare pointer to the box, is gone before the
// box and the driver are. Q_OBJECT in a source file needs the moc include at the end.
class PlayerPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // RTLD_NODELETE keeps the software OpenGL driver mapped for the life of the process, even
        // when a later dlclose() lets go of it. The result is not looked at, so a machine without
        // a file at this path runs the test all the same.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
        // Qt wants the graphics API chosen before the first QQuickWindow exists, so this belongs
        // here and not in a test function.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        QVERIFY(m_media.make());
    }

    void thePictureShowsUnderTheControls()
    {
        // No test in this class advances this clock; the waits below run in real time against mpv
        // and the window.
        const auto clock = std::make_shared<ManualClock>();
        PictureInPictureDriver::Setup setup;
        setup.clock = clock;
        setup.log = [](const QString &) {};
        setup.snapshot = [] {
            return PictureInPictureDriver::Flow::Snapshot{};
        };
        // The driver is told that the app is in front whatever happens to the window, so hiding a
        // view is not reported as the app going to the background.
        setup.applicationState = [] {
            return Qt::ApplicationActive;
        };
        setup.actions.pauseForBackground = [] {};
        setup.actions.pauseInFront = [] {};
        setup.actions.close = [](std::optional<PlaybackTicket>) {};
        setup.actions.keepsPlayer = [](bool) {};
        PictureInPictureDriver driver(std::move(setup));
        PlayerBox box(driver, clock, ZaveloPlatform::Desktop, {});

        // The player is shared: the engine loads and plays the title in it, and the same pointer
        // goes into the state from which the box learns of it.
        const auto player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
        // The test machine has no sound card.
        player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
        PlayerRequest request;
        request.url = QUrl::fromLocalFile(m_media.matroska());
        MpvPlayerEngine engine(request, player, clock);
        PlayerHostState state;
        state.player = player;
        // The box gets this one state and no later one, so what it was told stays "paused" even
        // after engine.play() starts the title.
        state.isPaused = true;
        box.apply(state);

        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        // Initial properties are set while the root item is created, so they have to be known
        // before setSource() loads it. The import path has to be there by then too.
        view.setInitialProperties({{QStringLiteral("box"), QVariant::fromValue(&box)}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/Screens/Player/PlayerView.qml")));
        // A view that loaded has no errors, and first() must not be called on an empty list, so
        // the message checks for that.
        QVERIFY2(view.status() == QQuickView::Ready,
                 qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
        view.resize(480, 270);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        engine.play();
        // An unset time reads as 0, so this holds only once mpv has really moved 0.3 seconds into
        // the title.
        QTRY_VERIFY_WITH_TIMEOUT(player->property(QStringLiteral("time-pos")).toDouble() > 0.3, 10000);
        // The test picture's colour bars fill the top of the window, above the transport bar.
        QTRY_VERIFY_WITH_TIMEOUT(colours(view.grabWindow().copy(0, 0, 480, 120)) > 8, 10000);
        engine.retire();
    }

    void pictureInPictureTakesThePictureFromAWindowThatDrawsNothing_data()
    {
        // The flag moves one call, view.hide(): straight after pip.start() when true, after the
        // small window has shown its picture when false.
        QTest::addColumn<bool>("hiddenBeforeItsFrame");
        // The main window stops drawing before the frame in which its picture would let go of the player.
        QTest::newRow("hidden as the small window starts") << true;
        // The small window gives the player back while the main window draws nothing; it takes it on showing.
        QTest::newRow("hidden while the small window shows") << false;
    }
    void pictureInPictureTakesThePictureFromAWindowThatDrawsNothing()
    {
        QFETCH(bool, hiddenBeforeItsFrame);
        const auto clock = std::make_shared<ManualClock>();
        PictureInPictureDriver::Setup setup;
        setup.clock = clock;
        setup.log = [](const QString &) {};
        setup.snapshot = [] {
            return PictureInPictureDriver::Flow::Snapshot{};
        };
        setup.applicationState = [] {
            return Qt::ApplicationActive;
        };
        setup.actions.pauseForBackground = [] {};
        setup.actions.pauseInFront = [] {};
        setup.actions.close = [](std::optional<PlaybackTicket>) {};
        setup.actions.keepsPlayer = [](bool) {};
        PictureInPictureDriver driver(std::move(setup));
        PlayerBox box(driver, clock, ZaveloPlatform::Desktop, {});

        const auto player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
        player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
        // The short test title plays on through every step.
        player->setProperty(QStringLiteral("loop-file"), QStringLiteral("inf"));
        PlayerRequest request;
        request.url = QUrl::fromLocalFile(m_media.matroska());
        MpvPlayerEngine engine(request, player, clock);
        PlayerHostState state;
        state.player = player;
        // Here the box is told that the title plays and may go to picture in picture, which
        // pip.start() below relies on.
        state.isPlaying = true;
        state.allowsPictureInPicture = true;
        box.apply(state);

        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setInitialProperties({{QStringLiteral("box"), QVariant::fromValue(&box)}});
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Zavelo/Screens/Player/PlayerView.qml")));
        QVERIFY(view.status() == QQuickView::Ready);
        view.resize(480, 270);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        engine.play();
        QTRY_VERIFY_WITH_TIMEOUT(colours(view.grabWindow().copy(0, 0, 480, 120)) > 8, 10000);

        auto &pip = *box.pictureInPicture();
        // No event loop runs between start() and the hide() of the first row, so the main window
        // gets no chance to draw in between.
        pip.start();
        if (hiddenBeforeItsFrame)
            view.hide();
        QTRY_COMPARE_WITH_TIMEOUT(driver.flow().phase(), PictureInPicture::Phase::active, 10000);
        // The window is known only by its object name; the pointer is used again after picture in
        // picture has ended, so closing must hide the window and not delete it.
        auto *small = pictureInPictureWindow();
        QVERIFY(small);
        // The bars, between the picture's side borders and above the small window's buttons.
        QTRY_VERIFY_WITH_TIMEOUT(colours(small->grabWindow().copy(small->width() / 4, 20, small->width() / 2, 100)) > 8,
                                 10000);
        // The tag becomes part of the file names, with dashes for spaces: "hidden while the small
        // window shows" gives playerpicture-hidden-while-the-small-window-shows.png.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        // Saving an image does not create its folder, so the folder is made first.
        // ZAVELO_BUILD_DIR has to be a string literal, since it is joined to the path at compile
        // time.
        QDir().mkpath(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots"));
        small->grabWindow().save(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots/playerpicture-%1.png").arg(tag));
        if (!hiddenBeforeItsFrame)
            view.hide();
        // With the main window hidden in both rows, only the small window draws now. The time must
        // still move on: from 1.2, say, past 1.5.
        const double hiddenAt = player->property(QStringLiteral("time-pos")).toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(player->property(QStringLiteral("time-pos")).toDouble() > hiddenAt + 0.3, 10000);

        // The first row gives the player back to a window already shown, the second to one still
        // hidden, which is shown only after the phase is idle.
        if (hiddenBeforeItsFrame)
            view.show();
        pip.backToApp();
        QTRY_COMPARE_WITH_TIMEOUT(driver.flow().phase(), PictureInPicture::Phase::idle, 10000);
        // Holding the player does not depend on being visible: in the second row the main window
        // is still hidden here.
        QVERIFY(pip.mainHoldsPlayer());
        QTRY_VERIFY(!small->isVisible());
        if (!hiddenBeforeItsFrame) {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
        // The main window draws the picture again.
        const double backAt = player->property(QStringLiteral("time-pos")).toDouble();
        // The moving time proves that mpv plays, the colours that the window draws. Either could
        // hold alone, as with a last frame left standing, so both are checked.
        QTRY_VERIFY_WITH_TIMEOUT(player->property(QStringLiteral("time-pos")).toDouble() > backAt + 0.3, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(colours(view.grabWindow().copy(0, 0, 480, 120)) > 8, 10000);
        view.grabWindow().save(QStringLiteral(ZAVELO_BUILD_DIR "/screenshots/playerpicture-%1-back.png").arg(tag));
        engine.retire();
    }

private:
    // Looks through the top-level windows, hidden ones included, and gives null when none has the
    // name or the one that has it is no QQuickWindow.
    static QQuickWindow *pictureInPictureWindow()
    {
        for (auto *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == u"pictureInPictureWindow")
                return qobject_cast<QQuickWindow *>(window);
        }
        return nullptr;
    }

    // Samples one pixel in four each way: the 480 by 120 strip gives 120 by 30, or 3600 samples.
    // An evenly filled area counts as 1 colour and an empty image as 0, so "more than 8" needs a
    // real picture.
    static qsizetype colours(const QImage &image)
    {
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4)
                seen.insert(image.pixel(x, y));
        }
        return seen.size();
    }

    // Kept by the test object and not by a test, so the files are there for both tests and both
    // rows.
    TestMedia m_media;
};

ZAVELO_PLAYER_TEST_MAIN(PlayerPictureTest)

} // namespace tst_playerpicture

#include "tst_playerpicture.moc"
