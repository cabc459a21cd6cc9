/*
 * Maps a slot index to its page's start and to a neighbouring page.
 */
#include "screens/library/PageMath.h"

namespace zavelo::PageMath
{

qint64 pageStart(qint64 index)
{
    return index - index % pageSize;
}

std::optional<qint64> neighbourPage(qint64 index)
{
    // Index 50 gives 60, 65 gives 0, 30 none.
    const qint64 start = pageStart(index);
    if (index >= start + pageSize - prefetchMargin)
        return start + pageSize;
    if (index < start + prefetchMargin && start > 0)
        return start - pageSize;
    return std::nullopt;
}

} // namespace zavelo::PageMath
