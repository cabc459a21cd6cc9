/*
 * Checks how artwork tiles choose their size, what they show with and without a picture, and how
 * they follow the interaction state of the control around them. Two scenes serve this: `tiles`
 * lays out one tile for each case and switches its pictures with the root's `loaded` property, and
 * `card` puts one tile inside a button that publishes its pressed state. The tests find tiles by
 * object name, then look inside them for named parts. The picture file is drawn at run time into a
 * temporary directory, which has to outlive the view that loads it.
 */
#include "tests/support/ItemsNamed.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace tst_artworkview
{

using namespace zavelo::ui;

namespace
{

// A row of artwork tiles in every placeholder form and with a lent picture, filled and fitted. The picture is an
// Image that fills its bounds, as the screens' ArtworkImage does; `loaded` says whether it has arrived.
const QByteArray tiles = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    required property url pictureUrl
    property bool loaded: true
    color: root.ZaveloEnvironment.theme.canvas

    component Picture: Image {
        source: root.pictureUrl
        fillMode: Image.PreserveAspectCrop
    }

    Flow {
        x: 16; y: 16; width: parent.width - 32
        spacing: 16

        ArtworkView { objectName: "poster"; shape: ArtworkShape.Poster; title: "The Long Title of a Film That Wraps"; titleLines: 2 }
        ArtworkView {
            objectName: "symbol"; shape: ArtworkShape.Landscape; title: "Hidden by the symbol"
            placeholderSymbol: ZaveloSymbol.TvShows; placeholderDetail: "Season 2"
        }
        ArtworkView { objectName: "rowThumbnail"; shape: ArtworkShape.RowThumbnail; placeholderSymbol: ZaveloSymbol.Folder }
        ArtworkView { objectName: "backdrop"; shape: ArtworkShape.Backdrop; tileWidth: 240; title: "Never shown" }
        ArtworkView { objectName: "detailOnly"; shape: ArtworkShape.Thumbnail; placeholderDetail: "Never shown" }
        ArtworkView {
            objectName: "filled"; shape: ArtworkShape.Poster; title: "Hidden by the picture"
            picture: Picture {}
            hasPicture: root.loaded
        }
        ArtworkView {
            objectName: "fitted"; shape: ArtworkShape.Landscape; fitsPicture: true
            picture: Picture { id: fittedPicture }
            hasPicture: root.loaded
            pictureSize: fittedPicture.sourceSize
        }
        Item {
            width: 300; height: 200
            ArtworkView {
                objectName: "fills"; shape: ArtworkShape.Landscape; width: parent.width; fillsWidth: true; tileWidth: 50
            }
        }
    }
}
)";

// One tile inside a focusable control whose content reads its interaction state, as a card holds its artwork.
const QByteArray card = R"(
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    Button {
        id: button
        objectName: "card"
        x: 16; y: 16
        focusPolicy: Qt.StrongFocus
        padding: 0
        background: null
        ZaveloEnvironment.pressed: button.pressed
        contentItem: InteractionReader {
            implicitWidth: tile.implicitWidth
            implicitHeight: tile.implicitHeight
            ArtworkView { id: tile; objectName: "tile"; shape: ArtworkShape.Poster; title: "Focus me" }
        }
    }
}
)";

// Writes the picture into `dir` and returns its path, which is valid only as long as `dir` lives.
// Callers declare the directory before the view, so that it is destroyed after it.
QString picture(const QTemporaryDir &dir)
{
    // Wide, with a frame and a diagonal, so filling and fitting look different.
    QImage image(480, 160, QImage::Format_RGB32);
    // At 480 by 160 the picture is three times as wide as high. Cropped to a 110 by 165 poster it
    // is scaled to 495 by 165, so less than a quarter of its width remains and both side edges of
    // the frame are lost; fitted, the whole frame stays.
    image.fill(QColor(0x3a, 0x7b, 0xd5));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xff, 0xb8, 0x1c), 12));
    // The pen is 12 wide and centred on its path, so an inset of 6 makes the frame cover exactly
    // the outer 12 pixels.
    painter.drawRect(image.rect().adjusted(6, 6, -6, -6));
    painter.drawLine(0, 0, 480, 160);
    // Painting must end before the image is saved, while the painter still holds it.
    painter.end();
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    image.save(path);
    return path;
}

QQuickItem *find(ViewHarness &view, const char *name)
{
    return view.find(QLatin1String(name));
}

// Looks at the first part of that name only, and treats a tile without such a part as not showing
// it. A tile may thus either hide a part or not create it at all.
bool shows(ViewHarness &view, const char *tile, const char *part)
{
    const QList<QQuickItem *> items = find(view, tile)->findChildren<QQuickItem *>(QLatin1String(part));
    return !items.isEmpty() && items.first()->isVisible();
}

/// The layers that the tile draws through, which each cost a texture of their size: a grid makes tiles for every
/// cell that scrolls into view.
qsizetype layers(ViewHarness &view, const char *tile)
{
    const QList<QQuickItem *> items = find(view, tile)->findChildren<QQuickItem *>();
    // Matched by class name because the class is declared in Qt's private headers. Hidden layers
    // count too, since visibility is not asked.
    return std::count_if(items.begin(), items.end(), [](const QQuickItem *item) {
        return item->inherits("QQuickShaderEffectSource");
    });
}

} // namespace

class ArtworkViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizesAndPlaceholders()
    {
        QTemporaryDir dir;
        ViewHarness view(QSize(1100, 560));
        QVERIFY(view.load(tiles, {{QStringLiteral("pictureUrl"), QUrl::fromLocalFile(picture(dir))}}));
        QVERIFY(view.waitForFrame());

        QCOMPARE(find(view, "poster")->size(), QSizeF(110, 165));
        // Written with 9.0 to keep the fraction: 190 · 9 / 16 is 106.875, which integer arithmetic
        // would cut to 106.
        QCOMPARE(find(view, "symbol")->size(), QSizeF(190, 190 * 9.0 / 16));
        QCOMPARE(find(view, "backdrop")->size(), QSizeF(240, 135));
        // The width comes from the 300-wide parent, not from `tileWidth: 50`, and the height
        // follows from it: 168.75.
        QCOMPARE(find(view, "fills")->size(), QSizeF(300, 300 * 9.0 / 16));

        QVERIFY(shows(view, "poster", "artworkTitle"));
        // A symbol takes the place of the title, with the detail beside it. A detail alone brings
        // up no symbol, and the backdrop leaves its title out even with no picture.
        QVERIFY(shows(view, "symbol", "artworkSymbol"));
        QVERIFY(shows(view, "symbol", "artworkDetail"));
        QVERIFY(!shows(view, "symbol", "artworkTitle"));
        QVERIFY(!shows(view, "backdrop", "artworkTitle"));
        QVERIFY(!shows(view, "detailOnly", "artworkSymbol"));
        QVERIFY(!shows(view, "filled", "artworkTitle"));
        // Fitted into a tile 190 wide, the 3:1 picture is only about 63 high, so much of the
        // tile's height of nearly 107 is left over.
        QVERIFY(shows(view, "fitted", "artworkFilledCopy"));
        QCOMPARE(layers(view, "filled"), 0);
        view.screenshot(QStringLiteral("artworkview"), QStringLiteral("loaded"));

        // The scene's root is the first child of the window's content item. Both picture tiles
        // bind `hasPicture` to `loaded`, so this returns them to their placeholders although their
        // picture component stays set.
        view.window().contentItem()->childItems().first()->setProperty("loaded", false);
        QVERIFY(shows(view, "filled", "artworkTitle"));
        QVERIFY(!shows(view, "fitted", "artworkFilledCopy"));
        // Polled, unlike the visibility checks above, because items may be destroyed only on a
        // later turn of the event loop.
        QTRY_COMPARE(layers(view, "fitted"), 0);
        view.screenshot(QStringLiteral("artworkview"), QStringLiteral("placeholders"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void titleShrinksOnlyWithALineLimit()
    {
        QTemporaryDir dir;
        ViewHarness view(QSize(1100, 560));
        QVERIFY(view.load(tiles, {{QStringLiteral("pictureUrl"), QUrl::fromLocalFile(picture(dir))}}));
        auto *title = find(view, "poster")->findChild<QQuickItem *>(QStringLiteral("artworkTitle"));
        QCOMPARE(title->property("fontSizeMode").toInt(), 3); // Text.Fit
        QCOMPARE(title->property("maximumLineCount").toInt(), 2);
        // The `font` property holds the size asked for, not the size the text shrank to, so the
        // lower bound can be derived from it: a full size of 20 would give 6.
        const int full = title->property("font").value<QFont>().pixelSize();
        QCOMPARE(title->property("minimumPixelSize").toInt(), int(full * 0.3));

        // An invalid QVariant reaches QML as undefined, which stands for no line limit. The same
        // title item must react, as the pointer found earlier is used again.
        find(view, "poster")->setProperty("titleLines", QVariant());
        QCOMPARE(title->property("fontSizeMode").toInt(), 0); // Text.FixedSize
    }

    // The steps build on each other in one view: rest, another theme, focus, press, disabled. The
    // theme has to be reset before the later steps, whose expected colour and dimming are those of
    // the desktop theme.
    void interactionStateStylesTheTile()
    {
        ViewHarness view(QSize(200, 220));
        QVERIFY(view.load(card));
        QQuickItem *tile = find(view, "tile");
        auto *title = tile->findChild<QQuickItem *>(QStringLiteral("artworkTitle"));
        // The tile makes its dim only while it shows it.
        const auto dim = [tile] {
            // Looked up afresh on each call; a stored pointer could dangle once the tile drops its
            // dim.
            return shownItemNamed(tile, QStringLiteral("artworkDim"));
        };
        const ZaveloTheme desktop = ZaveloTheme::desktop();

        QCOMPARE(title->property("color").value<QColor>(), desktop.contentSecondary);
        QVERIFY(!dim());
        view.screenshot(QStringLiteral("artworkview"), QStringLiteral("rest"));

        // The television preset dims a tile at rest.
        ZaveloEnvironment::of(find(view, "card"))->setTheme(ZaveloTheme::television());
        QVERIFY(dim());
        QCOMPARE(dim()->opacity(), 0.12);
        ZaveloEnvironment::of(find(view, "card"))->resetTheme();
        QTRY_VERIFY(!dim());

        view.keyClick(Qt::Key_Tab);
        QVERIFY(find(view, "card")->hasActiveFocus());
        QCOMPARE(title->property("color").value<QColor>(), desktop.contentPrimary);
        view.screenshot(QStringLiteral("artworkview"), QStringLiteral("focused"));

        view.press(find(view, "card"), QPointF(20, 20));
        QVERIFY(dim());
        QCOMPARE(dim()->opacity(), 0.2);
        view.screenshot(QStringLiteral("artworkview"), QStringLiteral("pressed"));
        view.release(find(view, "card"), QPointF(20, 20));

        // Sets the state on the environment directly, without disabling the button, so this checks
        // only how the tile reacts to the state it inherits.
        ZaveloEnvironment::of(find(view, "card"))->setInteraction(InteractionState::disabledState());
        QCOMPARE(tile->findChild<QQuickItem *>(QStringLiteral("artworkTile"))->opacity(), 0.4);
        view.screenshot(QStringLiteral("artworkview"), QStringLiteral("disabled"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(ArtworkViewTest)

} // namespace tst_artworkview

#include "tst_artworkview.moc"
