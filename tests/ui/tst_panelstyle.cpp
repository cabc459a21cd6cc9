/*
 * Checks the placing of a panel's large mark, which hangs over one edge by 0.17 of its side, and
 * the colour of the metadata line on and off media.
 */
#include "tests/support/TestMain.h"
#include "ui/components/PanelStyle.h"

#include <QTest>

namespace tst_panelstyle
{

using namespace zavelo::ui;

class PanelStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelMark_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<double>("side");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("width");
        // The desktop's mark is 80 wide, the television's 144.
        QTest::newRow("pulled past the left edge") << false << false << 80.0 << -0.17 * 80 << 0.83 * 80;
        QTest::newRow("television") << true << false << 144.0 << -0.17 * 144 << 0.83 * 144;
        // Left to right, x is -0.17 * 80 = -13.6 and 66.4 points stay in view. Mirrored, the mark
        // starts at 0 and the same 66.4 are left, cut at the other edge.
        QTest::newRow("right to left: past the right edge") << false << true << 80.0 << 0.0 << 0.83 * 80;
    }

    void panelMark()
    {
        QFETCH(bool, tv);
        QFETCH(bool, mirrored);
        QFETCH(double, side);
        QFETCH(double, x);
        QFETCH(double, width);
        const PanelMarkGeometry geometry =
            PanelStyle::panelMarkGeometry(tv ? ZaveloTheme::television() : ZaveloTheme::desktop(), mirrored);
        // The side is the mark's full size, while the width below is the part left in view.
        QCOMPARE(geometry.side, side);
        QCOMPARE(geometry.x, x);
        QCOMPARE(geometry.width, width);
    }

    void metadataColour()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(PanelStyle::metadataLineColor(desktop, false), desktop.contentSecondary);
        QCOMPARE(PanelStyle::metadataLineColor(desktop, true), desktop.contentOnMediaSecondary);
        // If both colours were equal, the two comparisons above would pass even with the flag
        // ignored.
        QVERIFY(desktop.contentSecondary != desktop.contentOnMediaSecondary);
    }
};

ZAVELO_TEST_GUILESS_MAIN(PanelStyleTest)

} // namespace tst_panelstyle

#include "tst_panelstyle.moc"
