/*
 * Checks how a row of cards is laid out and paged around a side-by-side fold. shelfFold relates
 * the hinge to the shelf's measured place, and planShelf turns that and a card width into the
 * number of cards per side, or nothing if no plan is possible. ShelfPaging then splits the cards
 * into pages of two regions and chooses the page on which a scroll rests. The stages are tested
 * apart, each with its own table.
 */
#include "tests/support/TestMain.h"
#include "ui/region/ShelfPlan.h"

#include <QTest>
#include <limits>

namespace tst_shelfplan
{

using namespace zavelo::ui;
using ShelfPaging::Page;

namespace
{

// Stands for a broken measurement, which must lead to no plan rather than to a meaningless number
// of cards.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A hinge 20 wide, 600 from the window's leading edge; shelves lie 16 in, 16 from the cards to the strip.
ZaveloFold hinge(ZaveloFold::Arrangement arrangement = ZaveloFold::Arrangement::sideBySide)
{
    return ZaveloFold{arrangement, 600, 20};
}

using Fold = std::optional<ZaveloFold>;
using Place = std::optional<ShelfPlace>;
using Card = std::optional<double>;
using Plan = std::optional<ShelfPlan>;

} // namespace

class ShelfPlanTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plan_data()
    {
        QTest::addColumn<Fold>("fold");
        QTest::addColumn<Place>("place");
        QTest::addColumn<Card>("card");
        QTest::addColumn<Plan>("plan");

        // The hinge lies 600 - 16 = 584 into the shelf, leaving 1168 - 584 - 20 = 564 behind it.
        // Less the 16 next to the strip, that side has 548: three cards take 450 before their
        // gaps, four would take 600.
        QTest::newRow("three cards on each side of the strip")
            << Fold(hinge()) << Place(ShelfPlace{16, 1168}) << Card(150) << Plan(ShelfPlan{3, 584, 20, 564, 16});
        // Behind the hinge only 968 - 604 = 364 remain, or 348 beside the strip. Three cards of
        // 150 no longer fit there, so both sides get two.
        QTest::newRow("the smaller side decides")
            << Fold(hinge()) << Place(ShelfPlace{16, 968}) << Card(150) << Plan(ShelfPlan{2, 584, 20, 364, 16});
        // The card would fit the leading side, 584 - 16 = 568, but not the trailing one, 564 - 16
        // = 548. One side without room is enough to give up the plan.
        QTest::newRow("a card too wide for a side gives none")
            << Fold(hinge()) << Place(ShelfPlace{16, 1168}) << Card(560) << Plan();
        QTest::newRow("no card measured yet gives none") << Fold(hinge()) << Place(ShelfPlace{16, 1168}) << Card()
                                                         << Plan();
        QTest::newRow("no place measured yet gives none") << Fold(hinge()) << Place() << Card(150) << Plan();
        QTest::newRow("a stacked fold gives none")
            << Fold(hinge(ZaveloFold::Arrangement::stacked)) << Place(ShelfPlace{16, 1168}) << Card(150) << Plan();
        QTest::newRow("no fold gives none") << Fold() << Place(ShelfPlace{16, 1168}) << Card(150) << Plan();
        // The hinge covers 600 to 620 and this shelf only begins at 700. In the next row the shelf
        // ends at 516, before the hinge.
        QTest::newRow("a hinge before the shelf gives none")
            << Fold(hinge()) << Place(ShelfPlace{700, 400}) << Card(150) << Plan();
        QTest::newRow("a hinge after the shelf gives none")
            << Fold(hinge()) << Place(ShelfPlace{16, 500}) << Card(150) << Plan();
        QTest::newRow("a card width that is not a number gives none")
            << Fold(hinge()) << Place(ShelfPlace{16, 1168}) << Card(nan) << Plan();
        QTest::newRow("an infinite shelf gives none")
            << Fold(hinge()) << Place(ShelfPlace{16, std::numeric_limits<double>::infinity()}) << Card(150) << Plan();
    }

    void plan()
    {
        QFETCH(Fold, fold);
        QFETCH(Place, place);
        QFETCH(Card, card);
        QFETCH(Plan, plan);
        // An empty fold or place is passed straight on, so the two calls can be chained without a
        // check in between.
        QCOMPARE(planShelf(shelfFold(fold, place), card, 16, 16), plan);
    }

    void pages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perRegion");
        QTest::addColumn<QList<Page>>("pages");

        // A page holds two half-open ranges of card indexes, one per region. With five cards the
        // second page has card 4 in its first region and the empty range 5 to 5 in its second.
        QTest::newRow("the last page is short") << 5 << 2 << QList<Page>{{0, 2, 2, 4}, {4, 5, 5, 5}};
        QTest::newRow("whole pages") << 12 << 3 << QList<Page>{{0, 3, 3, 6}, {6, 9, 9, 12}};
        QTest::newRow("a short first region") << 2 << 3 << QList<Page>{{0, 2, 2, 2}};
        QTest::newRow("no cards") << 0 << 3 << QList<Page>{};
        // Zero per region must end in an empty list: a loop that advances by that number would
        // never finish.
        QTest::newRow("no cards per region") << 5 << 0 << QList<Page>{};
        // Doubling this number, or adding it to an index above 0, would overflow an int, so the
        // ends have to be limited to the count without such a sum.
        QTest::newRow("as many per region as an int holds")
            << 5 << std::numeric_limits<int>::max() << QList<Page>{{0, 5, 5, 5}};
    }

    void pages()
    {
        QFETCH(int, count);
        QFETCH(int, perRegion);
        QFETCH(QList<Page>, pages);
        QCOMPARE(ShelfPaging::pages(count, perRegion), pages);
    }

    // Pages of 100 over a row of ten pages (offsets in points).
    void target_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("proposed");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("content");
        QTest::addColumn<double>("target");

        QTest::newRow("a fling from a page moves one page on") << 300.0 << 700.0 << 5.0 << 1000.0 << 400.0;
        QTest::newRow("a fling back from a page moves one page back") << 300.0 << 0.0 << -5.0 << 1000.0 << 200.0;
        // 300.8 is treated as the page at 300, so the fling goes to 200. Rounding down from the
        // raw offset would stop at 300.
        QTest::newRow("a fling from within 1 point of a page counts from it") << 300.8 << 0.0 << -5.0 << 1000.0
                                                                              << 200.0;
        QTest::newRow("a fling between pages rests on one of them") << 250.0 << 900.0 << 5.0 << 1000.0 << 300.0;
        QTest::newRow("a slow release rests on the nearest page") << 300.0 << 740.0 << 0.5 << 1000.0 << 700.0;
        // The last page starts one page before the end of the content, 1000 - 100 = 900.
        QTest::newRow("beyond the last page rests on it") << 300.0 << 2000.0 << 0.0 << 1000.0 << 900.0;
        QTest::newRow("before the first page rests on it") << 300.0 << -80.0 << 0.0 << 1000.0 << 0.0;
        // 350 makes three and a half pages, so the proposal is returned as it is.
        QTest::newRow("not a whole number of pages is left alone") << 300.0 << 740.0 << 0.0 << 350.0 << 740.0;
    }

    void target()
    {
        QFETCH(double, offset);
        QFETCH(double, proposed);
        QFETCH(double, velocity);
        QFETCH(double, content);
        QFETCH(double, target);
        // The content length comes before the velocity here, unlike in the table's columns. Both
        // are doubles, so the compiler would not notice a swap.
        QCOMPARE(ShelfPaging::target(100, offset, proposed, content, velocity, false), target);
    }

    void assistiveTechnologyMovesTheRowItself()
    {
        // With false as the last argument the same call would round 740 to the page at 700.
        QCOMPARE(ShelfPaging::target(100, 300, 740, 1000, 0, true), 740.0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ShelfPlanTest)

} // namespace tst_shelfplan

#include "tst_shelfplan.moc"
