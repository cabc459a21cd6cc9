/*
 * Checks the layout answers that LayoutBindings hands back as QVariants, along with the season
 * gutter and ring lengths. Themes and layouts are built by hand and the results compared with
 * fixed numbers, so no window is needed. The fold tests share one convention: an invalid QVariant
 * means no side-by-side fold shapes the page, and a valid one carries a width, a layout or a
 * FoldedColumns. A slot ending in _data fills the table that Qt Test feeds, row by row, to the
 * slot of the same name.
 */
#include "tests/support/TestMain.h"
#include "ui/layout/LayoutBindings.h"
#include "ui/layout/SeasonMetrics.h"

#include <QTest>

namespace tst_layoutbindings
{

using namespace zavelo::ui;

// Qt Test finds the tests through the meta-object, so each has to stay a private slot. Because
// Q_OBJECT sits in a .cpp, the generated .moc has to be included at the end of the file.
class LayoutBindingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void homeShelfLayoutSetsOnlyTheFlag()
    {
        const ZaveloTheme theme = ZaveloTheme::television();
        // Both layouts share size and theme, so a difference in card width can only come from the
        // flag.
        const ZaveloLayout plain(1920, 1080, std::nullopt, theme);
        const ZaveloLayout home = LayoutBindings::homeShelfLayout(plain);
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
        const ZaveloTheme theme = ZaveloTheme::desktop();
        // A missing fold and a stacked one must give the same answer, since only a side-by-side
        // fold splits the width.
        const ZaveloLayout plain(1000, 800, std::nullopt, theme);
        const ZaveloLayout stacked(1000, 800, ZaveloFold{ZaveloFold::Arrangement::stacked, 392, 16}, theme);
        const ZaveloLayout sideBySide(1000, 800, ZaveloFold{ZaveloFold::Arrangement::sideBySide, 492, 16}, theme);
        for (const ZaveloLayout &layout : {plain, stacked}) {
            QVERIFY(!LayoutBindings::leadingRegionWidth(layout, theme).isValid());
            QVERIFY(!LayoutBindings::leadingRegionLayout(layout, theme).isValid());
            QVERIFY(!LayoutBindings::foldRegionLayout(layout, theme).isValid());
        }
        // The width leaves out the margins, 492 - 2 * 16 = 460, while the region layouts below
        // keep the full 492. They also carry no fold, so content inside a region is not split a
        // second time.
        QCOMPARE(LayoutBindings::leadingRegionWidth(sideBySide, theme).toDouble(), 460.0);
        QCOMPARE(LayoutBindings::leadingRegionLayout(sideBySide, theme).value<ZaveloLayout>(),
                 ZaveloLayout(492, 800, std::nullopt, theme));
        QCOMPARE(LayoutBindings::foldRegionLayout(sideBySide, theme).value<ZaveloLayout>(),
                 ZaveloLayout(492, 800, std::nullopt, theme));
    }

    // A perRegion of 0 marks a row where no columns are expected; its width and spacing are then
    // never compared. Streamed values must match the column types exactly, hence 48.0 and not 48.
    void foldedColumnsForQml_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<ZaveloLayout>("layout");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<int>("perRegion");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("middleSpacing");

        const ZaveloTheme desktop = ZaveloTheme::desktop();
        // The hinge covers 492 to 508 of 1000, which leaves 492 on either side. With 16 margins,
        // the last column before it and the first one after it lie 16 + 16 + 16 = 48 apart.
        const ZaveloFold hinge{ZaveloFold::Arrangement::sideBySide, 492, 16};
        const ZaveloLayout folded(1000, 800, hinge, desktop);
        // Each region of this window is narrow: 492 points, less two margins of 16.
        QTest::newRow("posters: four per narrow region") << u"poster"_qs << folded << false << 4 << 103.0 << 48.0;
        // Two tiles and one gap fill the region: 2 * 222 + 16 = 460.
        QTest::newRow("genre tiles: two per narrow region") << u"category"_qs << folded << false << 2 << 222.0 << 48.0;
        QTest::newRow("rows: one per narrow region") << u"row"_qs << folded << false << 1 << 460.0 << 48.0;
        const ZaveloLayout wideRegions(1400, 800, ZaveloFold{ZaveloFold::Arrangement::sideBySide, 692, 16}, desktop);
        // Here a region has 692 - 32 = 660 to fill. Three columns and two gaps of 16 leave 628 /
        // 3, rounded down to 209, and the leftover point goes to the middle spacing, making it 49
        // instead of 48.
        QTest::newRow("posters at an accessibility size: one fewer per wide region")
            << u"poster"_qs << wideRegions << true << 3 << 209.0 << 49.0;
        const ZaveloLayout stacked(1000, 800, ZaveloFold{ZaveloFold::Arrangement::stacked, 392, 16}, desktop);
        QTest::newRow("a stacked fold keeps the grid's own columns")
            << u"poster"_qs << stacked << false << 0 << 0.0 << 0.0;
        QTest::newRow("no fold keeps the grid's own columns")
            << u"row"_qs << ZaveloLayout(1000, 800, std::nullopt, desktop) << false << 0 << 0.0 << 0.0;
    }

    void foldedColumnsForQml()
    {
        QFETCH(QString, rule);
        QFETCH(ZaveloLayout, layout);
        QFETCH(bool, accessible);
        QFETCH(int, perRegion);
        QFETCH(double, width);
        QFETCH(double, middleSpacing);

        const ZaveloTheme theme = ZaveloTheme::desktop();
        // Any rule other than poster or category is measured as a row, and the row call takes no
        // accessibility flag.
        const QVariant value = rule == u"poster"_qs ? LayoutBindings::foldedPosterColumns(layout, theme, accessible)
            : rule == u"category"_qs                ? LayoutBindings::foldedCategoryColumns(layout, theme, accessible)
                                                    : LayoutBindings::foldedRowColumns(layout, theme);
        // Leaving early also protects the later checks, which read layout.fold and divide by
        // perRegion.
        QCOMPARE(value.isValid(), perRegion > 0);
        if (!value.isValid())
            return;
        const auto columns = value.value<FoldedColumns>();
        QCOMPARE(columns.perRegion, perRegion);
        QCOMPARE(columns.width, width);
        QCOMPARE(columns.middleSpacing, middleSpacing);
        // The first column after the hinge begins one margin past its end, wherever the grid begins one margin in.
        const double gap = rule == u"row"_qs ? theme.rowColumnGap : theme.itemGap;
        QCOMPARE(theme.screenHorizontal + columns.columnX(perRegion, gap), layout.fold->end() + theme.screenHorizontal);
        // Up to the hinge the columns follow a plain pitch of width plus gap; only from perRegion
        // on does the middle spacing come in.
        QCOMPARE(columns.columnX(perRegion - 1, gap), (perRegion - 1) * (width + gap));
        // A view spacing its cells evenly over the page moves each into its column, the next row alike.
        const double cellWidth = (layout.width - 2 * theme.screenHorizontal + gap) / (2 * perRegion);
        // These are the outer and hinge-side columns of the first row, then the first column after
        // the hinge one row down, which must shift as it does in the first row.
        for (int index : {0, perRegion - 1, perRegion, 2 * perRegion - 1, 2 * perRegion + perRegion}) {
            const int column = index % (2 * perRegion);
            QCOMPARE(column * cellWidth + columns.cellShift(index, cellWidth, gap), columns.columnX(column, gap));
        }
    }

    void seasonRing_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<PaddedLength>("gutter");
        QTest::addColumn<RingedLength>("ring");
        QTest::addColumn<RingInset>("inset");

        // For a length of 100 the gutter gives 100 + 3 = 103, and the ring adds gutter and mat
        // together, 100 + 6 = 106. The inset repeats the ring's 6 and 3 without a length.
        QTest::newRow("desktop: gutter 3, mat 3")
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
        const ZaveloTheme theme = tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
        QCOMPARE(seasonGutterLength(theme, 100), gutter);
        QCOMPARE(seasonRingLength(theme, 100), ring);
        QCOMPARE(seasonRingInset(theme), inset);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LayoutBindingsTest)

} // namespace tst_layoutbindings

#include "tst_layoutbindings.moc"
