/*
 * Picks what fills the backdrop: a title hero is used as it is, and only a channel hero reads
 * moment.
 */
#include "screens/home/views/tv/TvHomeBackdrop.h"

#include "screens/livetv/LiveTVCopy.h"

namespace zavelo::TvHomeBackdrop
{

std::optional<Item> item(const std::optional<HomePages::Hero> &hero, Instant moment)
{
    if (!hero)
        return std::nullopt;
    if (const Item *title = hero->item())
        return *title;
    return LiveTVCopy::programmeItem(*hero->channel(), moment);
}

} // namespace zavelo::TvHomeBackdrop
