#include "screens/player/SkipLayerArrangement.h"

namespace zavelo
{

SkipLayerArrangement
SkipLayerArrangement::of(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, bool accessible, bool foldable)
{
    const bool compact = layout.height > 0 && layout.height < theme.inlineTitleMaxHeight;
    return SkipLayerArrangement{layout.playerActionInsetFor(theme, accessible, foldable),
                                layout.playerActionTrailingInsetFor(theme, compact, foldable),
                                compact,
                                foldable && compact};
}

} // namespace zavelo
