/*
 * Checks what three region wrappers hand to their content under four fold arrangements: the width
 * of the panel inside and the layout that panel reads from its environment. Each data row supplies
 * the division regions that a measured layout reports, and the wrappers are loaded and then moved
 * inside that layout so that they read it. The panel's width and its layout's width are checked
 * separately because a wrapper can change one without the other.
 */
#include "core/async/ManualClock.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/MeasuredLayout.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_regionwrappers
{

using namespace zavelo;
using namespace zavelo::ui;

namespace
{

// Each wrapper holds a panel that shows the width it is given and the layout it reads.
const QByteArray wrappersFixture = R"(
import QtQuick
import Zavelo.Ui

Column {
    id: root
    spacing: 16

    component Panel: Rectangle {
        id: panel
        property string label
        width: parent.width
        height: 120
        radius: panel.ZaveloEnvironment.theme.panelRadius
        color: panel.ZaveloEnvironment.theme.surface
        Text {
            anchors.centerIn: parent
            color: panel.ZaveloEnvironment.theme.contentPrimary
            textFormat: Text.PlainText
            text: panel.label + ": " + panel.width + " wide, layout " + panel.ZaveloEnvironment.layout.width
                  + (panel.ZaveloEnvironment.layout.homeShelf ? ", home shelf" : "")
        }
    }

    LeadingRegion {
        width: root.width
        Panel { objectName: "leading"; label: "Leading region" }
    }
    FoldRegionLayout {
        width: root.width
        Panel { objectName: "foldRegion"; label: "Fold region layout" }
    }
    HomeShelfLayout {
        width: root.width
        Panel { objectName: "homeShelf"; label: "Home shelf layout" }
    }
}
)";

} // namespace

class RegionWrappersViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrappers_data()
    {
        // The values in each row are streamed in the order of these columns, while the test
        // fetches them by column name.
        QTest::addColumn<QList<DivisionRegion>>("regions");
        QTest::addColumn<QString>("state");
        QTest::addColumn<double>("leadingWidth");
        QTest::addColumn<double>("leadingLayoutWidth");
        QTest::addColumn<double>("foldRegionLayoutWidth");

        QTest::newRow("no fold") << QList<DivisionRegion>{} << "no-fold" << 1000.0 << 1000.0 << 1000.0;
        // The hinge covers 492 to 508. The leading panel's layout ends where the hinge starts, at
        // 492, and the panel itself is 32 narrower, at 460.
        QTest::newRow("side by side") << QList<DivisionRegion>{{QRectF(492, 0, 16, 800)}} << "side-by-side" << 460.0
                                      << 492.0 << 492.0;
        // With the hinge at 30 the leading wrapper keeps the full 1000, but the fold region layout
        // still narrows to 30.
        QTest::newRow("hinge too near the edge")
            << QList<DivisionRegion>{{QRectF(30, 0, 16, 800)}} << "near-edge" << 1000.0 << 1000.0 << 30.0;
        QTest::newRow("stacked") << QList<DivisionRegion>{{QRectF(0, 392, 1000, 16)}} << "stacked" << 1000.0 << 1000.0
                                 << 1000.0;
    }

    void wrappers()
    {
        QFETCH(QList<DivisionRegion>, regions);
        QFETCH(QString, state);
        QFETCH(double, leadingWidth);
        QFETCH(double, leadingLayoutWidth);
        QFETCH(double, foldRegionLayoutWidth);

        // Declared before the harness, so it is destroyed after it and still exists while the view
        // is torn down.
        ManualClock clock;
        ViewHarness view(QSize(1000, 800));
        // The callback captures the regions by value, so it can be called later without depending
        // on the fetched variable. It ignores the size it is passed and reports the same regions
        // each time.
        auto *measured = new MeasuredLayout(
            [regions](QSizeF) {
                return regions;
            },
            clock);
        view.show(measured);
        QQuickItem *wrappers = view.load(wrappersFixture);
        QVERIFY(wrappers);
        // The visual parent places the wrappers within the measured layout; the object parent set
        // next ties their lifetime to it.
        wrappers->setParentItem(measured);
        wrappers->setParent(measured);
        // Each wrapper binds its width to the column's, so this one value sets the space all three
        // start from.
        wrappers->setWidth(1000);
        view.screenshot(QStringLiteral("regionwrappers"), state);

        const auto layoutOf = [&](const char *name) {
            return ZaveloEnvironment::of(view.find(QLatin1String(name)))->layout();
        };
        // The layout outside the wrappers, kept as the reference for what they change.
        const ZaveloLayout window = ZaveloEnvironment::of(measured)->layout();
        QCOMPARE(view.find(QStringLiteral("leading"))->width(), leadingWidth);
        QCOMPARE(layoutOf("leading").width, leadingLayoutWidth);
        // A leading layout cut to 492 must report no fold; one left at 1000 must report a fold
        // exactly when the window does.
        QCOMPARE(layoutOf("leading").fold.has_value(), leadingLayoutWidth == 1000 && window.fold.has_value());
        // The panel stays 1000 wide even where its layout reads 492 or 30: this wrapper narrows
        // the layout only.
        QCOMPARE(view.find(QStringLiteral("foldRegion"))->width(), 1000.0);
        QCOMPARE(layoutOf("foldRegion").width, foldRegionLayoutWidth);
        QCOMPARE(layoutOf("homeShelf").homeShelf, true);
        QCOMPARE(layoutOf("homeShelf").width, 1000.0);
        // The home shelf flag set for the wrapper's content must not reach the surrounding layout.
        QVERIFY(!window.homeShelf);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(RegionWrappersViewTest)

} // namespace tst_regionwrappers

#include "tst_regionwrappers.moc"
