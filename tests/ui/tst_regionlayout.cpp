/*
 * Checks two questions asked of a ZaveloLayout: whether its fold stands side by side, and how long
 * the region above a stacked hinge is. Both are asked of the same layout in each row, so a row
 * also shows that the other answer stays false or empty.
 */
#include "tests/support/TestMain.h"
#include "ui/region/RegionLayout.h"

#include <QTest>

namespace tst_regionlayout
{

using namespace zavelo::ui;

namespace
{

using Fold = std::optional<ZaveloFold>;
using Length = std::optional<double>;

// Short names for the two arrangements keep the rows below readable.
constexpr auto stacked = ZaveloFold::Arrangement::stacked;
constexpr auto sideBySide = ZaveloFold::Arrangement::sideBySide;

} // namespace

class RegionLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queries_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<Fold>("fold");
        QTest::addColumn<bool>("sideBySideFold");
        QTest::addColumn<Length>("topLength");

        QTest::newRow("a stacked fold gives the region above the hinge")
            << 1000.0 << 800.0 << Fold(ZaveloFold{stacked, 392, 16}) << false << Length(392);
        // Length(0) is a region of no height, while Length() means there is no such region. A
        // hinge at -10 is clamped to the former.
        QTest::newRow("a hinge above the window gives an empty region")
            << 1000.0 << 800.0 << Fold(ZaveloFold{stacked, -10, 16}) << false << Length(0);
        QTest::newRow("a side-by-side fold") << 1000.0 << 800.0 << Fold(ZaveloFold{sideBySide, 492, 16}) << true
                                             << Length();
        QTest::newRow("no fold") << 1000.0 << 800.0 << Fold() << false << Length();
        // The fold is the one from the first row, so the missing size alone makes the length
        // empty.
        QTest::newRow("a layout not yet measured")
            << 0.0 << 0.0 << Fold(ZaveloFold{stacked, 392, 16}) << false << Length();
    }

    void queries()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(Fold, fold);
        QFETCH(bool, sideBySideFold);
        QFETCH(Length, topLength);
        const ZaveloLayout layout(width, height, ZaveloLayout::WidthClass::wide, fold);
        QCOMPARE(isSideBySide(layout), sideBySideFold);
        QCOMPARE(stackedTopLength(layout), topLength);
    }
};

ZAVELO_TEST_GUILESS_MAIN(RegionLayoutTest)

} // namespace tst_regionlayout

#include "tst_regionlayout.moc"
