/*
 * Reads the fold of a layout without keeping any state.
 */
#include "ui/region/RegionLayout.h"

#include "ui/region/RegionLength.h"

#include <algorithm>

namespace zavelo::ui
{

bool isSideBySide(const ZaveloLayout &layout)
{
    return layout.fold && layout.fold->arrangement == ZaveloFold::Arrangement::sideBySide;
}

std::optional<double> stackedTopLength(const ZaveloLayout &layout)
{
    // Written as `!(x > 0)` so that a NaN width or height also counts as not measured.
    if (!layout.isStackedFold() || !(layout.width > 0) || !(layout.height > 0))
        return std::nullopt;
    return std::max(finiteLength(layout.fold->start), 0.0);
}

} // namespace zavelo::ui
