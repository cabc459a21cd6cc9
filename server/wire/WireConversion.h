#pragma once

// The server's records turned into the domain's. Each function is pure; an item or person the domain has no place
// for gives nothing, and the callers leave it out of their lists.

#include "core/Item.h"
#include "core/Library.h"
#include "core/MediaSource.h"
#include "core/Person.h"
#include "server/wire/Item.h"
#include "server/wire/View.h"

#include <optional>

namespace zavelo
{

/// Nothing for a server type the domain does not show (trailers, music, people, …).
std::optional<Item> makeItem(const Wire::Item &wire);

Library makeLibrary(const Wire::View &view);

MediaSource makeMediaSource(const Wire::MediaSource &wire);

/// Nothing without an id, a name or a type, and for any job other than acting, directing and writing.
std::optional<Person> makePerson(const Wire::Person &wire);

} // namespace zavelo
