/*
 * Decides which pages a grid refresh reads and how the answers become slots. shownPages() picks
 * the pages, pageRuns() joins neighbours into runs, cutPages() splits a run's answer back into
 * pages, and refreshedSlots() lays those into a list of the new length. Sets of pages hold the
 * index of each page's first slot.
 */
#include "screens/library/RefreshRules.h"

#include "screens/library/PageMath.h"

#include <algorithm>

namespace zavelo::RefreshRules
{

// An empty list is consistent: the lambda is then not called, so front() is not reached.
bool consistent(const QList<Page<Item>> &pages)
{
    return std::all_of(pages.begin(), pages.end(), [&pages](const Page<Item> &page) {
        return page.totalCount == pages.front().totalCount;
    });
}

std::set<qint64> missingPages(const std::set<qint64> &loadedNow, const std::set<qint64> &read)
{
    std::set<qint64> missing;
    std::set_difference(loadedNow.begin(),
                        loadedNow.end(),
                        read.begin(),
                        read.end(),
                        std::inserter(missing, missing.end()));
    return missing;
}

std::set<qint64> shownPages(const std::set<qint64> &shownSlots, std::optional<std::pair<qint64, qint64>> viewport)
{
    std::set<qint64> pages;
    for (const qint64 index : shownSlots) {
        if (!viewport || (index >= viewport->first && index <= viewport->second))
            pages.insert(PageMath::pageStart(index));
    }
    // A viewport the view told before its cells came holds none of them yet: the cells it made stand for it.
    if (pages.empty() && viewport)
        return shownPages(shownSlots, std::nullopt);
    if (pages.empty())
        return {0};
    return pages;
}

std::vector<std::pair<qint64, qint64>> pageRuns(const std::set<qint64> &pages)
{
    std::vector<std::pair<qint64, qint64>> runs;
    for (const qint64 start : pages) {
        // With a page size of 50, the starts 0, 50 and 150 give the runs (0, 2) and (150, 1): 0 +
        // 1 * 50 meets 50, but 0 + 2 * 50 falls short of 150. The set is in ascending order, so
        // comparing with the last run is enough.
        if (!runs.empty() && runs.back().first + runs.back().second * PageMath::pageSize == start)
            ++runs.back().second;
        else
            runs.emplace_back(start, 1);
    }
    return runs;
}

QList<Page<Item>> cutPages(const Page<Item> &run, qint64 pageCount)
{
    QList<Page<Item>> pages;
    for (qint64 n = 0; n < pageCount; ++n) {
        const qint64 offset = n * PageMath::pageSize;
        pages.append({run.items.mid(offset, PageMath::pageSize), run.startIndex + offset, run.totalCount});
    }
    return pages;
}

std::set<qint64> carriedPages(const std::set<qint64> &missing, qint64 slotCount, qint64 total)
{
    return slotCount == total ? missing : std::set<qint64>{};
}

Slots refreshedSlots(const QList<Page<Item>> &pages, qint64 total, const std::set<qint64> &carried, const Slots &old)
{
    // A negative total is raised to 0, since the cast to size_t would turn it into a huge size.
    // Slots that nothing fills below stay null.
    Slots slots(size_t(std::max<qint64>(0, total)));
    for (const auto &page : pages) {
        for (qsizetype k = 0; k < page.items.size(); ++k) {
            const qint64 index = page.startIndex + k;
            if (index >= 0 && index < qint64(slots.size()))
                slots[size_t(index)] = std::make_shared<const Item>(page.items[k]);
        }
    }
    for (const qint64 start : carried) {
        // The old list may end inside a page, so the copy stops at its end.
        const qint64 end = std::min<qint64>(start + PageMath::pageSize, qint64(old.size()));
        for (qint64 index = start; index < end && index < qint64(slots.size()); ++index)
            slots[size_t(index)] = old[size_t(index)];
    }
    return slots;
}

} // namespace zavelo::RefreshRules
