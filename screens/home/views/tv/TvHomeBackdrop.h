#pragma once

#include "core/Instant.h"
#include "core/Item.h"
#include "screens/home/HomePages.h"

#include <optional>

namespace zavelo::TvHomeBackdrop
{

/// What the television Home shows behind everything: the hero title itself, or for a channel the programme on
/// air at the band's moment while it has a picture; nothing without a hero.
std::optional<Item> item(const std::optional<HomePages::Hero> &hero, Instant moment);

} // namespace zavelo::TvHomeBackdrop
