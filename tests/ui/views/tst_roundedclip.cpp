#include "tests/support/TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <algorithm>
#include <dlfcn.h>

namespace tst_roundedclip
{

// The rounded clip draws through a textured shape, which Qt Quick's software renderer (the one the other view
// tests use) cannot draw; the application renders with OpenGL, so the clip is checked there.

namespace
{

const QByteArray clipped = R"(
import QtQuick
import Zavelo.Ui

Item {
    width: 200; height: 100
    RoundedClip {
        objectName: "clip"
        anchors.fill: parent
        radius: 40
        Rectangle { anchors.fill: parent; color: "red" }
    }
}
)";

// An account avatar in each face, as the toolbar and the sidebar show it; the picture is a square-cornered red
// square, as a decoded photo would be.
const QByteArray avatars = R"(
import QtQuick
import Zavelo.Ui

Item {
    width: 200; height: 60
    Row {
        x: 8; y: 8
        spacing: 8
        AccountAvatar { objectName: "symbol"; initialFont: FontRole.Headline }
        AccountAvatar { objectName: "initial"; name: "ada"; initialFont: FontRole.Headline }
        AccountAvatar {
            objectName: "picture"; name: "ada"; initialFont: FontRole.Headline
            picture: Rectangle { color: "red" }
            hasPicture: true
        }
    }
}
)";

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

} // namespace

class RoundedClipTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Mesa's driver stays loaded until exit, so LeakSanitizer can attribute what it keeps.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }

    void cutsTheCornersOfItsContent()
    {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(Qt::blue);
        view.resize(200, 100);
        QQmlComponent component(view.engine());
        component.setData(clipped, QUrl(QStringLiteral("qrc:/view-test/Clipped.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(root->findChild<QQuickItem *>(QStringLiteral("clip"))->property("masked").toBool(), true);

        QImage frame;
        QTRY_VERIFY_WITH_TIMEOUT((frame = view.grabWindow(), isRed(frame.pixel(100, 50))), 5000);
        QVERIFY(isBlue(frame.pixel(3, 3)));
        QVERIFY(isBlue(frame.pixel(196, 96)));
        QVERIFY(isRed(frame.pixel(100, 2)));
        QVERIFY(isRed(frame.pixel(2, 50)));
        QVERIFY(isRed(frame.pixel(20, 20)));
    }

    // The initial and the person symbol draw their own discs: only a picture is drawn through the layer that
    // rounds it, which costs a texture and a pass of its own every frame. Every face still shows inside its circle.
    void anAvatarRoundsOnlyAPictureThroughTheLayer_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("layered");
        QTest::newRow("person symbol") << QStringLiteral("symbol") << false;
        QTest::newRow("initial") << QStringLiteral("initial") << false;
        QTest::newRow("picture") << QStringLiteral("picture") << true;
    }
    void anAvatarRoundsOnlyAPictureThroughTheLayer()
    {
        QFETCH(QString, face);
        QFETCH(bool, layered);
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(Qt::blue);
        view.resize(200, 60);
        QQmlComponent component(view.engine());
        component.setData(avatars, QUrl(QStringLiteral("qrc:/view-test/Avatars.qml")));
        auto *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        auto *avatar = root->findChild<QQuickItem *>(face);
        QVERIFY(avatar);
        const auto parts = avatar->findChildren<QQuickItem *>();
        const auto layers = std::count_if(parts.cbegin(), parts.cend(), [](const QQuickItem *part) {
            return part->inherits("QQuickShaderEffectSource");
        });
        QCOMPARE(layers, layered ? 1 : 0);

        const QPoint centre = avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2)).toPoint();
        QImage frame;
        QTRY_VERIFY_WITH_TIMEOUT((frame = view.grabWindow(), !isBlue(frame.pixel(centre))), 5000);
        QVERIFY(isBlue(frame.pixel(avatar->mapToScene(QPointF(2, 2)).toPoint())));
        QVERIFY(isBlue(frame.pixel(avatar->mapToScene(QPointF(avatar->width() - 3, avatar->height() - 3)).toPoint())));
    }
};

ZAVELO_TEST_MAIN(RoundedClipTest)

} // namespace tst_roundedclip

#include "tst_roundedclip.moc"
