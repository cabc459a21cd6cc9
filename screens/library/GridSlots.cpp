/*
 * Works on a grid's sparse list, in which a null slot marks a position not read yet. withPage()
 * places items, and the other functions examine slots or derive from them which pages are loaded,
 * so no separate record of pages is kept here.
 */
#include "screens/library/GridSlots.h"

#include "screens/library/PageMath.h"

#include <algorithm>

namespace zavelo::GridSlots
{

bool sameSlot(const Slot &a, const Slot &b)
{
    // Covers two empty slots and two pointers to the same item, without comparing item contents.
    if (a == b)
        return true;
    return a && b && *a == *b;
}

Slots withPage(Slots slots, const QList<Item> &items, qint64 startIndex, qint64 totalCount, bool replace)
{
    const auto total = size_t(std::max<qint64>(0, totalCount));
    if (replace) {
        slots.assign(total, nullptr);
    } else if (slots.size() != total) {
        slots.resize(total);
    }
    for (qsizetype k = 0; k < items.size(); ++k) {
        // Three items from index 4 with a total of 5 fill only slot 4; the other two are dropped.
        const qint64 index = startIndex + k;
        if (index >= 0 && index < qint64(slots.size()))
            slots[size_t(index)] = std::make_shared<const Item>(items[k]);
    }
    return slots;
}

bool holdsFolders(const Slots &slots)
{
    return std::any_of(slots.begin(), slots.end(), [](const Slot &slot) {
        return slot && slot->kind == ItemKind::folder;
    });
}

std::set<qint64> loadedPages(const Slots &slots)
{
    std::set<qint64> pages;
    for (size_t index = 0; index < slots.size(); ++index) {
        if (slots[index])
            pages.insert(PageMath::pageStart(qint64(index)));
    }
    return pages;
}

bool pageFilled(const Slots &slots, qint64 pageStart)
{
    // The last page may be shorter than pageSize. A page that starts at or past the end has no
    // slots to check and counts as filled; pageStart must not be negative.
    const auto end = std::min<qint64>(pageStart + PageMath::pageSize, qint64(slots.size()));
    for (qint64 index = pageStart; index < end; ++index) {
        if (!slots[size_t(index)])
            return false;
    }
    return true;
}

} // namespace zavelo::GridSlots
