/*
 * Hands optional layout answers to QML as QVariants, where an invalid variant arrives as
 * undefined. The functions keep no state and leave the calculations to ZaveloLayout and
 * `leadingRegion`.
 */
#include "ui/layout/LayoutBindings.h"

#include "ui/layout/FoldPaneGeometry.h"

namespace zavelo::ui
{

QVariant LayoutBindings::leadingRegionWidth(const ZaveloLayout &layout, const ZaveloTheme &theme)
{
    const auto region = leadingRegion(layout, theme);
    return region ? QVariant(region->maxWidth) : QVariant();
}

QVariant LayoutBindings::leadingRegionLayout(const ZaveloLayout &layout, const ZaveloTheme &theme)
{
    const auto region = leadingRegion(layout, theme);
    return region ? QVariant::fromValue(region->layout) : QVariant();
}

// Asks the layout directly, because the free `foldRegionLayout` falls back to the given layout and
// QML could then not tell that there is no region.
QVariant LayoutBindings::foldRegionLayout(const ZaveloLayout &layout, const ZaveloTheme &theme)
{
    const auto region = layout.narrowRegionLayout(theme);
    return region ? QVariant::fromValue(*region) : QVariant();
}

namespace
{

QVariant valueOf(const std::optional<FoldedColumns> &columns)
{
    return columns ? QVariant::fromValue(*columns) : QVariant();
}

} // namespace

QVariant LayoutBindings::foldedPosterColumns(const ZaveloLayout &layout, const ZaveloTheme &theme, bool accessible)
{
    return valueOf(layout.foldedPosterColumns(theme, accessible));
}

QVariant LayoutBindings::foldedCategoryColumns(const ZaveloLayout &layout, const ZaveloTheme &theme, bool accessible)
{
    return valueOf(layout.foldedCategoryColumns(theme, accessible));
}

QVariant LayoutBindings::foldedRowColumns(const ZaveloLayout &layout, const ZaveloTheme &theme)
{
    return valueOf(layout.foldedRowColumns(theme));
}

// The parameter is a copy, so the caller's layout keeps its flag. Off desktop, `posterCardWidth`
// and `landscapeCardWidth` then pick the home widths.
ZaveloLayout LayoutBindings::homeShelfLayout(ZaveloLayout layout)
{
    layout.homeShelf = true;
    return layout;
}

} // namespace zavelo::ui
