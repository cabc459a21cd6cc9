/*
 * Works out where the skip and tracks controls sit from the layout, theme and hinge, and then how
 * the skip title and button fit there. of() settles the insets and flags first; skipWidth()
 * combines them with a layout passed in again, so both calls need the same layout and theme.
 */
#include "screens/player/SkipLayerArrangement.h"

#include <algorithm>

namespace zavelo
{

SkipLayerArrangement
SkipLayerArrangement::of(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, bool accessible, bool foldable)
{
    // A height of 0 does not count as short.
    const bool compact = layout.height > 0 && layout.height < theme.inlineTitleMaxHeight;
    return SkipLayerArrangement{layout.playerActionInsetFor(theme, accessible, foldable),
                                layout.playerActionTrailingInsetFor(theme, compact, foldable),
                                compact,
                                foldable && compact};
}

int SkipLayerArrangement::titleLines() const
{
    return stacked ? 2 : 1;
}

double SkipLayerArrangement::titleMinScale() const
{
    return stacked ? 1.0 : 0.8;
}

double SkipLayerArrangement::skipWidth(const ui::ZaveloLayout &layout,
                                       const ui::ZaveloTheme &theme,
                                       double tracksWidth,
                                       double gap) const
{
    const double tracksRoom = tracksWidth > 0 ? tracksWidth + theme.lineGap : 0;
    const auto controlsWidth = layout.overlayTextWidth(theme, compactHeight, trailingInset, tracksRoom);
    if (!controlsWidth)
        return ui::unbounded;
    // Only a row shares its width: with 300 for the controls, tracks of 80 and a gap of 8, the
    // skip button gets 212, while stacked it gets 300.
    const double beside = stacked || tracksWidth <= 0 ? 0 : tracksWidth + gap;
    // A capsule never gets narrower than it is tall.
    return std::max(*controlsWidth - beside, theme.minTouchTarget);
}

} // namespace zavelo
