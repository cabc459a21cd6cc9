/*
 * Checks the QVariant answers of LayoutModifiers and the season gutter and ring lengths against
 * fixed numbers, using hand-built layouts under the phone and tv themes. An invalid QVariant
 * stands for a layout that no side-by-side fold splits, and a valid one carries the width or
 * layout of a region. The season test is driven by rows from its _data slot.
 */
#include "tests/support/TestMain.h"
#include "ui/layout/LayoutModifiers.h"
#include "ui/layout/SeasonMetrics.h"

#include <QTest>

namespace tst_layoutmodifiers
{

using namespace zavelo::ui;

class LayoutModifiersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void homeShelfLayoutSetsOnlyTheFlag()
    {
        const ZaveloTheme theme = ZaveloTheme::tv();
        const ZaveloLayout plain(1920, 1080, std::nullopt, theme);
        // Everything but the flag has to survive the call, so width and width class are compared
        // with the untouched layout.
        const ZaveloLayout home = LayoutModifiers::homeShelfLayout(plain);
        QVERIFY(home.homeShelf);
        QCOMPARE(home.width, plain.width);
        QCOMPARE(home.widthClass, plain.widthClass);
        // The flag is what picks the home page's card widths on tv.
        QCOMPARE(home.posterCardWidth(theme), theme.homePosterWidth);
        QCOMPARE(plain.posterCardWidth(theme), theme.posterWidth);
    }

    void wrappersLeaveTheLayoutWithoutAFold()
    {
        // QML resets the content's layout to the one around it when the answer is undefined.
        const ZaveloTheme theme = ZaveloTheme::phone();
        const ZaveloLayout plain(1000, 800, std::nullopt, theme);
        // This fold is present but splits the height, so the loop expects the same invalid answers
        // as for no fold at all.
        const ZaveloLayout stacked(1000, 800, ZaveloFold{ZaveloFold::Arrangement::stacked, 392, 16}, theme);
        const ZaveloLayout sideBySide(1000, 800, ZaveloFold{ZaveloFold::Arrangement::sideBySide, 492, 16}, theme);
        for (const ZaveloLayout &layout : {plain, stacked}) {
            QVERIFY(!LayoutModifiers::leadingRegionWidth(layout, theme).isValid());
            QVERIFY(!LayoutModifiers::leadingRegionLayout(layout, theme).isValid());
            QVERIFY(!LayoutModifiers::foldRegionLayout(layout, theme).isValid());
        }
        // The hinge starts at 492, and two margins of 16 leave 460. The layouts below span the
        // whole 492 by 800 region and drop the fold, as the region itself has none.
        QCOMPARE(LayoutModifiers::leadingRegionWidth(sideBySide, theme).toDouble(), 460.0);
        QCOMPARE(LayoutModifiers::leadingRegionLayout(sideBySide, theme).value<ZaveloLayout>(),
                 ZaveloLayout(492, 800, std::nullopt, theme));
        QCOMPARE(LayoutModifiers::foldRegionLayout(sideBySide, theme).value<ZaveloLayout>(),
                 ZaveloLayout(492, 800, std::nullopt, theme));
    }

    void seasonRing_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<PaddedLength>("gutter");
        QTest::addColumn<RingedLength>("ring");
        QTest::addColumn<RingInset>("inset");

        // The ring's 6 is gutter 3 plus mat 3, so a length of 100 becomes 106, and the inset has
        // to agree with it. On tv the same sum is 4 + 4 = 8, giving 108.
        QTest::newRow("phone: gutter 3, mat 3")
            << false << PaddedLength{103, 3} << RingedLength{106, 6, 3} << RingInset{6, 3};
        QTest::newRow("tv: gutter 4, mat 4")
            << true << PaddedLength{104, 4} << RingedLength{108, 8, 4} << RingInset{8, 4};
    }

    void seasonRing()
    {
        QFETCH(bool, tv);
        QFETCH(PaddedLength, gutter);
        QFETCH(RingedLength, ring);
        QFETCH(RingInset, inset);
        // The flag only chooses the theme; the length stays 100, so differing results come from
        // the theme alone.
        const ZaveloTheme theme = tv ? ZaveloTheme::tv() : ZaveloTheme::phone();
        QCOMPARE(seasonGutterLength(theme, 100), gutter);
        QCOMPARE(seasonRingLength(theme, 100), ring);
        QCOMPARE(seasonRingInset(theme), inset);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LayoutModifiersTest)

} // namespace tst_layoutmodifiers

#include "tst_layoutmodifiers.moc"
