/*
 * Draws a poster tile and a headshot through OpenGL over a blue window and reads fixed pixels of
 * the grabbed frame: blue where the shape must leave the background visible, red where the picture
 * must reach. Both tests create the QML item with its store and item set, hand it to a QQuickView,
 * then wait for the window's exposure, for the picture and for a red centre before they sample the
 * outline.
 */
#include "artwork/ArtworkImage.h"
#include "tests/artwork/support/AnsweringSource.h"
#include "tests/artwork/support/HostilePictures.h"
#include "tests/support/TestMain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <algorithm>
#include <dlfcn.h>

void qml_register_types_Zavelo_Artwork();

namespace tst_roundedpicturesopengl
{

// With OpenGL, as the application renders, a rounded picture is a textured shape of its own; Qt Quick's software
// renderer, which the other view tests use, paints it instead.

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The root Item paints nothing, so the window's blue shows around the tile and through its cut
// corners. The tile starts at 20 and is 150 wide, which fixes the sample points: its middle is at
// x = 20 + 75 = 95.
const QByteArray tile = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork

Item {
    id: root
    required property ArtworkStore store
    required property var item
    width: 190; height: 265

    ArtworkView {
        x: 20; y: 20
        shape: ArtworkShape.Poster
        tileWidth: 150
        picture: ArtworkImage {
            id: art
            objectName: "picture"
            store: root.store
            item: root.item
            kinds: ["primary"]
            pictureWidth: 400
        }
        hasPicture: art.hasPicture
    }
}
)";

// A cast member's headshot with the person's picture, at the theme's card size.
const QByteArray headshot = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork

Item {
    id: root
    required property ArtworkStore store
    required property var item
    width: 190; height: 265

    Headshot {
        objectName: "headshot"
        x: 20; y: 20
        name: "Ada Lovelace"
        size: 150
        picture: ArtworkImage {
            id: art
            objectName: "picture"
            store: root.store
            item: root.item
            kinds: ["primary"]
            pictureWidth: 400
        }
        hasPicture: art.hasPicture
    }
}
)";

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 100 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

} // namespace

class RoundedPicturesOpenGLTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Mesa's driver stays loaded until exit, so LeakSanitizer can attribute what it keeps.
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
        // Has to come before the first window sets up its scene graph; a later call would not
        // change the renderer.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        qml_register_types_Zavelo_Artwork();
    }

    void aTilesPictureHasTheTilesCorners()
    {
        const QByteArray red = encodedPicture(QSize(200, 300), "PNG", Qt::red);
        // Declared before the view, so it outlives the items that are given a plain pointer to it.
        ArtworkStore store(std::make_shared<AnsweringSource>(), [red](QUrl) {
            return answer(red);
        });
        Item item;
        item.id = QStringLiteral("film");
        item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("t")}};
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(Qt::blue);
        view.resize(190, 265);
        QQmlComponent component(view.engine());
        component.setData(tile, QUrl(QStringLiteral("qrc:/view-test/Tile.qml")));
        // Required properties must be set at creation: without them no item is made, and
        // errorString() tells which one was missing.
        auto *root = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("store"), QVariant::fromValue(&store)},
                                                   {QStringLiteral("item"), QVariant::fromValue(item)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        // The item already exists, so the view shows this one and does not load a second from a
        // URL.
        view.setContent(QUrl(), &component, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *image = root->findChild<ArtworkImage *>(QStringLiteral("picture"));
        QTRY_VERIFY(image->hasPicture());

        QImage frame;
        // A picture that has arrived may not be in a frame yet, so each try grabs anew until the
        // tile's centre is red.
        QTRY_VERIFY_WITH_TIMEOUT((frame = view.grabWindow(), isRed(frame.pixel(95, 132))), 5000);
        // Two opposite corners: one pixel in from the top left at (20, 20), and two in from the
        // bottom right at (170, 245).
        QVERIFY(isBlue(frame.pixel(21, 21)));
        QVERIFY(isBlue(frame.pixel(168, 243)));
        // The middles of the top and left edges stay red, so a picture merely drawn too small does
        // not pass for a rounded one.
        QVERIFY(isRed(frame.pixel(95, 21)));
        QVERIFY(isRed(frame.pixel(21, 132)));
    }

    // A layer costs each headshot a texture of its own, drawn again whenever anything under it changes: the
    // picture draws its own circle instead.
    void aHeadshotsPictureIsRoundWithoutALayer()
    {
        const QByteArray red = encodedPicture(QSize(300, 300), "PNG", Qt::red);
        ArtworkStore store(std::make_shared<AnsweringSource>(), [red](QUrl) {
            return answer(red);
        });
        Item item;
        item.id = QStringLiteral("person");
        item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("t")}};
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(Qt::blue);
        view.resize(190, 265);
        QQmlComponent component(view.engine());
        component.setData(headshot, QUrl(QStringLiteral("qrc:/view-test/Headshot.qml")));
        auto *root = qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("store"), QVariant::fromValue(&store)},
                                                   {QStringLiteral("item"), QVariant::fromValue(item)}}));
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *image = root->findChild<ArtworkImage *>(QStringLiteral("picture"));
        QTRY_VERIFY(image->hasPicture());

        QImage frame;
        QTRY_VERIFY_WITH_TIMEOUT((frame = view.grabWindow(), isRed(frame.pixel(95, 95))), 5000);
        // The circle's centre is (95, 95) and its radius 75. Both points lie 71 away on each axis,
        // about 100 from the centre: outside the circle, though inside the 150-pixel square around
        // it.
        QVERIFY(isBlue(frame.pixel(24, 24)));
        QVERIFY(isBlue(frame.pixel(166, 166)));
        // These three points lie 73 from the centre, two pixels inside the circle, so a circle
        // drawn noticeably too small fails here.
        QVERIFY(isRed(frame.pixel(95, 22)));
        QVERIFY(isRed(frame.pixel(22, 95)));
        QVERIFY(isRed(frame.pixel(168, 95)));
        const QList<QQuickItem *> parts =
            root->findChild<QQuickItem *>(QStringLiteral("headshot"))->findChildren<QQuickItem *>();
        // Qt Quick draws an item's layer through a QQuickShaderEffectSource. That class is
        // declared in a private header, so it is matched by name.
        QVERIFY(std::none_of(parts.begin(), parts.end(), [](const QQuickItem *part) {
            return part->inherits("QQuickShaderEffectSource");
        }));
    }
};

ZAVELO_TEST_MAIN(RoundedPicturesOpenGLTest)

} // namespace tst_roundedpicturesopengl

#include "tst_roundedpicturesopengl.moc"
