/*
 * Checks the sizes, spoken values and visibility of progress bars, scrims and selection rings, all
 * loaded from one fixture. The tests find the named parts inside each component and compare them
 * with numbers worked out from the fixture's sizes and the theme. Each test loads its own copy, so
 * a fraction or theme changed in one does not reach another. The theme test sets its themes on the
 * picture alone, and the scrim below has to pick them up through the environment.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>
#include <algorithm>
#include <limits>

namespace tst_overlays
{

using namespace zavelo::ui;

namespace
{

// Progress bars at several fractions, a scrim over a light picture, and selection rings on and off.
const QByteArray overlays = R"(
import QtQuick
import Zavelo.Ui

Rectangle {
    id: root
    color: root.ZaveloEnvironment.theme.canvas

    Column {
        x: 16; y: 16
        spacing: 12
        ProgressBar { objectName: "empty"; width: 240; fraction: 0 }
        ProgressBar { objectName: "half"; width: 240; fraction: 0.5 }
        ProgressBar { objectName: "full"; width: 240; fraction: 1 }
        ProgressBar { objectName: "over"; width: 240; fraction: 1.7 }
        ProgressBar { objectName: "notANumber"; width: 240; fraction: NaN }
        Rectangle {
            width: 240; height: 40
            color: root.ZaveloEnvironment.theme.surface
            ProgressBar { objectName: "inset"; width: parent.width; fraction: 0.125; inset: true }
        }
    }

    Rectangle {
        objectName: "picture"
        x: 280; y: 16; width: 240; height: 135
        color: "#d8d8d8"
        MediaScrim { objectName: "scrim"; anchors.fill: parent }
    }

    Row {
        x: 16; y: 200
        spacing: 16
        component Tile: Rectangle {
            implicitWidth: 100; implicitHeight: 150
            radius: root.ZaveloEnvironment.theme.artworkRadius
            color: root.ZaveloEnvironment.theme.placeholder
        }
        SelectionRing { objectName: "ringOff"; radius: root.ZaveloEnvironment.theme.artworkRadius; Tile {} }
        SelectionRing { objectName: "ringOn"; selected: true; radius: root.ZaveloEnvironment.theme.artworkRadius; Tile {} }
        SelectionRing {
            objectName: "gutterOff"; radius: root.ZaveloEnvironment.theme.artworkRadius
            gutter: root.ZaveloEnvironment.theme.canvas
            Tile {}
        }
        SelectionRing {
            objectName: "gutterOn"; selected: true; radius: root.ZaveloEnvironment.theme.artworkRadius
            gutter: root.ZaveloEnvironment.theme.canvas
            Tile {}
        }
    }
}
)";

// Counts direct child items only. The MediaScrim bears the same object name as its layers, but it
// is the starting point and so is not counted itself.
int scrimCount(QQuickItem *scrim)
{
    const QList<QQuickItem *> children = scrim->childItems();
    return int(std::count_if(children.begin(), children.end(), [](QQuickItem *child) {
        return child->objectName() == QStringLiteral("scrim");
    }));
}

// The parts have the same names in every bar and ring, so the search has to start from the owner;
// a search of the whole view could return another one's part.
QQuickItem *part(ViewHarness &view, const char *owner, const char *name)
{
    return view.find(QLatin1String(owner))->findChild<QQuickItem *>(QLatin1String(name));
}

} // namespace

class OverlaysViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void progressBars()
    {
        ViewHarness view(QSize(560, 400));
        QVERIFY(view.load(overlays));
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("overlays"), QStringLiteral("desktop"));

        const auto fillWidth = [&](const char *bar) {
            return part(view, bar, "progressFill")->width();
        };
        // The fill is the fraction of the 240 point bar, held between nothing and full: 0.5 gives
        // 120, 1.7 stops at 240, and a fraction that is not a number counts as 0.
        QCOMPARE(fillWidth("empty"), 0.0);
        QCOMPARE(fillWidth("half"), 120.0);
        QCOMPARE(fillWidth("full"), 240.0);
        QCOMPARE(fillWidth("over"), 240.0);
        QCOMPARE(fillWidth("notANumber"), 0.0);
        QCOMPARE(view.find(QStringLiteral("half"))->height(), 6.0);

        // Inset: 8 points shorter at each end and 8 above and below.
        QQuickItem *inset = view.find(QStringLiteral("inset"));
        // The height is the bar's 6 points plus 8 above and 8 below; the width is 240 - 16 = 224,
        // of which an eighth, 28, is filled.
        QCOMPARE(inset->height(), 22.0);
        QCOMPARE(part(view, "inset", "progressBar")->position(), QPointF(8, 8));
        QCOMPARE(part(view, "inset", "progressBar")->width(), 224.0);
        QCOMPARE(fillWidth("inset"), 224 * 0.125);

        const auto spoken = [&](const char *bar) {
            return view.find(QLatin1String(bar))->property("accessibleValue").toString();
        };
        // 0.125 is 12.5 percent, which is spoken rounded up. The spoken value is held to the same
        // limits as the fill.
        QCOMPARE(spoken("inset"), QStringLiteral("13 percent"));
        QCOMPARE(spoken("over"), QStringLiteral("100 percent"));
        QCOMPARE(spoken("notANumber"), QStringLiteral("0 percent"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void theFillMovesByWholePixels_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("fill");
        QTest::addColumn<QString>("state");

        // A live programme's bar moves a little with every read of the guide; a move below a pixel redraws nothing.
        QTest::newRow("a quarter of a pixel more keeps the fill")
            << 0.5 + 0.25 / 240 << 120.0 << QStringLiteral("fill-quarter-pixel");
        // This fraction asks for 120.75 points and gets 121, while the row above asks for 120.25
        // and gets 120. Together they show rounding to the nearest pixel, which neither always
        // rounding down nor always rounding up would pass.
        QTest::newRow("three quarters of a pixel more rounds up")
            << 0.5 + 0.75 / 240 << 121.0 << QStringLiteral("fill-three-quarters-pixel");
    }

    void theFillMovesByWholePixels()
    {
        QFETCH(double, fraction);
        QFETCH(double, fill);
        QFETCH(QString, state);
        ViewHarness view(QSize(560, 400));
        QVERIFY(view.load(overlays));
        view.find(QStringLiteral("half"))->setProperty("fraction", fraction);
        // The width is read before any frame is awaited, so the fill must take its new size at
        // once.
        QCOMPARE(part(view, "half", "progressFill")->width(), fill);
        QVERIFY(view.waitForFrame());
        view.screenshot(QStringLiteral("overlays"), state);
    }

    void scrimFollowsTheThemesScrims()
    {
        ViewHarness view(QSize(560, 400));
        QVERIFY(view.load(overlays));
        QQuickItem *scrim = view.find(QStringLiteral("scrim"));
        QCOMPARE(scrimCount(scrim), 1);

        ZaveloEnvironment::of(view.find(QStringLiteral("picture")))->setTheme(ZaveloTheme::television());
        QVERIFY(view.waitForFrame());
        // The scrim has one layer per entry in the theme's list, and has to rebuild them when the
        // theme changes: one at first, three for television, none once the list is cleared.
        QCOMPARE(scrimCount(scrim), 3);
        view.screenshot(QStringLiteral("overlays"), QStringLiteral("tv-scrims"));

        ZaveloTheme bare = ZaveloTheme::desktop();
        // Only this local copy of the desktop theme loses its scrims.
        bare.scrims.clear();
        ZaveloEnvironment::of(view.find(QStringLiteral("picture")))->setTheme(bare);
        QCOMPARE(scrimCount(scrim), 0);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // Each 100 by 150 tile gains 6 points on every side, which makes 112 by 162 whether or not the
    // ring is selected or has a gutter colour. Selecting a tile therefore cannot shift its
    // neighbours in the row.
    void selectionRingNeverChangesTheTileSize()
    {
        ViewHarness view(QSize(560, 400));
        QVERIFY(view.load(overlays));
        // 3 points of gutter and 3 of mat on each side.
        for (const char *ring : {"ringOff", "ringOn", "gutterOff", "gutterOn"})
            QCOMPARE(view.find(QLatin1String(ring))->size(), QSizeF(112, 162));

        // Selection shows through the mat's opacity, so the mat keeps its space while unseen.
        QCOMPARE(part(view, "ringOff", "selectionMat")->opacity(), 0.0);
        QCOMPARE(part(view, "ringOn", "selectionMat")->opacity(), 1.0);
        // The gutter depends on having a colour, not on selection: the selected ring without one
        // hides it, and the unselected ring with one shows it.
        QVERIFY(!part(view, "ringOn", "selectionGutter")->isVisible());
        QVERIFY(part(view, "gutterOff", "selectionGutter")->isVisible());
        // Each layer's corner grows by its distance from the tile, which keeps the curves
        // concentric: 8 for the tile, 11 for the gutter, 14 for the mat. The 8 has to match the
        // theme's artworkRadius, which the fixture passes as the radius.
        QCOMPARE(part(view, "gutterOn", "selectionGutter")->property("radius").toDouble(), 8.0 + 3);
        QCOMPARE(part(view, "gutterOn", "selectionMat")->property("radius").toDouble(), 8.0 + 3 + 3);
    }
};

ZAVELO_TEST_MAIN(OverlaysViewTest)

} // namespace tst_overlays

#include "tst_overlays.moc"
