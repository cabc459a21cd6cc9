/*
 * Forwards each QML request to the placement type that does the calculation, so the geometry rules
 * stay in those types and can be used from C++ without QML.
 */
#include "screens/player/PlayerPlacements.h"

namespace zavelo
{

PlayerRegionPlacement PlayerPlacements::messagePanel(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout)
{
    // The flag asks for the wide layout: a message panel in a narrow region after the hinge still
    // gets the wide width class, while the region's frame is unchanged.
    return PlayerRegionPlacement::of(layout, theme, true);
}

NextEpisodeCardPlacement PlayerPlacements::nextEpisodeCard(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout)
{
    return NextEpisodeCardPlacement::place(layout, theme);
}

SkipLayerArrangement PlayerPlacements::skipLayer(const ui::ZaveloTheme &theme,
                                                 const ui::ZaveloLayout &layout,
                                                 bool accessible,
                                                 bool foldable)
{
    return SkipLayerArrangement::of(layout, theme, accessible, foldable);
}

double PlayerPlacements::skipWidth(const SkipLayerArrangement &arrangement,
                                   const ui::ZaveloTheme &theme,
                                   const ui::ZaveloLayout &layout,
                                   double tracksWidth,
                                   double gap)
{
    return arrangement.skipWidth(layout, theme, tracksWidth, gap);
}

} // namespace zavelo
