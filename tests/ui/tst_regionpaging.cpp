/*
 * Checks the arithmetic that pages a scroll around a strip: placing items, finding the slot at a
 * position, counting items that fit a length and grouping slots into pages. Placement tries the
 * region above the strip, then the one below, then the next page, and falls back to a plain stack
 * when that cannot work. Slots are numbered two to a page, so slot / 2 is the page and an odd slot
 * lies below the strip. Many rows feed NaN, infinite or huge lengths, which must give a defined
 * result instead of spreading.
 */
#include "tests/support/TestMain.h"
#include "ui/region/RegionPaging.h"

#include <QTest>
#include <limits>

namespace tst_regionpaging
{

using namespace zavelo::ui;
using RegionPaging::GridSlot;
using RegionPaging::Placement;

namespace
{

// Inside this namespace the name hides the C library's function nan.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// A page of a scroll 800 high with a 20-point strip 400 down.
const RegionGeometry page{400, 20, 380, 34};

using Geometry = std::optional<RegionGeometry>;

} // namespace

class RegionPagingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void place_data()
    {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<Geometry>("geometry");
        QTest::addColumn<QList<double>>("positions");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("slotted");

        // The third item would end at 320 + 150 = 470, past 400, so it starts below the strip at
        // 420. The fourth would end at 580 + 300 = 880, past 800, so it opens the next page, and
        // the last follows at 800 + 300 + 10 = 1110. The height is rounded up to two pages.
        QTest::newRow("items move below the strip and to the next page")
            << QList<double>{150, 150, 150, 300, 50} << Geometry(page) << QList<double>{0, 160, 420, 800, 1110}
            << 1600.0 << true;
        // After the first item, 390 no longer fits above the strip, and it is more than the 380
        // below, so it goes straight to 800.
        QTest::newRow("an item too tall for the region below skips it")
            << QList<double>{100, 390} << Geometry(page) << QList<double>{0, 800} << 1600.0 << true;
        // 0.01 too much is accepted here and a whole point is refused in the next row, so the
        // tolerance lies between the two.
        QTest::newRow("an item within the tolerance of the larger region is placed")
            << QList<double>{400.01} << Geometry(page) << QList<double>{0} << 800.0 << true;
        // One item that fits nowhere gives up paging for all of them: 100 + 10 = 110, then 110 +
        // 401 + 10 = 521, and the height 571 is not rounded to a page.
        QTest::newRow("an item taller than both regions stacks everything plainly")
            << QList<double>{100, 401, 50} << Geometry(page) << QList<double>{0, 110, 521} << 571.0 << false;
        QTest::newRow("a little content still makes a whole page")
            << QList<double>{100, 100} << Geometry(page) << QList<double>{0, 110} << 800.0 << true;
        QTest::newRow("without a geometry the items stack plainly")
            << QList<double>{100, 50} << Geometry() << QList<double>{0, 110} << 160.0 << false;
        QTest::newRow("no items without a geometry") << QList<double>{} << Geometry() << QList<double>{} << 0.0 << false;
        // Nothing failed to fit, so the result counts as slotted, but no page is made and the
        // height stays 0.
        QTest::newRow("no items in a geometry are slotted")
            << QList<double>{} << Geometry(page) << QList<double>{} << 0.0 << true;
        QTest::newRow("an empty period stacks plainly")
            << QList<double>{100, 50} << Geometry(RegionGeometry{}) << QList<double>{0, 110} << 160.0 << false;
        // 195 + 10 + 195 = 400 fills the region to its end; the spacing after the last item is not
        // counted.
        QTest::newRow("a region that fits exactly takes the item after its spacing")
            << QList<double>{195, 195} << Geometry(page) << QList<double>{0, 205} << 800.0 << true;
        // Lengths from QML can be NaN or infinite: they count as 0 and the items stack plainly.
        QTest::newRow("a height that is not a number stacks plainly")
            << QList<double>{100, nan, 50} << Geometry(page) << QList<double>{0, 110, 120} << 170.0 << false;
        // The infinite item counts as 0, but its spacing remains, so the next one starts at 10.
        QTest::newRow("an infinite height stacks plainly")
            << QList<double>{infinity, 50} << Geometry(page) << QList<double>{0, 10} << 60.0 << false;
        QTest::newRow("a region that is not a number stacks plainly")
            << QList<double>{100, 50} << Geometry(RegionGeometry{nan, 20, 380, 0}) << QList<double>{0, 110} << 160.0
            << false;
        QTest::newRow("an infinite strip stacks plainly")
            << QList<double>{100, 50} << Geometry(RegionGeometry{400, infinity, 380, 0}) << QList<double>{0, 110}
            << 160.0 << false;
    }

    void place()
    {
        QFETCH(QList<double>, heights);
        QFETCH(Geometry, geometry);
        QFETCH(QList<double>, positions);
        QFETCH(double, height);
        QFETCH(bool, slotted);
        QCOMPARE(RegionPaging::place(heights, geometry, 10), (Placement{positions, height, slotted}));
    }

    void placeWithSpacingNotANumber()
    {
        // The spacing counts as 0, so the second item follows at 100. The items would fit the
        // page, yet the bad spacing still makes the result plain.
        QCOMPARE(RegionPaging::place({100, 50}, page, nan), (Placement{{0, 100}, 150, false}));
    }

    void slotAt_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("offset");

        QTest::newRow("inside the first region") << 390.0 << 0 << 390.0;
        // 405 lies in the strip from 400 to 420, where nothing is placed, so it is moved to the
        // start of slot 1.
        QTest::newRow("inside the strip is the top of the region below") << 405.0 << 1 << 0.0;
        QTest::newRow("inside the region below") << 430.0 << 1 << 10.0;
        QTest::newRow("the next page") << 800.0 << 2 << 0.0;
        // 2050 is 450 into the page that starts at 1600, which is 30 past the 420 where its lower
        // region begins. The slot is 2 * 2 + 1 = 5.
        QTest::newRow("the third page's region below") << 2050.0 << 5 << 30.0;
        // The page is clamped to the first, but the offset keeps its sign.
        QTest::newRow("above the content stays on the first page") << -50.0 << 0 << -50.0;
        QTest::newRow("not a number is the top") << nan << 0 << 0.0;
        QTest::newRow("infinity is the top") << infinity << 0 << 0.0;
    }

    void slotAt()
    {
        QFETCH(double, y);
        QFETCH(int, slot);
        QFETCH(double, offset);
        QCOMPARE(page.slotAt(y), (RegionGeometry::SlotPosition{slot, offset}));
    }

    void slotAtFarBeyondTheIntRange()
    {
        // The page number is clamped, so the slot stays a valid one (the sanitizer stops on an overflow).
        QVERIFY(page.slotAt(1e300).slot > 0);
        // Far above the content the same rule holds as for -50: the page does not go below the
        // first.
        QVERIFY(page.slotAt(-1e300).slot == 0);
    }

    void slotAtWithoutPeriod()
    {
        // A default geometry has a period of 0, which cannot divide a position. The answer is the
        // top, and the 300 is dropped.
        QCOMPARE(RegionGeometry{}.slotAt(300), (RegionGeometry::SlotPosition{0, 0}));
    }

    void fit_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("item");
        QTest::addColumn<double>("gap");
        QTest::addColumn<int>("count");

        // 3 * 130 + 2 * 5 = 400 uses up the length exactly, which still counts as fitting.
        QTest::newRow("three with their gaps") << 400.0 << 130.0 << 5.0 << 3;
        QTest::newRow("n items need only their n - 1 gaps") << 320.0 << 100.0 << 10.0 << 3;
        // Three items need 320, so 319 holds two, which take 210.
        QTest::newRow("one point less holds one item fewer") << 319.0 << 100.0 << 10.0 << 2;
        QTest::newRow("an item of 0") << 400.0 << 0.0 << 5.0 << 0;
        QTest::newRow("a length of 0") << 0.0 << 130.0 << 5.0 << 0;
        QTest::newRow("a negative length") << -10.0 << 130.0 << 5.0 << 0;
        QTest::newRow("a length that is not a number") << nan << 130.0 << 5.0 << 0;
        QTest::newRow("an infinite length") << infinity << 130.0 << 5.0 << 0;
        QTest::newRow("an infinite item") << 400.0 << infinity << 5.0 << 0;
        QTest::newRow("a gap that is not a number counts as 0") << 400.0 << 130.0 << nan << 3;
        // The quotient would be 1e600, beyond even a double, and becomes the largest int. An
        // infinite length, in contrast, gives 0 above.
        QTest::newRow("a count beyond the int range is clamped") << 1e300 << 1e-300 << 0.0
                                                                  << std::numeric_limits<int>::max();
    }

    void fit()
    {
        QFETCH(double, length);
        QFETCH(double, item);
        QFETCH(double, gap);
        QFETCH(int, count);
        QCOMPARE(RegionPaging::fit(length, item, gap), count);
    }

    void pages_data()
    {
        QTest::addColumn<QList<int>>("slots");
        QTest::addColumn<QList<QList<int>>>("grouped");

        // Slot 1 belongs to page 0 and slot 2 to page 1, so neighbours in the list are not simply
        // paired up.
        QTest::newRow("a second region starts a page of its own") << QList<int>{1, 2, 3, 4}
                                                                  << QList<QList<int>>{{1}, {2, 3}, {4}};
        QTest::newRow("both regions of a page") << QList<int>{0, 1, 2} << QList<QList<int>>{{0, 1}, {2}};
        QTest::newRow("no slots, no pages") << QList<int>{} << QList<QList<int>>{};
    }

    void pages()
    {
        QFETCH(QList<int>, slots);
        QFETCH(QList<QList<int>>, grouped);
        QList<GridSlot> gridSlots;
        // The slots differ in their number and single cell; the even ones have the strip after
        // them, as the upper region of a page does.
        for (const int slot : slots)
            gridSlots.append(GridSlot{slot, slot, slot + 1, 100, false, slot % 2 == 0});
        QList<QList<int>> found;
        // Within this loop, page is a group of slots and hides the geometry constant of the same
        // name.
        for (const QList<GridSlot> &page : RegionPaging::pages(gridSlots)) {
            found.append(QList<int>());
            for (const GridSlot &slot : page)
                found.last().append(slot.slot);
        }
        QCOMPARE(found, grouped);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RegionPagingTest)

} // namespace tst_regionpaging

#include "tst_regionpaging.moc"
