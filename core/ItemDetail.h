#pragma once

#include "core/Item.h"
#include "core/MediaSource.h"
#include "core/Person.h"

namespace zavelo
{

/// An item with its playable versions and its cast and crew: the answer of the detail request.
struct ItemDetail {
    Item item;
    QList<MediaSource> sources;
    /// One entry per person, merged and ordered.
    QList<Person> people;

    friend bool operator==(const ItemDetail &, const ItemDetail &) = default;
};

} // namespace zavelo
