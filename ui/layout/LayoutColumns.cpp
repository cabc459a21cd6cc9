/*
 * Turns a window's width, class and fold into column counts, card widths and width bounds, taking
 * the sizes and limits from the theme. For a side-by-side fold, `foldedColumns` runs the ordinary
 * count rules on a fold-free layout of the narrower region and measures the gap across the hinge.
 * FoldedColumns then uses that result to place grid cells on both sides.
 */
#include "ui/layout/ZaveloLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zavelo::ui
{

namespace
{

// A count of columns from a quotient of widths: none for a negative one or not a number, and no more than an int
// holds for a huge or infinite width (a double past the int range does not convert).
int wholeColumns(double quotient)
{
    // Written as a negation so that NaN, for which every comparison is false, also ends here.
    if (!(quotient > 0))
        return 0;
    return quotient >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                : int(std::floor(quotient));
}

// Columns of at least `minWidth` with `gap` between them in the width left by the page margins.
int fittingColumns(const ZaveloLayout &layout, const ZaveloTheme &theme, double gap, double minWidth)
{
    // n columns have only n - 1 gaps, so one gap is added to the width before dividing. With 940
    // between the margins, a gap of 20 and a minimum of 300, 960 / 320 gives 3.
    return wholeColumns((gap + layout.width - 2 * theme.screenHorizontal) / (gap + minWidth));
}

} // namespace

int ZaveloLayout::rowColumns(const ZaveloTheme &theme) const
{
    int columns = 1;
    if (isDesktopWide(theme))
        columns = std::min(theme.rowMaxColumns,
                           std::max(fittingColumns(*this, theme, theme.rowColumnGap, theme.rowColumnMinWidth), 1));
    // A height of 0 counts as unknown and skips the landscape cap. The theme's caps must be at
    // least 1, as `rowColumnWidth` divides by this count.
    if (height > 0 && width > height)
        columns = std::min(columns, theme.listRowMaxColumns);
    return columns;
}

double ZaveloLayout::rowColumnWidth(const ZaveloTheme &theme) const
{
    const int columns = rowColumns(theme);
    const double available = width - 2 * theme.screenHorizontal - (columns - 1) * theme.rowColumnGap;
    // Rounding down keeps the columns within the available width: 1000 over 3 columns gives 333
    // each and leaves 1 over.
    return std::max(std::floor(available / columns), 0.0);
}

bool ZaveloLayout::usesWideRowThumbnails(const ZaveloTheme &theme) const
{
    return isDesktopWide(theme) && theme.wideRowThumbnailMinColumn <= rowColumnWidth(theme);
}

double ZaveloLayout::rowThumbnailWidth(const ZaveloTheme &theme) const
{
    if (!isDesktopWide(theme))
        return theme.thumbnailWidth;
    return usesWideRowThumbnails(theme) ? theme.wideRowThumbnailWidth : theme.wideThumbnailWidth;
}

double ZaveloLayout::rowThumbnailGap(const ZaveloTheme &theme) const
{
    return usesWideRowThumbnails(theme) ? theme.itemGap : theme.cardGap;
}

int ZaveloLayout::itemColumns(const ZaveloTheme &theme) const
{
    if (!isDesktopWide(theme))
        return 1;
    // Unlike `rowColumns`, this counts with the item gap and has no landscape cap.
    return std::min(theme.rowMaxColumns,
                    std::max(1, fittingColumns(*this, theme, theme.itemGap, theme.rowColumnMinWidth)));
}

int ZaveloLayout::posterColumns(const ZaveloTheme &theme, bool accessible) const
{
    if (!isDesktopWide(theme))
        return theme.gridColumns;
    // The count climbs by width: with 4 grid columns and a maximum of 6, it is 4 below the first
    // threshold, 5 below the second and 6 from there on.
    int columns = theme.widePosterMaxColumns;
    if (width < theme.widePosterFiveColumnWidth)
        columns = theme.gridColumns;
    else if (width < theme.widePosterSixColumnWidth)
        columns = std::min(theme.gridColumns + 1, theme.widePosterMaxColumns);
    return accessible ? std::max(theme.accessibilityMinColumns, columns - 1) : columns;
}

int ZaveloLayout::categoryColumns(const ZaveloTheme &theme, bool accessible) const
{
    if (!isDesktopWide(theme))
        return theme.categoryColumns;
    // Rounds to the nearest count instead of down, so tiles may end up narrower than
    // `wideLandscapeWidth`. With 1100 between the margins, a gap of 20 and tiles of 300, 1120 /
    // 320 = 3.5 becomes 4 columns of 260.
    const double fitting =
        std::round((theme.itemGap + width - 2 * theme.screenHorizontal) / (theme.itemGap + theme.wideLandscapeWidth));
    // The wide maximum is applied last, so it wins over the theme's base count if the two
    // conflict.
    const int columns = std::min(std::max(theme.categoryColumns, wholeColumns(fitting)), theme.wideCategoryMaxColumns);
    return accessible ? std::max(theme.accessibilityMinColumns, columns - 1) : columns;
}

double ZaveloLayout::posterCardWidth(const ZaveloTheme &theme) const
{
    // Desktop goes by the width class and ignores `homeShelf`; elsewhere only `homeShelf` matters.
    if (theme.platform == ZaveloPlatform::Desktop)
        return widthClass == WidthClass::wide ? theme.widePosterWidth : theme.posterWidth;
    return homeShelf ? theme.homePosterWidth : theme.posterWidth;
}

double ZaveloLayout::landscapeCardWidth(const ZaveloTheme &theme) const
{
    if (theme.platform == ZaveloPlatform::Desktop)
        return widthClass == WidthClass::wide ? theme.wideLandscapeWidth : theme.landscapeWidth;
    return homeShelf ? theme.homeLandscapeWidth : theme.landscapeWidth;
}

double ZaveloLayout::seasonPosterWidth(const ZaveloTheme &theme) const
{
    return isDesktopWide(theme) && width >= theme.wideSeasonMinWidth ? theme.widePosterWidth : theme.seasonPosterWidth;
}

SeasonCardMetrics ZaveloLayout::seasonCardMetrics(const ZaveloTheme &theme) const
{
    // Gutter and mat lie on both sides of the poster, hence the factor 2.
    const double padding = 2 * (theme.seasonGutter + theme.seasonMat);
    return {seasonPosterWidth(theme) + padding, padding, theme.seasonMat};
}

double ZaveloLayout::listMaxWidth(const ZaveloTheme &theme) const
{
    double bound = isDesktopWide(theme) ? theme.wideListWidth : unbounded;
    // The list must end one margin before the hinge; a hinge closer to the edge than that margin
    // gives 0, not a negative width.
    if (fold && fold->arrangement == ZaveloFold::Arrangement::sideBySide)
        bound = std::max(std::min(bound, fold->start - theme.screenHorizontal), 0.0);
    return bound;
}

SpareWidth ZaveloLayout::listSpareWidth(const ZaveloTheme &theme) const
{
    const double bound = listMaxWidth(theme);
    if (bound == unbounded)
        return {0, unbounded};
    // With a width of 1400 and a bound of 1000, 400 is spare; a window narrower than the bound has
    // none.
    return {std::max(width - bound, 0.0), bound};
}

double ZaveloLayout::readableMaxWidth(const ZaveloTheme &theme) const
{
    return isDesktopWide(theme) ? theme.wideReadableWidth : unbounded;
}

double ZaveloLayout::messagePanelWidth(const ZaveloTheme &theme) const
{
    return isDesktopWide(theme) ? theme.wideMessagePanelWidth : theme.messagePanelWidth;
}

std::optional<FoldedColumns>
ZaveloLayout::foldedColumns(const ZaveloTheme &theme,
                            double gap,
                            bool useItemGap,
                            const std::function<int(const ZaveloLayout &)> &columnRule) const
{
    if (theme.platform != ZaveloPlatform::Desktop || !fold || fold->arrangement != ZaveloFold::Arrangement::sideBySide
        || width <= 0)
        return std::nullopt;
    // With `useItemGap` set, the `gap` argument is ignored, which is why such callers pass 0.
    const double spacing = useItemGap ? theme.itemGap : gap;
    // The narrower side decides, so the same columns fit on both sides of the hinge.
    const double regionWidth = std::min(width - fold->end(), fold->start);
    const int columns = columnRule(ZaveloLayout(regionWidth, height, std::nullopt, theme));
    const double inner = regionWidth - 2 * theme.screenHorizontal;
    if (columns <= 0 || inner <= 0)
        return std::nullopt;
    const double columnWidth = std::floor((inner - (columns - 1) * spacing) / columns);
    if (columnWidth <= 0)
        return std::nullopt;
    // The middle gap spans the margin before the hinge, the hinge and the margin after it. For a
    // width of 1000, a fold from 480 to 520, margins of 20 and two columns 10 apart, each column
    // is 215 wide, the block 440 and the middle gap 520 - 440 = 80, which is 20 + 40 + 20.
    return FoldedColumns{columns, columnWidth, fold->end() - ((columns - 1) * spacing + columns * columnWidth)};
}

std::optional<FoldedColumns> ZaveloLayout::foldedPosterColumns(const ZaveloTheme &theme, bool accessible) const
{
    return foldedColumns(theme, 0, true, [&](const ZaveloLayout &region) {
        return region.posterColumns(theme, accessible);
    });
}

std::optional<FoldedColumns> ZaveloLayout::foldedCategoryColumns(const ZaveloTheme &theme, bool accessible) const
{
    return foldedColumns(theme, 0, true, [&](const ZaveloLayout &region) {
        return region.categoryColumns(theme, accessible);
    });
}

std::optional<FoldedColumns> ZaveloLayout::foldedItemColumns(const ZaveloTheme &theme) const
{
    return foldedColumns(theme, 0, true, [&](const ZaveloLayout &region) {
        return region.itemColumns(theme);
    });
}

std::optional<FoldedColumns> ZaveloLayout::foldedRowColumns(const ZaveloTheme &theme) const
{
    return foldedColumns(theme, theme.rowColumnGap, false, [&](const ZaveloLayout &region) {
        return region.rowColumns(theme);
    });
}

double FoldedColumns::columnX(int column, double spacing) const
{
    // Past the hinge, one ordinary gap is swapped for the middle one. With two columns of 215 per
    // side, a spacing of 10 and a middle gap of 80, column 2 begins at 450 + 70 = 520, counted
    // from the first column's left edge.
    return column * (width + spacing) + (column >= perRegion ? middleSpacing - spacing : 0);
}

double FoldedColumns::cellShift(int index, double cellWidth, double spacing) const
{
    // Also keeps the remainder below from dividing by zero.
    if (perRegion <= 0 || index < 0)
        return 0;
    // Cells run row by row across both regions, so with 2 columns per region index 6 is column 2
    // of the second row.
    const int column = index % (2 * perRegion);
    return columnX(column, spacing) - column * cellWidth;
}

QList<FoldedColumns::GridItem> FoldedColumns::gridItems(double spacing) const
{
    QList<GridItem> items;
    for (int i = 0; i < 2 * perRegion; ++i)
        items.append({width, i == perRegion - 1 ? middleSpacing : spacing});
    return items;
}

} // namespace zavelo::ui
