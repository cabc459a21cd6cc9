/*
 * Checks the smallest scroll that brings an item into a viewport, given the current position, the
 * item's start and length, and the scroll range. An item already in view leaves the position
 * alone; otherwise the nearer edge is aligned and the result is kept within the range.
 */
#include "tests/support/TestMain.h"
#include "ui/containers/ScrollRules.h"

#include <QTest>

namespace tst_scrollrules
{

using namespace zavelo::ui;

class ScrollRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void leastScroll_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("expected");

        // A viewport of 500 over content that scrolls from 0 to 1000.
        QTest::newRow("shown: unchanged") << 200.0 << 300.0 << 100.0 << 200.0;
        // The item ends at 700 + 100 = 800, and 800 - 500 = 300 puts that end on the bottom edge.
        QTest::newRow("below: its end at the bottom edge") << 0.0 << 700.0 << 100.0 << 300.0;
        QTest::newRow("above: its start at the top edge") << 600.0 << 100.0 << 100.0 << 100.0;
        QTest::newRow("longer than the viewport: its start") << 0.0 << 300.0 << 800.0 << 300.0;
        // Aligning the end would need 1450 + 100 - 500 = 1050, which is cut to the limit of 1000.
        QTest::newRow("kept within the content") << 0.0 << 1450.0 << 100.0 << 1000.0;
        QTest::newRow("partly shown at the bottom") << 0.0 << 450.0 << 100.0 << 50.0;
    }

    void leastScroll()
    {
        QFETCH(double, position);
        QFETCH(double, start);
        QFETCH(double, length);
        QFETCH(double, expected);
        QCOMPARE(zavelo::ui::ScrollRules::leastScroll(position, 500, start, length, 0, 1000), expected);
    }

    void contentShorterThanTheViewportNeverScrolls()
    {
        // The upper limit of -100 lies below the lower limit of 0, and the lower one must win.
        // std::clamp would be undefined with limits in this order.
        QCOMPARE(zavelo::ui::ScrollRules::leastScroll(0, 500, 300, 400, 0, -100), 0.0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ScrollRulesTest)

} // namespace tst_scrollrules

#include "tst_scrollrules.moc"
