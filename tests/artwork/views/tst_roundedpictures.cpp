/*
 * Loads one red picture into two places on a blue page, a poster tile and a bare item, and tells
 * rounded corners from square ones by the colours of a grabbed frame. Each data row names the QML
 * item to examine. The store's fetch answers with an encoded PNG, so the test waits first for the
 * item to report its picture, then for a frame that shows it, before it samples corner and edge.
 */
#include "artwork/ArtworkImage.h"
#include "tests/artwork/support/AnsweringSource.h"
#include "tests/artwork/support/HostilePictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QTest>

void qml_register_types_Zavelo_Artwork();

namespace tst_roundedpictures
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A poster tile holding a picture of the store, beside the same picture on its own, over a blue page. The picture
// is red, darker in its middle third.
const QByteArray page = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork

Rectangle {
    id: root
    required property ArtworkStore store
    required property var item
    color: "blue"

    Row {
        x: 20; y: 20
        spacing: 20

        ArtworkView {
            objectName: "tile"
            shape: ArtworkShape.Poster
            tileWidth: 150
            title: "Hidden by the picture"
            picture: ArtworkImage {
                id: art
                objectName: "tilePicture"
                store: root.store
                item: root.item
                kinds: ["primary"]
                pictureWidth: 400
            }
            hasPicture: art.hasPicture
        }

        ArtworkImage {
            objectName: "barePicture"
            width: 150
            height: 225
            store: root.store
            item: root.item
            kinds: ["primary"]
            pictureWidth: 400
        }
    }
}
)";

// The limits admit the picture's darker red but turn down a blend: half red and half blue, about
// (128, 0, 128), is neither isRed nor isBlue.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 100 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60;
}

} // namespace

class RoundedPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qml_register_types_Zavelo_Artwork();
    }

    // A picture inside a tile takes the tile's rounded corners, as its placeholder has them; a picture on its own
    // keeps square ones.
    void aTilesPictureHasTheTilesCorners_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("rounded");
        QTest::newRow("in-a-tile") << QStringLiteral("tilePicture") << true;
        QTest::newRow("on-its-own") << QStringLiteral("barePicture") << false;
    }
    void aTilesPictureHasTheTilesCorners()
    {
        QFETCH(QString, picture);
        QFETCH(bool, rounded);
        // 200 by 300 has the 2:3 proportion of the bare picture's 150 by 225, so red reaches its
        // edges without cropping or bars.
        const QByteArray red = encodedPicture(QSize(200, 300), "PNG", Qt::red);
        // Declared before the view and so destroyed after it: the page is given a plain pointer to
        // this store.
        ArtworkStore store(std::make_shared<AnsweringSource>(), [red](QUrl) {
            return answer(red);
        });
        Item item;
        item.id = QStringLiteral("film");
        item.name = QStringLiteral("Film");
        item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("t")}};
        ViewHarness view(QSize(380, 270));
        QVERIFY(view.load(page,
                          {{QStringLiteral("store"), QVariant::fromValue(&store)},
                           {QStringLiteral("item"), QVariant::fromValue(item)}}));
        auto *image = qobject_cast<ArtworkImage *>(view.find(picture));
        QVERIFY(image);
        QTRY_VERIFY(image->hasPicture());

        // One pixel in from the picture's top left, mapped to the scene: the bare picture starts
        // at (190, 20), so its corner is read at (191, 21).
        const QPointF corner = image->mapToScene(QPointF(1, 1));
        const QPointF edge = image->mapToScene(QPointF(image->width() / 2, 1));
        const QPointF centre = image->mapToScene(QPointF(image->width() / 2, image->height() / 2));
        QImage frame;
        // The picture may be reported before it is drawn, so each try grabs a new frame. The inner
        // parentheses keep the comma from splitting the macro's argument.
        QTRY_VERIFY((frame = view.window().grabWindow(), isRed(frame.pixel(centre.toPoint()))));
        // Red at the middle of the top edge in both rows shows that a blue corner comes from
        // rounding, not from a picture placed lower.
        QVERIFY(isRed(frame.pixel(edge.toPoint())));
        if (rounded)
            QVERIFY(isBlue(frame.pixel(corner.toPoint())));
        else
            QVERIFY(isRed(frame.pixel(corner.toPoint())));
        view.screenshot(QStringLiteral("roundedpictures"), QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(RoundedPicturesTest)

} // namespace tst_roundedpictures

#include "tst_roundedpictures.moc"
