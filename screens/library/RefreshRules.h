#pragma once

#include "core/Library.h"
#include "screens/library/GridSlots.h"

#include <QList>
#include <set>

namespace zavelo::RefreshRules
{

/// Every page read reports the total of the first one read.
bool consistent(const QList<Page<Item>> &pages);

/// Pages that hold items now but were read in no pass: they came in while the refresh ran.
std::set<qint64> missingPages(const std::set<qint64> &loadedNow, const std::set<qint64> &read);

/// A pass is applied when its totals agree and no page came in meanwhile, unless the list kept its length (then the
/// pages that came in are carried over).
bool applies(bool consistent, bool anyMissing, qint64 slotCount, qint64 total);

/// The refreshed list: the pages read in their places, and the slots of the missing pages carried over.
Slots refreshedSlots(const QList<Page<Item>> &pages, qint64 total, const std::set<qint64> &missing, const Slots &old);

} // namespace zavelo::RefreshRules
