/*
 * Splits a window at its hinge into per-region layouts. Each region layout is built without a
 * fold, so content inside it lays itself out as in an undivided window.
 */
#include "ui/layout/FoldPaneGeometry.h"

namespace zavelo::ui
{

std::optional<FoldPanesGeometry> foldPanes(const ZaveloLayout &layout, const ZaveloTheme &theme)
{
    const auto regions = layout.foldRegions();
    const auto frames = layout.foldRegionFrames();
    // Past this test `layout.fold` is dereferenced unchecked, which relies on `foldRegions` being
    // empty whenever there is no fold.
    if (!regions || !frames)
        return std::nullopt;
    const ZaveloFold::Arrangement arrangement = layout.fold->arrangement;
    const auto pane = [&](QSizeF size, bool touchesTop) {
        return FoldPane{size, ZaveloLayout(size.width(), size.height(), std::nullopt, theme), arrangement, touchesTop};
    };
    // The second pane reaches the window's top edge only beside the first; when stacked it lies
    // below the hinge.
    return FoldPanesGeometry{pane(regions->first, true),
                             pane(regions->second, arrangement == ZaveloFold::Arrangement::sideBySide),
                             frames->second.topLeft()};
}

std::optional<LeadingRegionGeometry> leadingRegion(const ZaveloLayout &layout, const ZaveloTheme &theme)
{
    const auto width = layout.leadingRegionWidth(theme);
    if (!width)
        return std::nullopt;
    return LeadingRegionGeometry{*width, ZaveloLayout(layout.fold->start, layout.height, std::nullopt, theme)};
}

ZaveloLayout foldRegionLayout(const ZaveloLayout &layout, const ZaveloTheme &theme)
{
    return layout.narrowRegionLayout(theme).value_or(layout);
}

} // namespace zavelo::ui
