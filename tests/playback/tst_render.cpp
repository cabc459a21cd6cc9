#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"
#include "playback/MpvRenderItem.h"
#include "support/EventLog.h"
#include "support/TestMedia.h"
#include "tests/support/PlayerTestMain.h"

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

} // namespace

class RenderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsTheVideoInQtQuick_data();
    void showsTheVideoInQtQuick();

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

ZAVELO_PLAYER_TEST_MAIN(RenderTest)

} // namespace tst_render

#include "tst_render.moc"
