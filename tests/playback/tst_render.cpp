#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "playback/MpvRenderItem.h"
#include "support/EventLog.h"
#include "support/TestMedia.h"
#include "tests/support/PlayerTestMain.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSet>
#include <QtTest>
#include <dlfcn.h>

void qml_register_types_Zavelo_Playback();

namespace tst_render
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

qsizetype colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

/// The lines of the video item's frame count, which the render thread writes.
struct ShownFrames {
    QMutex mutex;
    QStringList lines;
    QtMessageHandler next = nullptr;
};
ShownFrames shownFrames;

void catchShownFrame(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "dev.brellum.zavelo.player.frames") != 0) {
        shownFrames.next(type, context, message);
        return;
    }
    const QMutexLocker lock(&shownFrames.mutex);
    shownFrames.lines.append(message);
}

qsizetype framesShown()
{
    const QMutexLocker lock(&shownFrames.mutex);
    return shownFrames.lines.size();
}

} // namespace

class RenderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsTheVideoInQtQuick_data();
    void showsTheVideoInQtQuick();
    void drawsThePictureInTheItemsPlace_data();
    void drawsThePictureInTheItemsPlace();
    void countsTheNewFramesItDraws_data();
    void countsTheNewFramesItDraws();

private:
    TestMedia m_media;
};

void RenderTest::initTestCase()
{
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    qml_register_types_Zavelo_Playback();
    QVERIFY(m_media.make());
}

void RenderTest::showsTheVideoInQtQuick_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("with sound") << m_media.matroska();
    // Nothing but the picture is left to play while no renderer is there.
    QTest::newRow("without sound") << m_media.silent();
}

void RenderTest::showsTheVideoInQtQuick()
{
    QFETCH(QString, file);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(320, 240);
    QQmlComponent component(view.engine());
    component.setData("import Zavelo.Playback\nMpvRenderItem {}\n", QUrl());
    auto *item = qobject_cast<MpvRenderItem *>(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, item);

    const auto player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
    // The test machine has no sound card, and probing for one leaks inside the audio libraries.
    player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
    item->setPlayer(player.get());
    // The item covers a window that draws on screen: the picture goes straight into it, under the scene.
    QVERIFY(item->drawsBeneath());
    PlayerRequest request;
    request.url = QUrl::fromLocalFile(file);
    MpvPlayerEngine engine(request, player);
    const EventLog log(engine.events());
    engine.play();
    // Until the window has drawn once there is no render context: the player plays on without showing its
    // picture, as a stand-by player does until it is shown.
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(PlayerEvent::Kind::playing), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(engine.currentPosition() > Duration::milliseconds(300), 10000);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY_WITH_TIMEOUT(colourCount(view.grabWindow()) > 8, 10000);
    QVERIFY(!log.contains(PlayerEvent::Kind::interrupted));
    engine.retire();
}

void RenderTest::drawsThePictureInTheItemsPlace_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<bool>("playerFirst");
    QTest::addColumn<bool>("beneath");
    // The window is 320×360 with a bar along its top; the test picture is 4:3, so a 320×240 item is filled.
    QTest::newRow("under a bar along the top") << QRect(0, 120, 320, 240) << false << true;
    QTest::newRow("in the middle") << QRect(40, 90, 240, 180) << false << false;
    // As a loader builds a player's view: the item gets its player before it is in a window.
    QTest::newRow("given its player before its window") << QRect(0, 120, 320, 240) << true << true;
    QTest::newRow("given its player before its window, in the middle") << QRect(40, 90, 240, 180) << true << false;
}

void RenderTest::drawsThePictureInTheItemsPlace()
{
    QFETCH(QRect, place);
    QFETCH(bool, playerFirst);
    QFETCH(bool, beneath);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(320, 360);
    QQmlComponent component(view.engine());
    // Green around the item: over the whole window while the picture is an ordinary item, and as a bar along the
    // top while the picture is drawn beneath the scene, where a window-wide background would hide it.
    component.setData(QStringLiteral("import QtQuick\nimport Zavelo.Playback\n"
                                     "Item {\n"
                                     "    Rectangle { anchors.fill: parent; color: \"#1f6f3f\"; visible: !video.drawsBeneath }\n"
                                     "    Rectangle { width: parent.width; height: video.y; color: \"#1f6f3f\" }\n"
                                     "    MpvRenderItem { id: video; objectName: \"video\"; x: %1; y: %2; width: %3;"
                                     " height: %4 }\n"
                                     "}\n")
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .toUtf8(),
                      QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto *item = root->findChild<MpvRenderItem *>(QStringLiteral("video"));
    const auto player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
    player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
    if (playerFirst)
        item->setPlayer(player.get());
    view.setContent(QUrl(), &component, root);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (!playerFirst)
        item->setPlayer(player.get());
    QCOMPARE(item->drawsBeneath(), beneath);
    PlayerRequest request;
    request.url = QUrl::fromLocalFile(m_media.silent());
    MpvPlayerEngine engine(request, player);
    engine.play();
    // The picture fills the item and nothing outside it: the green around it stays, and the item's last rows
    // show the picture rather than the black of a picture placed for the whole window.
    const QRect bottomRows(place.x(), place.bottom() - 20, place.width(), 16);
    QTRY_VERIFY_WITH_TIMEOUT(colourCount(view.grabWindow().copy(bottomRows)) > 4, 10000);
    const QImage frame = view.grabWindow();
    const QRgb green = qRgb(0x1f, 0x6f, 0x3f);
    QCOMPARE(frame.pixel(place.center().x(), place.top() - 10), green);
    if (place.left() > 0)
        QCOMPARE(frame.pixel(place.left() - 10, place.center().y()), green);
    if (place.bottom() < frame.height() - 1)
        QCOMPARE(frame.pixel(place.center().x(), place.bottom() + 10), green);
    engine.retire();
}

void RenderTest::countsTheNewFramesItDraws_data()
{
    QTest::addColumn<bool>("turnedOn");
    QTest::newRow("told when the logging rules ask") << true;
    QTest::newRow("silent otherwise") << false;
}

void RenderTest::countsTheNewFramesItDraws()
{
    QFETCH(bool, turnedOn);
    QLoggingCategory::setFilterRules(turnedOn ? QStringLiteral("dev.brellum.zavelo.player.frames.debug=true")
                                              : QString());
    {
        const QMutexLocker lock(&shownFrames.mutex);
        shownFrames.lines.clear();
    }
    shownFrames.next = qInstallMessageHandler(catchShownFrame);
    const auto restore = qScopeGuard([] {
        qInstallMessageHandler(shownFrames.next);
        QLoggingCategory::setFilterRules(QString());
    });
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(320, 240);
    QQmlComponent component(view.engine());
    component.setData("import Zavelo.Playback\nMpvRenderItem {}\n", QUrl());
    auto *item = qobject_cast<MpvRenderItem *>(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, item);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto player = std::make_shared<MpvPlayer>(MpvPlayer::Output::video);
    player->setProperty(QStringLiteral("ao"), QStringLiteral("null"));
    item->setPlayer(player.get());
    PlayerRequest request;
    request.url = QUrl::fromLocalFile(m_media.matroska());
    MpvPlayerEngine engine(request, player);
    engine.play();
    QTRY_VERIFY_WITH_TIMEOUT(engine.currentPosition() > Duration::milliseconds(500), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(colourCount(view.grabWindow()) > 8, 10000);
    if (!turnedOn) {
        QCOMPARE(framesShown(), 0);
        engine.retire();
        return;
    }
    // Half a second of a 25-frame film has been drawn, each frame once, numbered as it came.
    QVERIFY2(framesShown() >= 5, qPrintable(QString::number(framesShown())));
    {
        const QMutexLocker lock(&shownFrames.mutex);
        for (qsizetype at = 0; at < shownFrames.lines.size(); ++at)
            QCOMPARE(shownFrames.lines.at(at), QStringLiteral("frame %1 shown").arg(at + 1));
    }

    // Paused, the film offers no frame: the window drawing again for the rest of its scene shows none. A frame
    // already on its way as the pause came is still shown, so the count is taken once a redraw added nothing.
    engine.pause();
    QTRY_COMPARE_WITH_TIMEOUT(player->property(QStringLiteral("pause")), QVariant(true), 10000);
    QSignalSpy swapped(&view, &QQuickWindow::frameSwapped);
    qsizetype paused = -1;
    for (int redraw = 0; redraw < 10 && paused != framesShown(); ++redraw) {
        paused = framesShown();
        view.update();
        QVERIFY(swapped.wait(10000));
    }
    QCOMPARE(framesShown(), paused);
    for (int redraw = 0; redraw < 5; ++redraw) {
        view.update();
        QVERIFY(swapped.wait(10000));
    }
    QCOMPARE(framesShown(), paused);
    engine.retire();
}

ZAVELO_PLAYER_TEST_MAIN(RenderTest)

} // namespace tst_render

#include "tst_render.moc"
