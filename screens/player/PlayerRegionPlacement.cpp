/*
 * Combines the region's frame and layout into one value, and falls back to the default, with
 * inRegion false, unless both exist.
 */
#include "screens/player/PlayerRegionPlacement.h"

namespace zavelo
{

PlayerRegionPlacement
PlayerRegionPlacement::of(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, bool widePanel)
{
    const auto frame = layout.secondRegionOverlayFrame(theme, 0, 0);
    auto region = layout.secondRegionLayout(theme, 0, 0);
    if (!frame || !region)
        return {};
    if (widePanel)
        region->widthClass = ui::ZaveloLayout::WidthClass::wide;
    return PlayerRegionPlacement{true, *frame, *region};
}

} // namespace zavelo
