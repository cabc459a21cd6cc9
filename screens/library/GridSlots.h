#pragma once

#include "core/Item.h"

#include <memory>
#include <set>
#include <vector>

namespace zavelo
{

/// One position of a grid's list: empty until its page is read. An empty slot costs one shared pointer, so a list
/// of the largest total the client accepts costs megabytes, not the size of a million items.
using Slot = std::shared_ptr<const Item>;
using Slots = std::vector<Slot>;

namespace GridSlots
{

/// Equal when both are empty or both hold equal items.
bool sameSlot(const Slot &a, const Slot &b);

/// A page's items in their places. With `replace` the list starts over at the page's total; otherwise a list of
/// another length is resized to the total, keeping the slots that still fit. Items past the end are dropped.
Slots withPage(Slots slots, const QList<Item> &items, qint64 startIndex, qint64 totalCount, bool replace);

bool holdsFolders(const Slots &slots);

/// The starts of the pages that hold at least one item.
std::set<qint64> loadedPages(const Slots &slots);

/// Every slot of the page (as far as the list reaches) holds an item.
bool pageFilled(const Slots &slots, qint64 pageStart);

} // namespace GridSlots

} // namespace zavelo
