/*
 * Checks the arithmetic that turns a window size, a theme and an optional fold into widths, column
 * counts, heights and gaps. Nearly all tests build a ZaveloLayout and put questions to it, mostly
 * with the theme it was built from, so the expected numbers can be worked out from the window. The
 * fold tests go a step further: a fold is detected from regions, splits the window in two, and
 * each part gets a layout of its own without a fold. Where a result can be missing, the absence is
 * checked too.
 */
#include "tests/support/TestMain.h"
#include "ui/layout/FoldPaneGeometry.h"
#include "ui/layout/LayoutMetrics.h"
#include "ui/layout/ZaveloLayout.h"

#include <QTest>
#include <limits>

namespace tst_layout
{

using namespace zavelo::ui;

namespace
{

// Lets the tables carry a plain bool for the platform and leaves building the theme to the test.
ZaveloTheme preset(bool tv)
{
    return tv ? ZaveloTheme::television() : ZaveloTheme::desktop();
}

// For this arrangement start and length run along the x axis: the hinge covers start to start +
// length, with one region left and one right of it.
ZaveloFold sideBySide(double start, double length)
{
    return {ZaveloFold::Arrangement::sideBySide, start, length};
}

// Here start and length run along the y axis, and the regions lie above and below the hinge.
ZaveloFold stacked(double start, double length)
{
    return {ZaveloFold::Arrangement::stacked, start, length};
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Season posters widen later than landscape cards: at 650 points the landscape card already
    // has its wide 280 while the poster keeps 100.
    void cardWidths_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("homeShelf");
        QTest::addColumn<double>("seasonPoster");
        QTest::addColumn<double>("landscape");
        QTest::newRow("narrow desktop") << false << 400.0 << false << 100.0 << 190.0;
        QTest::newRow("wide desktop below the wide season width") << false << 650.0 << false << 100.0 << 280.0;
        QTest::newRow("wide desktop") << false << 900.0 << true << 150.0 << 280.0;
        QTest::newRow("tv ignores the width class") << true << 1920.0 << false << 200.0 << 548.0;
        // The home shelf narrows the landscape card on television, 548 to 424; the wide desktop
        // row above sets the same flag and keeps 280.
        QTest::newRow("tv home shelf") << true << 1920.0 << true << 200.0 << 424.0;
    }

    void cardWidths()
    {
        QFETCH(bool, tv);
        QFETCH(double, width);
        QFETCH(bool, homeShelf);
        QFETCH(double, seasonPoster);
        QFETCH(double, landscape);
        const ZaveloTheme theme = preset(tv);
        ZaveloLayout layout(width, 800, std::nullopt, theme);
        // The flag is no constructor argument; it starts as false and is set before the widths are
        // asked for.
        layout.homeShelf = homeShelf;
        QCOMPARE(layout.seasonPosterWidth(theme), seasonPoster);
        QCOMPARE(layout.landscapeCardWidth(theme), landscape);
    }

    // 600 itself is already wide. Television gets a width class by the same limit, even though its
    // card widths ignore it.
    void widthClass_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("desktop 599 narrow") << false << 599.0 << false;
        QTest::newRow("desktop 600 wide") << false << 600.0 << true;
        QTest::newRow("tv 599 narrow") << true << 599.0 << false;
        QTest::newRow("tv 600 wide") << true << 600.0 << true;
    }

    void widthClass()
    {
        QFETCH(bool, tv);
        QFETCH(double, width);
        QFETCH(bool, wide);
        const ZaveloLayout layout(width, 800, std::nullopt, preset(tv));
        QCOMPARE(layout.widthClass == ZaveloLayout::WidthClass::wide, wide);
    }

    // A default layout stands for a window that has not been measured: size 0 × 0, narrow and
    // without a fold. The constructor used for comparison takes the width class directly and so
    // needs no theme.
    void unmeasuredLayout()
    {
        const ZaveloLayout layout;
        QCOMPARE(layout, ZaveloLayout(0, 0, ZaveloLayout::WidthClass::narrow, std::nullopt));
        QVERIFY(!layout.homeShelf);
    }

    // Poster columns step up at 800 and 1120 points, and an accessibility size takes one away in a
    // wide window: at 1120 the 6 become 5. Row columns depend on the height as well, since a
    // window wider than tall gets at most two.
    void columns_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("posters");
        QTest::addColumn<int>("categories");

        QTest::newRow("tall wide desktop fits three row columns")
            << false << QSizeF(1200, 2000) << false << 3 << 6 << 4;
        QTest::newRow("wider than tall caps rows at two") << false << QSizeF(1200, 800) << false << 2 << 6 << 4;
        QTest::newRow("posters below 800") << false << QSizeF(799, 2000) << false << 2 << 4 << 3;
        QTest::newRow("posters from 800") << false << QSizeF(800, 2000) << false << 2 << 5 << 3;
        QTest::newRow("posters below 1120") << false << QSizeF(1119, 2000) << false << 3 << 5 << 4;
        QTest::newRow("accessible one fewer") << false << QSizeF(1120, 2000) << true << 3 << 5 << 3;
        // At 700 points there are three posters and two categories. The narrow window in the next
        // row keeps four posters at an accessibility size.
        QTest::newRow("accessible never below two") << false << QSizeF(700, 2000) << true << 1 << 3 << 2;
        QTest::newRow("narrow desktop") << false << QSizeF(500, 900) << true << 1 << 4 << 2;
        // A quotient this large does not fit an int, and converting it would be undefined, so the
        // count has to be limited while it is still a double. The rows stop at two because the
        // window is wider than tall.
        QTest::newRow("a huge width takes the most columns") << false << QSizeF(1e300, 2000) << false << 2 << 6 << 4;
        QTest::newRow("an infinite width takes the most columns")
            << false << QSizeF(std::numeric_limits<double>::infinity(), 2000) << false << 2 << 6 << 4;
        // Neither the width nor the accessibility size moves the television's counts.
        QTest::newRow("wide tv keeps its grid") << true << QSizeF(1920, 1080) << true << 1 << 5 << 5;
    }

    void columns()
    {
        QFETCH(bool, tv);
        QFETCH(QSizeF, size);
        QFETCH(bool, accessible);
        QFETCH(int, rows);
        QFETCH(int, posters);
        QFETCH(int, categories);
        const ZaveloTheme theme = preset(tv);
        const ZaveloLayout layout(size.width(), size.height(), std::nullopt, theme);
        QCOMPARE(layout.rowColumns(theme), rows);
        QCOMPARE(layout.posterColumns(theme, accessible), posters);
        QCOMPARE(layout.categoryColumns(theme, accessible), categories);
    }

    // The column width is the window less 32 points of margins and 24 for each gap, divided and
    // rounded down. 1200 points in three columns give (1200 - 32 - 48) / 3 = 373.33, so 373.
    void rowThumbnails_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("columnWidth");
        QTest::addColumn<double>("thumbnail");
        QTest::addColumn<double>("gap");
        QTest::newRow("narrow") << QSizeF(500, 900) << 468.0 << 128.0 << 8.0;
        QTest::newRow("wide, one wide column") << QSizeF(700, 2000) << 668.0 << 208.0 << 16.0;
        // (1200 - 32 - 24) / 2 = 572 still earns the wide thumbnail: what counts is the width of a
        // column and not that there is just one.
        QTest::newRow("wide, two wide columns") << QSizeF(1200, 800) << 572.0 << 208.0 << 16.0;
        QTest::newRow("wide, three narrower columns") << QSizeF(1200, 2000) << 373.0 << 160.0 << 8.0;
    }

    void rowThumbnails()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, columnWidth);
        QFETCH(double, thumbnail);
        QFETCH(double, gap);
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const ZaveloLayout layout(size.width(), size.height(), std::nullopt, theme);
        QCOMPARE(layout.rowColumnWidth(theme), columnWidth);
        QCOMPARE(layout.rowThumbnailWidth(theme), thumbnail);
        QCOMPARE(layout.rowThumbnailGap(theme), gap);
    }

    // The window is 1000 × 900 throughout. Start and end are rounded outwards so that the fold
    // covers the whole region: 500.4 to 508.4 becomes 500 to 509, which is 9 long.
    void foldDetection_data()
    {
        QTest::addColumn<QList<DivisionRegion>>("regions");
        QTest::addColumn<std::optional<ZaveloFold>>("fold");

        QTest::newRow("tall region floors its start and ceils its end")
            << QList<DivisionRegion>{{QRectF(500.4, 0, 8, 900)}} << std::optional(sideBySide(500, 9));
        QTest::newRow("wide region is a stacked fold")
            << QList<DivisionRegion>{{QRectF(0, 440.5, 1000, 10)}} << std::optional(stacked(440, 11));
        // A region that starts at 1000 lies outside the window and leaves nothing beyond it to
        // split off.
        QTest::newRow("start at the window's edge is no fold")
            << QList<DivisionRegion>{{QRectF(1000, 0, 8, 900)}} << std::optional<ZaveloFold>();
        QTest::newRow("empty region is no fold")
            << QList<DivisionRegion>{{QRectF(500, 0, 0, 900)}} << std::optional<ZaveloFold>();
        // The first region is switched off by its second value, so the search goes on to the one
        // at 600. A region given without that value counts as active.
        QTest::newRow("only active regions count")
            << QList<DivisionRegion>{{QRectF(100, 0, 8, 900), false}, {QRectF(600, 0, 8, 900)}}
            << std::optional(sideBySide(600, 8));
        QTest::newRow("no regions") << QList<DivisionRegion>{} << std::optional<ZaveloFold>();
    }

    void foldDetection()
    {
        QFETCH(QList<DivisionRegion>, regions);
        QFETCH(std::optional<ZaveloFold>, fold);
        QCOMPARE(detectFold(regions, QSizeF(1000, 900)), fold);
    }

    // The first region ends at the fold's start, the second begins at start + length and runs to
    // the window's edge: 492 + 16 = 508, and 1000 - 508 leaves 492.
    void foldRegions_data()
    {
        QTest::addColumn<ZaveloFold>("fold");
        QTest::addColumn<QRectF>("first");
        QTest::addColumn<QRectF>("second");
        QTest::newRow("side by side") << sideBySide(492, 16) << QRectF(0, 0, 492, 800) << QRectF(508, 0, 492, 800);
        QTest::newRow("stacked") << stacked(392, 16) << QRectF(0, 0, 1000, 392) << QRectF(0, 408, 1000, 392);
        // The end is reckoned from the start as given and not from the clamped one: -20 + 30 = 10,
        // so the second region begins at 10.
        QTest::newRow("negative start clamps to 0")
            << sideBySide(-20, 30) << QRectF(0, 0, 0, 800) << QRectF(10, 0, 990, 800);
        // 790 + 30 = 820 lies beyond the height of 800. The height is held at 0 so that it does
        // not turn negative, while the origin stays at 820.
        QTest::newRow("second region past the edge is empty")
            << stacked(790, 30) << QRectF(0, 0, 1000, 790) << QRectF(0, 820, 1000, 0);
    }

    void foldRegions()
    {
        QFETCH(ZaveloFold, fold);
        QFETCH(QRectF, first);
        QFETCH(QRectF, second);
        const ZaveloLayout layout(1000, 800, fold, ZaveloTheme::desktop());
        const auto frames = layout.foldRegionFrames();
        // Has to pass before the pair is read, since the frames are optional.
        QVERIFY(frames);
        QCOMPARE(frames->first, first);
        QCOMPARE(frames->second, second);
        // Without a width there is nothing to divide, even if a fold is set; without a fold there
        // are no regions at all.
        QVERIFY(!ZaveloLayout(0, 800, fold, ZaveloTheme::desktop()).foldRegions());
        QVERIFY(!ZaveloLayout(1000, 800, std::nullopt, ZaveloTheme::desktop()).foldRegions());
    }

    // The hinge runs from 492 to 508. Touching an edge does not count as overlapping, so a
    // rectangle ending at 492 belongs to the first region and one starting at 508 to the second.
    void hingeRegions_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("straddles");
        QTest::addColumn<int>("region");
        QTest::newRow("ends at the hinge") << QRectF(0, 0, 492, 100) << false << int(ZaveloFold::Region::first);
        QTest::newRow("starts after the hinge") << QRectF(508, 0, 100, 100) << false << int(ZaveloFold::Region::second);
        QTest::newRow("overlaps the hinge") << QRectF(400, 0, 100, 100) << true << -1;
    }

    void hingeRegions()
    {
        QFETCH(QRectF, rect);
        QFETCH(bool, straddles);
        QFETCH(int, region);
        const ZaveloLayout layout(1000, 800, sideBySide(492, 16), ZaveloTheme::desktop());
        QCOMPARE(layout.straddlesHinge(rect), straddles);
        const auto holding = layout.regionHolding(rect);
        // -1 stands for no region, which is the answer for a rectangle lying on the hinge.
        QCOMPARE(holding ? int(*holding) : -1, region);
    }

    void foldPanes_data()
    {
        QTest::addColumn<ZaveloFold>("fold");
        QTest::addColumn<FoldPane>("first");
        QTest::addColumn<FoldPane>("second");
        QTest::addColumn<QPointF>("secondOrigin");

        const ZaveloTheme theme = ZaveloTheme::desktop();
        // Builds the expected pane with a fresh layout from the pane's own size and without a
        // fold. A 492-point pane is therefore narrow although the window of 1000 points is wide.
        const auto pane = [&](QSizeF size, ZaveloFold::Arrangement arrangement, bool touchesTop) {
            return FoldPane{size,
                            ZaveloLayout(size.width(), size.height(), std::nullopt, theme),
                            arrangement,
                            touchesTop};
        };
        QTest::newRow("side by side panes are narrow")
            << sideBySide(492, 16) << pane({492, 800}, ZaveloFold::Arrangement::sideBySide, true)
            << pane({492, 800}, ZaveloFold::Arrangement::sideBySide, true) << QPointF(508, 0);
        // The lower pane is the one that does not touch the window's top.
        QTest::newRow("stacked second pane is below the top")
            << stacked(392, 16) << pane({1000, 392}, ZaveloFold::Arrangement::stacked, true)
            << pane({1000, 392}, ZaveloFold::Arrangement::stacked, false) << QPointF(0, 408);
    }

    void foldPanes()
    {
        QFETCH(ZaveloFold, fold);
        QFETCH(FoldPane, first);
        QFETCH(FoldPane, second);
        QFETCH(QPointF, secondOrigin);
        const ZaveloTheme theme = ZaveloTheme::desktop();
        // The full qualification is needed because the test method of the same name hides the free
        // function.
        const auto panes = zavelo::ui::foldPanes(ZaveloLayout(1000, 800, fold, theme), theme);
        QVERIFY(panes);
        QCOMPARE(panes->first, first);
        QCOMPARE(panes->second, second);
        QCOMPARE(panes->secondOrigin, secondOrigin);
        // States the width class separately, so that an error shared by both layouts in the
        // comparison above would still show.
        QCOMPARE(panes->first.layout.widthClass,
                 first.size.width() >= 600 ? ZaveloLayout::WidthClass::wide : ZaveloLayout::WidthClass::narrow);
        QVERIFY(!zavelo::ui::foldPanes(ZaveloLayout(1000, 800, std::nullopt, theme), theme));
    }

    // The width is the fold's start less two margins of 16: 492 - 32 = 460. A hinge at 32 would
    // leave 0, and so no region is given. -1 stands for a missing region.
    void leadingRegion_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<ZaveloFold>("fold");
        QTest::addColumn<double>("maxWidth");
        QTest::newRow("desktop before a vertical hinge") << false << sideBySide(492, 16) << 460.0;
        QTest::newRow("tv unchanged") << true << sideBySide(492, 16) << -1.0;
        QTest::newRow("stacked unchanged") << false << stacked(392, 16) << -1.0;
        QTest::newRow("hinge within two margins unchanged") << false << sideBySide(32, 16) << -1.0;
    }

    void leadingRegion()
    {
        QFETCH(bool, tv);
        QFETCH(ZaveloFold, fold);
        QFETCH(double, maxWidth);
        const ZaveloTheme theme = preset(tv);
        const auto region = zavelo::ui::leadingRegion(ZaveloLayout(1000, 800, fold, theme), theme);
        QCOMPARE(region ? region->maxWidth : -1.0, maxWidth);
        // The region's layout spans the full 492 points up to the hinge; the margins come off
        // maxWidth and not off the layout.
        if (region)
            QCOMPARE(region->layout, ZaveloLayout(fold.start, 800, std::nullopt, theme));
    }

    // With a fold, the layout becomes that of the part before the hinge, 300 points wide. Without
    // one it comes back unchanged.
    void foldRegionLayout()
    {
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const ZaveloLayout folded(1000, 800, sideBySide(300, 16), theme);
        QCOMPARE(zavelo::ui::foldRegionLayout(folded, theme), ZaveloLayout(300, 800, std::nullopt, theme));
        const ZaveloLayout plain(1000, 800, std::nullopt, theme);
        QCOMPARE(zavelo::ui::foldRegionLayout(plain, theme), plain);
    }

    void foldedColumns()
    {
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const ZaveloLayout layout(1000, 800, sideBySide(492, 16), theme);
        const auto posters = layout.foldedPosterColumns(theme, false);
        QVERIFY(posters);
        // Each side has 492 - 32 = 460 points. Four columns with three gaps of 16 leave (460 - 48)
        // / 4 = 103 for a poster. The gap across the hinge is 48: a margin of 16, the hinge of 16
        // and another margin.
        QCOMPARE(*posters, (FoldedColumns{4, 103, 48}));
        QCOMPARE(posters->gridItems(16).size(), 8);
        // The columns of both sides form one row of items. The last one before the hinge carries
        // the wide gap of 48, which moves the next past the hinge; the others carry the ordinary
        // gap.
        QCOMPARE(FoldedColumns({2, 100, 48}).gridItems(8),
                 (QList<FoldedColumns::GridItem>{{100, 8}, {100, 48}, {100, 8}, {100, 8}}));
        // Columns are split around a vertical hinge alone, and not on television.
        QVERIFY(!ZaveloLayout(1000, 800, stacked(392, 16), theme).foldedPosterColumns(theme, false));
        QVERIFY(!layout.foldedRowColumns(ZaveloTheme::television()));
    }

    void heroHeight_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<std::optional<double>>("topChrome");
        QTest::addColumn<std::optional<double>>("height");
        QTest::addColumn<bool>("keepsAspect");
        QTest::newRow("wide without height is natural")
            << QSizeF(1000, 0) << std::optional<double>() << std::optional(415.0) << false;
        QTest::newRow("narrow without height keeps the aspect")
            << QSizeF(400, 0) << std::optional<double>() << std::optional<double>() << true;
        QTest::newRow("narrow with room is natural")
            << QSizeF(400, 900) << std::optional<double>() << std::optional(368.0 / 1.5) << true;
        // 500 - 50 - 291 = 159 remain after the measured chrome and the poster shelf, which is
        // below the minimum of 180.
        QTest::newRow("short window squeezes to the minimum")
            << QSizeF(400, 500) << std::optional(50.0) << std::optional(180.0) << false;
        QTest::newRow("no width") << QSizeF(0, 900) << std::optional<double>() << std::optional<double>() << true;
    }

    void heroHeight()
    {
        QFETCH(QSizeF, size);
        QFETCH(std::optional<double>, topChrome);
        QFETCH(std::optional<double>, height);
        QFETCH(bool, keepsAspect);
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const ZaveloLayout layout(size.width(), size.height(), std::nullopt, theme);
        QCOMPARE(layout.heroHeight(theme, ShelfCardStyle::poster, false, topChrome, false), height);
        QCOMPARE(layout.heroKeepsAspect(theme, ShelfCardStyle::poster, false, topChrome, false), keepsAspect);
        // Television gives no height, so its hero is left to its aspect. Here the last argument is
        // true, unlike in the checks above.
        QVERIFY(!ZaveloLayout(1000, 800, std::nullopt, ZaveloTheme::television())
                     .heroHeight(ZaveloTheme::television(), ShelfCardStyle::poster, false, std::nullopt, true));
    }

    // The sums keep their fractions; for the accessible shelf they are 24 + 27.5 + 32 + 165 + 8 +
    // 3 × 21.25 = 320.25. The hero's height is what these leave over, so a change here shifts the
    // numbers in the hero tests too.
    void shelfHeight()
    {
        const ZaveloTheme theme = ZaveloTheme::desktop();
        const ZaveloLayout narrow(400, 900, std::nullopt, theme);
        // heading 16, title line 27.5, section 32, poster 165, card gap 8, two headline lines 42.5
        QCOMPARE(narrow.shelfHeight(theme, ShelfCardStyle::poster, false), 291.0);
        // accessible: heading gap 24 and three title lines
        QCOMPARE(narrow.shelfHeight(theme, ShelfCardStyle::poster, true), 320.25);
        // landscape 190 × 9/16 and a headline plus a metadata line
        QCOMPARE(narrow.shelfHeight(theme, ShelfCardStyle::landscape, false), 16 + 27.5 + 32 + 106.875 + 8 + 44.0);
    }

    // The base gap is 16. A factor of 1.25 makes it 20, 3.0 would make it 48 but stops at 24, and
    // a negative factor ends at 0 instead of a negative gap.
    void scaledGap_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("gap");
        QTest::newRow("desktop grows") << false << 1.25 << 20.0;
        QTest::newRow("desktop stops at the maximum") << false << 3.0 << 24.0;
        QTest::newRow("desktop negative factor is 0") << false << -1.0 << 0.0;
        QTest::newRow("tv unchanged") << true << 3.0 << 16.0;
    }

    void scaledGap()
    {
        QFETCH(bool, tv);
        QFETCH(double, factor);
        QFETCH(double, gap);
        QCOMPARE(zavelo::ui::scaledGap(preset(tv), 16, factor), gap);
    }

    void scaledGapsFollowTheTextSize()
    {
        const ZaveloTheme theme = ZaveloTheme::desktop();
        QCOMPARE(ScaledGaps::atTextSize(TextSize::Large).headingGapValue(theme), 16.0);
        // 16 × 21 / 15 = 22.4 stays below the maximum of 24, so this size still shows the plain
        // factor, while the largest size in the next line runs into the limit.
        QCOMPARE(ScaledGaps::atTextSize(TextSize::XxxLarge).titleMetadataGapValue(theme), 16.0 * 21 / 15);
        QCOMPARE(ScaledGaps::atTextSize(TextSize::Accessibility5).headingGapValue(theme), 24.0);
    }

    // The inline bar belongs to windows under 500 points, with 500 itself already large, and to
    // stacked folds of any tested height. A height of 0 is unmeasured and not short, so it keeps
    // the large bar.
    void titleBar_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<std::optional<ZaveloFold>>("fold");
        QTest::addColumn<double>("height");
        QTest::newRow("short window inline") << false << QSizeF(800, 499) << std::optional<ZaveloFold>() << 82.0;
        QTest::newRow("tall window large") << false << QSizeF(800, 500) << std::optional<ZaveloFold>() << 106.0;
        QTest::newRow("unmeasured large") << false << QSizeF(800, 0) << std::optional<ZaveloFold>() << 106.0;
        QTest::newRow("stacked fold inline") << false << QSizeF(800, 900) << std::optional(stacked(400, 10)) << 82.0;
        QTest::newRow("tv never inline") << true << QSizeF(800, 400) << std::optional<ZaveloFold>() << 0.0;
    }

    void titleBar()
    {
        QFETCH(bool, tv);
        QFETCH(QSizeF, size);
        QFETCH(std::optional<ZaveloFold>, fold);
        QFETCH(double, height);
        const ZaveloTheme theme = preset(tv);
        QCOMPARE(ZaveloLayout(size.width(), size.height(), fold, theme).titleBarHeight(theme), height);
    }

    void listWidths()
    {
        const ZaveloTheme theme = ZaveloTheme::desktop();
        // The list is held to 720 points and the remaining 280 are reported as spare. In the
        // narrow window of the next line nothing is spare and there is no upper limit.
        QCOMPARE(ZaveloLayout(1000, 800, std::nullopt, theme).listSpareWidth(theme), (SpareWidth{280, 720}));
        QCOMPARE(ZaveloLayout(500, 800, std::nullopt, theme).listSpareWidth(theme), (SpareWidth{0, unbounded}));
        // Beside a vertical hinge the list may use the first region less one margin: 492 - 16 =
        // 476. With the hinge at 10 that would be -6, so the width is held at 0.
        QCOMPARE(ZaveloLayout(1000, 800, sideBySide(492, 16), theme).listMaxWidth(theme), 476.0);
        QCOMPARE(ZaveloLayout(1000, 800, sideBySide(10, 16), theme).listMaxWidth(theme), 0.0);
        QCOMPARE(ZaveloLayout(1000, 800, std::nullopt, ZaveloTheme::television()).listMaxWidth(ZaveloTheme::television()), unbounded);
    }

    void overlayTextWidth_data()
    {
        QTest::addColumn<std::optional<ZaveloFold>>("fold");
        QTest::addColumn<bool>("transport");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<std::optional<double>>("width");
        QTest::newRow("no candidates") << std::optional<ZaveloFold>() << false << 0.0 << std::optional<double>();
        // The controls reach 178 points past the middle at 500, and 8 more are kept free: 1000 -
        // 10 - 686 = 304.
        QTest::newRow("beside the transport controls")
            << std::optional<ZaveloFold>() << true << 0.0 << std::optional(1000 - 10 - (178 + 500 + 8.0));
        // The region behind the hinge is 1000 - 716 = 284 points wide and leaves 258 after 16 and
        // 10 come off. That is less than the 304 beside the controls, so it wins.
        QTest::newRow("the smaller of both")
            << std::optional(sideBySide(700, 16)) << true << 0.0 << std::optional(284 - 16 - 10.0);
        // 84 - 16 - 10 = 58 would be left behind this hinge; the minimum raises it to 200.
        QTest::newRow("never below the minimum")
            << std::optional(sideBySide(900, 16)) << false << 200.0 << std::optional(200.0);
    }

    void overlayTextWidth()
    {
        QFETCH(std::optional<ZaveloFold>, fold);
        QFETCH(bool, transport);
        QFETCH(double, minimum);
        QFETCH(std::optional<double>, width);
        const ZaveloTheme theme = ZaveloTheme::desktop();
        QCOMPARE(ZaveloLayout(1000, 800, fold, theme).overlayTextWidth(theme, transport, 10, minimum), width);
    }

    // With the first two flags on, either of the last two is enough to stop the scrolling. The
    // duration is the distance over the speed, 100 / 40 = 2.5, and a negative distance gives 0
    // rather than a negative time.
    void marquee()
    {
        QVERIFY(marqueeScrolls(true, true, false, false));
        QVERIFY(!marqueeScrolls(true, true, true, false));
        QVERIFY(!marqueeScrolls(true, true, false, true));
        QCOMPARE(marqueeDuration(ZaveloTheme::desktop(), 100), (MarqueeTiming{2.5, 40}));
        QCOMPARE(marqueeDuration(ZaveloTheme::desktop(), -5), (MarqueeTiming{0, 40}));
    }

    void signInMetrics()
    {
        const SignInMetrics desktop(ZaveloTheme::desktop());
        QCOMPARE(desktop.columnWidth, 480.0);
        QCOMPARE(desktop.topShare, 1.0 / 3.0);
        // QCOMPARE allows doubles a relative difference, which serves the third above but leaves
        // no room at 0: this value must be exactly zero.
        QCOMPARE(desktop.qrSize, 0.0);
        const SignInMetrics tv(ZaveloTheme::television());
        QCOMPARE(tv.columnTop, 200.0);
        QCOMPARE(tv.helpColumnWidth, 960.0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LayoutTest)

} // namespace tst_layout

#include "tst_layout.moc"
