/*
 * Gives QML the free layout functions of the same names; the full qualification keeps each call
 * from recursing.
 */
#include "ui/containers/RegionQueries.h"

#include "ui/region/RegionLayout.h"

namespace zavelo::ui
{

bool RegionQueries::isSideBySide(const ZaveloLayout &layout)
{
    return zavelo::ui::isSideBySide(layout);
}

double RegionQueries::stackedTopLength(const ZaveloLayout &layout)
{
    return zavelo::ui::stackedTopLength(layout).value_or(-1);
}

} // namespace zavelo::ui
