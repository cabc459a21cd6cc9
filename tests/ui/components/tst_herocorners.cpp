#include "tests/support/TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <dlfcn.h>

namespace tst_herocorners
{

// The hero card's layers draw their own rounded corners, which Qt Quick's software renderer (the one the other
// view tests use) draws another way; the application renders with OpenGL, so the corners are checked there.

namespace
{

const QByteArray heroQml = R"(
import QtQuick
import Zavelo.Ui

Item {
    width: 400; height: 240
    HeroCard {
        objectName: "hero"
        anchors.fill: parent
        title: "Arrival"
        actionTitle: "Play"
        hasPicture: true
        picture: Rectangle { color: "red" }
    }
}
)";

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

/// The red picture, darkened by the scrims over it or not.
bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}

} // namespace

class HeroCornersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Mesa's driver stays loaded until exit, so LeakSanitizer can attribute what it keeps.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }

    // Cut through a rounded mask, the card held an off-screen texture of its whole size while it showed.
    void cornersAreCutWithoutAnOffScreenLayer()
    {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(Qt::blue);
        view.resize(400, 240);
        QQmlComponent component(view.engine());
        component.setData(heroQml, QUrl(QStringLiteral("qrc:/view-test/Hero.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QImage frame;
        QTRY_VERIFY_WITH_TIMEOUT((frame = view.grabWindow(), isReddish(frame.pixel(200, 20))), 5000);
        // Every corner shows the window behind the card: neither the picture, its placeholder nor a scrim
        // reaches past the rounding.
        for (const QPoint corner : {QPoint(1, 1), QPoint(398, 1), QPoint(1, 238), QPoint(398, 238)})
            QVERIFY2(isBlue(frame.pixel(corner)), qPrintable(QString::number(frame.pixel(corner), 16)));
        // Just inside the rounding along the edges, the picture.
        QVERIFY(isReddish(frame.pixel(200, 1)));
        QVERIFY(isReddish(frame.pixel(1, 120)));
        QVERIFY(isReddish(frame.pixel(20, 20)));

        auto *hero = root->findChild<QQuickItem *>(QStringLiteral("hero"));
        QVERIFY(hero);
        for (const QQuickItem *item : hero->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickShaderEffectSource"))
                QVERIFY2(!item->property("sourceItem").value<QQuickItem *>(), "the card draws through a layer");
        }
    }
};

ZAVELO_TEST_MAIN(HeroCornersTest)

} // namespace tst_herocorners

#include "tst_herocorners.moc"
