#pragma once

#include "core/Item.h"
#include "screens/home/topshelf/TopShelfSnapshot.h"

namespace zavelo
{

namespace TopShelfMapping
{

/// The row for `item`, showing the picture named `picture`: an episode titled by its show and episode code, any
/// kind that is not an episode or a video as a movie, and progress only while it is partly watched.
TopShelfEntry entry(const Item &item, const std::optional<QString> &picture);

} // namespace TopShelfMapping

} // namespace zavelo
