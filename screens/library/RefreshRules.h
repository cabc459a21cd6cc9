#pragma once

#include "core/Library.h"
#include "screens/library/GridSlots.h"

#include <QList>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zavelo::RefreshRules
{

/// Every page read reports the total of the first one read.
bool consistent(const QList<Page<Item>> &pages);

/// Pages that hold items now but were read in no pass: pages away from the cells on screen, and pages that came in
/// while the refresh ran.
std::set<qint64> missingPages(const std::set<qint64> &loadedNow, const std::set<qint64> &read);

/// The pages a refresh reads besides those loading or asked for: the pages of the cells on screen within the
/// view's viewport when the view tells it, or the first page when no cell is, the one a grid opens on. Reading every
/// page held would cost a long scroll's worth of requests before the shown cells change; the view also makes rows
/// ahead of scrolling and keeps its current cell, whose pages can be read after.
std::set<qint64> shownPages(const std::set<qint64> &shownSlots, std::optional<std::pair<qint64, qint64>> viewport);

/// The pages to read as runs of pages that follow each other, each as its first page's start and its number of
/// pages. One request reads a run: a server that answers one request at a time would make the cells of a viewport
/// across a page's edge wait for two answers, one after the other.
std::vector<std::pair<qint64, qint64>> pageRuns(const std::set<qint64> &pages);

/// The read of a run of `pageCount` pages cut into its pages, each with the items that came for its places: a page
/// past the items the server sent comes back short or empty, as it would have read on its own.
QList<Page<Item>> cutPages(const Page<Item> &run, qint64 pageCount);

/// The missing pages kept in place, to be read again when their cells come on screen: all of them when the list
/// kept its length, none when it changed, as their items no longer sit where they were.
std::set<qint64> carriedPages(const std::set<qint64> &missing, qint64 slotCount, qint64 total);

/// The refreshed list: the pages read in their places, and the slots of the carried pages kept.
Slots refreshedSlots(const QList<Page<Item>> &pages, qint64 total, const std::set<qint64> &carried, const Slots &old);

} // namespace zavelo::RefreshRules
