/*
 * Picks the backdrop's item: a title as it is, or a channel's programme at the moment; a hero
 * without a title must hold a channel.
 */
#include "screens/home/views/HomeBackdrop.h"

#include "screens/livetv/LiveTVCopy.h"

namespace zavelo::HomeBackdrop
{

std::optional<Item> item(const std::optional<HomePages::Hero> &hero, Instant moment)
{
    if (!hero)
        return std::nullopt;
    if (const Item *title = hero->item())
        return *title;
    return LiveTVCopy::programmeItem(*hero->channel(), moment);
}

} // namespace zavelo::HomeBackdrop
