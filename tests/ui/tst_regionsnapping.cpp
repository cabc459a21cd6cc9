/*
 * Checks where scrolling over equal pages comes to rest. pagingTarget answers for a movement with
 * a proposed end and a velocity, settleTarget for content lying at a position. With the shared
 * geometry the pages start at 0, 800 and 1600. Where paging does not apply, the first hands back
 * the proposal and the second gives an empty optional, so the tables cover both outcomes.
 */
#include "tests/support/TestMain.h"
#include "ui/region/RegionSnapping.h"

#include <QTest>
#include <limits>

namespace tst_regionsnapping
{

using namespace zavelo::ui;
using RegionSnapping::ScrollPosition;

namespace
{

// Pages of 800 (400 above a 20-point strip, 380 below), 34 after the last page: three pages are 2434 tall.
const RegionGeometry page{400, 20, 380, 34};
// NaN makes every ordered comparison false, so a plain range check can let it through. The rows
// that use it pin down a defined result.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Qt Test finds the private slots by name: a table function must be called exactly like its slot
// plus _data, and the slot then runs once per row. Since the class is declared in a .cpp, its moc
// output has to be included at the end.
class RegionSnappingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagingTarget_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("content");
        QTest::addColumn<double>("proposed");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("target");

        QTest::newRow("a fling from a page moves one page on") << 800.0 << 2434.0 << 4000.0 << 900.0 << 1600.0;
        QTest::newRow("a fling back from a page moves one page back") << 800.0 << 2434.0 << 0.0 << -900.0 << 0.0;
        QTest::newRow("a fling from between pages rests on the next") << 1000.0 << 2434.0 << 4000.0 << 900.0
                                                                       << 1600.0;
        // Between pages the direction decides, not the proposal: 100 lies nearest to page 0, yet
        // the fling from 1000 stops at 800.
        QTest::newRow("a fling back from between pages rests on the previous")
            << 1000.0 << 2434.0 << 100.0 << -900.0 << 800.0;
        // 800.5 counts as being on the page at 800. Without that tolerance this fling would only
        // cover the half point back to 800.
        QTest::newRow("a fling back from within 1 point of a page moves one page back")
            << 800.5 << 2434.0 << 0.0 << -900.0 << 0.0;
        QTest::newRow("a release rests on the nearest page") << 1000.0 << 2434.0 << 1300.0 << 0.0 << 1600.0;
        // A velocity of 0.5 is too slow for a fling, so the proposal is rounded: 1300 / 800 =
        // 1.625 gives page 2, at 1600. The one-page limit of a fling does not hold here.
        QTest::newRow("a release rests on the page however far") << 0.0 << 2434.0 << 1300.0 << 0.5 << 1600.0;
        QTest::newRow("a release beyond the end rests on the last page") << 1000.0 << 2434.0 << 2500.0 << 0.0
                                                                         << 1600.0;
        QTest::newRow("a release before the top rests on the first page") << 1000.0 << 2434.0 << -300.0 << 0.0
                                                                          << 0.0;
        // 2450 - 34 = 2416 is 16 more than three pages, so the proposal comes back unchanged. The
        // next row is off by only 0.5 and is paged.
        QTest::newRow("content not a whole number of pages is left alone")
            << 800.0 << 2450.0 << 1300.0 << 0.0 << 1300.0;
        QTest::newRow("content within 1 point of whole pages is paged") << 800.0 << 2434.5 << 1300.0 << 0.0
                                                                        << 1600.0;
        QTest::newRow("content pulled down past its top is left alone") << -30.0 << 2434.0 << 300.0 << 0.0 << 300.0;
        QTest::newRow("a proposal that is not a number rests on the first page")
            << 800.0 << 2434.0 << nan << 0.0 << 0.0;
        QTest::newRow("a velocity that is not a number is a release") << 0.0 << 2434.0 << 1300.0 << nan << 1600.0;
    }

    void pagingTarget()
    {
        QFETCH(double, from);
        QFETCH(double, content);
        QFETCH(double, proposed);
        QFETCH(double, velocity);
        QFETCH(double, target);
        // The place in the content is the sum of the first two fields, so splitting off 50 fails
        // if either one is ignored.
        const double found = RegionSnapping::pagingTarget(page, ScrollPosition{from - 50, 50, content}, proposed,
                                                          velocity);
        QCOMPARE(found, target);
    }

    void settleTarget_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<double>("content");
        QTest::addColumn<std::optional<double>>("target");

        QTest::newRow("between pages, to the nearer") << 1300.0 << 2434.0 << std::optional(1600.0);
        QTest::newRow("just past a page, back to it") << 900.0 << 2434.0 << std::optional(800.0);
        QTest::newRow("on a page, nothing") << 800.0 << 2434.0 << std::optional<double>();
        // The tolerance includes its limit: exactly 1 point off still counts as resting on the
        // page.
        QTest::newRow("within 1 point of a page, nothing") << 801.0 << 2434.0 << std::optional<double>();
        QTest::newRow("beyond the last page, to it") << 1700.0 << 2434.0 << std::optional(1600.0);
        QTest::newRow("not whole pages, nothing") << 1300.0 << 2450.0 << std::optional<double>();
        QTest::newRow("pulled down, nothing") << -30.0 << 2434.0 << std::optional<double>();
        QTest::newRow("no content, nothing") << 300.0 << 0.0 << std::optional<double>();
    }

    void settleTarget()
    {
        QFETCH(double, at);
        QFETCH(double, content);
        QFETCH(std::optional<double>, target);
        QCOMPARE(RegionSnapping::settleTarget(page, ScrollPosition{at, 0, content}), target);
    }

    void nothingWithoutAPeriod()
    {
        // With the page geometry above, these calls would give 1600 and 800. The default geometry
        // has no page length to round to.
        QCOMPARE(RegionSnapping::pagingTarget(RegionGeometry{}, ScrollPosition{800, 0, 2434}, 1300, 0), 1300.0);
        QCOMPARE(RegionSnapping::settleTarget(RegionGeometry{}, ScrollPosition{900, 0, 2434}),
                 std::optional<double>());
    }
};

ZAVELO_TEST_GUILESS_MAIN(RegionSnappingTest)

} // namespace tst_regionsnapping

#include "tst_regionsnapping.moc"
