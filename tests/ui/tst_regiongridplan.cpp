/*
 * Checks how planGrid spreads the rows of a cell grid over the page regions above and below a
 * strip, and what gridReport says about the outcome. Qt Test calls a method such as plan() once
 * per row of its plan_data(), and QFETCH picks up the columns by name. The inputs start from
 * grid() and are adjusted field by field. The planned slots pass through describe(), so the
 * expected plans read as short strings. Slots are numbered two to a page, even above the strip and
 * odd below it.
 */
#include "tests/support/TestMain.h"
#include "ui/region/RegionGridPlan.h"

#include <QTest>
#include <limits>

namespace tst_regiongridplan
{

using namespace zavelo::ui;
using RegionPaging::GridSlot;

namespace
{

// Pages of 800: 400 above a 20-point strip, 380 below.
const RegionGeometry page{400, 20, 380, 34};

// A slot as "slot first-end height", with " header" and " strip" when it has them.
QString describe(const GridSlot &slot)
{
    // itemsEnd is one past the last cell, so "0-9" is followed by "9-18", and "20-20" is a slot
    // without cells. Comparing text lets a failure print the differing slot in full.
    QString text = u"%1 %2-%3 %4"_qs.arg(slot.slot).arg(slot.itemsBegin).arg(slot.itemsEnd).arg(slot.height);
    if (slot.hasHeader)
        text += u" header"_qs;
    if (slot.stripAfter)
        text += u" strip"_qs;
    return text;
}

// 20 cells in 3 columns, rows 10 apart.
RegionGridInputs grid(double top, double rowHeight)
{
    // The 20 cells make 7 rows, the last with 2 cells. Fields not set here keep their defaults,
    // and the expected plans rely on padsToPage being on and hasHeader and afterGrid being off.
    RegionGridInputs inputs;
    inputs.count = 20;
    inputs.columns = 3;
    inputs.spacing = 10;
    inputs.headerGap = 10;
    inputs.rowHeight = rowHeight;
    inputs.top = top;
    return inputs;
}

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file; without it the class does
// not link.
class RegionGridPlanTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plan_data()
    {
        QTest::addColumn<RegionGridInputs>("inputs");
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<double>("lead");
        QTest::addColumn<double>("height");

        // Three rows take 3 * 100 + 2 * 10 = 320 and a fourth would need 430, so both regions hold
        // 9 cells. Slot 3 has no cells and fills up the second page: 2 * (400 + 20 + 380) = 1600.
        QTest::newRow("three rows per region, padded to the page")
            << grid(0, 100) << QStringList{u"0 0-9 400 strip"_qs, u"1 9-18 380"_qs, u"2 18-20 400 strip"_qs,
                                           u"3 20-20 380"_qs}
            << 0.0 << 1600.0;
        // The height ends with the one remaining row: 400 + 20 + 380 + 100 = 900.
        RegionGridInputs unpadded = grid(0, 100);
        unpadded.padsToPage = false;
        QTest::newRow("without padding the last slot shrinks to its row")
            << unpadded << QStringList{u"0 0-9 400 strip"_qs, u"1 9-18 380"_qs, u"2 18-20 100"_qs} << 0.0 << 900.0;
        // From 350 there are 50 points left above the strip, less than a row. The slot is listed
        // all the same, because its height and strip count: 50 + 20 + 380 + 400 + 20 + 380 = 1250.
        QTest::newRow("a region with no room for a row stays empty")
            << grid(350, 100) << QStringList{u"0 0-0 50 strip"_qs, u"1 0-9 380"_qs, u"2 9-18 400 strip"_qs,
                                             u"3 18-20 380"_qs}
            << 0.0 << 1250.0;
        // The strip runs from 400 to 420, so the lead is the 10 points from 410 to the region
        // below. The height includes it: 10 + 380 + 400 + 20 + 380 = 1190.
        RegionGridInputs inStrip = grid(410, 100);
        inStrip.afterGrid = true;
        QTest::newRow("a grid after a grid beginning in the strip leads to the region below")
            << inStrip << QStringList{u"1 0-9 380"_qs, u"2 9-18 400 strip"_qs, u"3 18-20 380"_qs} << 10.0
            << 1190.0;
        QTest::newRow("a grid beginning in the strip is not paged on its own") << grid(410, 100) << QStringList{}
                                                                               << 0.0 << 0.0;
        // The header and its gap take 30 + 10 = 40, and the 360 left still hold the 320 of three
        // rows.
        RegionGridInputs headed = grid(0, 100);
        headed.hasHeader = true;
        headed.headerHeight = 30;
        QTest::newRow("the header shares the first region with three rows")
            << headed << QStringList{u"0 0-9 400 header strip"_qs, u"1 9-18 380"_qs, u"2 18-20 400 strip"_qs,
                                     u"3 20-20 380"_qs}
            << 0.0 << 1600.0;
        // 100 points remain above the strip, and after the header's 40 no row fits. The header is
        // not left there alone: it opens slot 1, where 380 - 40 = 340 still holds three rows.
        RegionGridInputs headedLower = headed;
        headedLower.top = 300;
        QTest::newRow("the header moves on with the first row")
            << headedLower << QStringList{u"0 0-0 100 strip"_qs, u"1 0-9 380 header"_qs, u"2 9-18 400 strip"_qs,
                                          u"3 18-20 380"_qs}
            << 0.0 << 1300.0;
        // One row per region puts the 7 rows in slots 0 to 6, and slot 7 completes the fourth
        // page: 4 * 800 = 3200.
        QTest::newRow("a row as tall as the region below still pages")
            << grid(0, 380) << QStringList{u"0 0-3 400 strip"_qs, u"1 3-6 380"_qs, u"2 6-9 400 strip"_qs,
                                           u"3 9-12 380"_qs, u"4 12-15 400 strip"_qs, u"5 15-18 380"_qs,
                                           u"6 18-20 400 strip"_qs, u"7 20-20 380"_qs}
            << 0.0 << 3200.0;
        // 381 would fit the 400 above the strip, but a row has to fit the smaller region as well.
        QTest::newRow("a row taller than the region below gives no plan") << grid(0, 381) << QStringList{} << 0.0
                                                                          << 0.0;
        QTest::newRow("a grid on the second page is not paged on its own") << grid(900, 100) << QStringList{}
                                                                           << 0.0 << 0.0;
        // 900 is 100 points into the second page, whose upper slot is 2. Of the 300 left, two rows
        // take 210 and three would take 320, so the slot gets 6 cells.
        RegionGridInputs secondPage = grid(900, 100);
        secondPage.afterGrid = true;
        QTest::newRow("a grid after a grid on the second page starts there")
            << secondPage << QStringList{u"2 0-6 300 strip"_qs, u"3 6-15 380"_qs, u"4 15-20 400 strip"_qs,
                                         u"5 20-20 380"_qs}
            << 0.0 << 1500.0;
        RegionGridInputs farDown = grid(std::numeric_limits<double>::max(), 100);
        farDown.afterGrid = true;
        QTest::newRow("a grid after a grid past the last slot an int can number gives no plan")
            << farDown << QStringList{} << 0.0 << 0.0;
        QTest::newRow("no row height yet gives no plan") << grid(0, 0) << QStringList{} << 0.0 << 0.0;
        RegionGridInputs empty = grid(0, 100);
        empty.count = 0;
        QTest::newRow("no cells give no plan") << empty << QStringList{} << 0.0 << 0.0;
        QTest::newRow("a row height that is not a number gives no plan")
            << grid(0, std::numeric_limits<double>::quiet_NaN()) << QStringList{} << 0.0 << 0.0;
        QTest::newRow("an infinite row height gives no plan")
            << grid(0, std::numeric_limits<double>::infinity()) << QStringList{} << 0.0 << 0.0;
    }

    void plan()
    {
        QFETCH(RegionGridInputs, inputs);
        // A variable can be called slots just because Qt's lower-case keyword macros are off in
        // this build; the class says Q_SLOTS for the same reason.
        QFETCH(QStringList, slots);
        QFETCH(double, lead);
        QFETCH(double, height);
        const std::optional<RegionGridPlan> plan = planGrid(page, inputs);
        // An empty list stands for "no plan", so the lead and height of such a row are
        // placeholders that are not compared.
        if (slots.isEmpty()) {
            QVERIFY(!plan);
            return;
        }
        QVERIFY(plan);
        QStringList found;
        for (const GridSlot &slot : plan->slots)
            found.append(describe(slot));
        QCOMPARE(found, slots);
        QCOMPARE(plan->lead, lead);
        QCOMPARE(plan->height(), height);
    }

    void noPlanInAGeometryThatIsNotANumber()
    {
        // The same grid gets a plan in the page above, so the geometry alone is what rules it out
        // here.
        QVERIFY(!planGrid(RegionGeometry{std::numeric_limits<double>::quiet_NaN(), 20, 380, 0}, grid(0, 100)));
    }

    void report_data()
    {
        QTest::addColumn<RegionGridInputs>("inputs");
        QTest::addColumn<RegionGridReport>("report");

        QTest::newRow("a planned grid is slotted") << grid(0, 100) << RegionGridReport::slotted;
        QTest::newRow("a grid whose row does not fit scrolls freely") << grid(0, 381) << RegionGridReport::continuous;
        // Neither this grid nor the one without cells gets a plan, yet they must not be reported
        // as continuous like the 381 row. The plan's absence is not enough to tell them apart,
        // which is why gridReport also takes the inputs.
        QTest::newRow("a grid not yet measured says nothing") << grid(0, 0) << RegionGridReport::none;
        RegionGridInputs empty = grid(0, 100);
        empty.count = 0;
        QTest::newRow("a grid without cells says nothing") << empty << RegionGridReport::none;
    }

    void report()
    {
        QFETCH(RegionGridInputs, inputs);
        QFETCH(RegionGridReport, report);
        QCOMPARE(gridReport(inputs, planGrid(page, inputs).has_value()), report);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RegionGridPlanTest)

} // namespace tst_regiongridplan

#include "tst_regiongridplan.moc"
