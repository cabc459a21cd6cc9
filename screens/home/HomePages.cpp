/*
 * Derives what Home shows from plain values: the phase, the page order and the featured title or
 * channel. The functions keep no state, so the same inputs give the same answer. `pages` places
 * the band with `insertionIndex`, `hero` reads the finished pages, and `shelvesWithoutHero`
 * removes the card that `heroItem` picks.
 */
#include "screens/home/HomePages.h"

#include "screens/home/ShelfIDs.h"

namespace zavelo::HomePages
{

Phase phase(const PhaseInputs &inputs)
{
    if (inputs.loaded && !inputs.unreachable && !inputs.hasLibraries)
        return Phase::noLibraries;
    if (inputs.hasShelves || inputs.hasChannels)
        return Phase::shelves;
    // Tested before `loaded`, so a failed first load reads as unreachable and not as loading.
    if (inputs.unreachable)
        return Phase::unreachable;
    if (!inputs.loaded)
        return Phase::loading;
    return inputs.hasLibraries ? Phase::empty : Phase::noLibraries;
}

QHash<QString, qsizetype> shelfRank(const QList<QString> &shelfOrder)
{
    QHash<QString, qsizetype> rank;
    for (qsizetype i = 0; i < shelfOrder.size(); ++i)
        rank.insert(shelfOrder.at(i), i);
    return rank;
}

qsizetype insertionIndex(const QList<QString> &ids, const QHash<QString, qsizetype> &rank, const QString &id)
{
    const auto own = rank.constFind(id);
    if (own == rank.constEnd())
        return ids.size();
    // With ids resume, latest-a and ranks resume 0, band 1, latest-a 2, the scan passes 0, stops
    // at 2 and returns 1.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const auto other = rank.constFind(ids.at(i));
        if (other == rank.constEnd() || *other > *own)
            return i;
    }
    return ids.size();
}

QList<HomePage>
pages(const QList<HomeShelf> &shelves, const QList<Channel> &channels, const QHash<QString, qsizetype> &rank)
{
    QList<HomePage> result;
    QList<QString> ids;
    for (const auto &shelf : shelves) {
        result.append(HomePage{shelf});
        ids.append(shelf.id);
    }
    // `ids` matches `result` index for index until this insertion, so the position found in one is
    // valid in the other.
    if (!channels.isEmpty())
        result.insert(insertionIndex(ids, rank, whatsOnPageID), HomePage{channels});
    return result;
}

std::optional<Item> heroItem(const QList<HomeShelf> &shelves)
{
    for (const auto &shelf : shelves) {
        if (shelf.id == resumeID)
            return shelf.items.isEmpty() ? std::nullopt : std::optional(shelf.items.first());
    }
    return std::nullopt;
}

std::optional<Hero> hero(const std::optional<QString> &focusedChannelID,
                         const QList<Channel> &channels,
                         const std::optional<Item> &focusedItem,
                         const QList<HomePage> &pages)
{
    // A focused channel that has left the band matches nothing here, and the choice falls through
    // to the focused title.
    if (focusedChannelID) {
        for (const auto &channel : channels) {
            if (channel.id == *focusedChannelID)
                return Hero{channel};
        }
    }
    if (focusedItem)
        return Hero{*focusedItem};
    if (pages.isEmpty())
        return std::nullopt;
    // An empty first shelf gives no hero; later pages are not tried.
    if (const auto *shelf = pages.first().shelf())
        return shelf->items.isEmpty() ? std::nullopt : std::optional(Hero{shelf->items.first()});
    const auto *band = pages.first().channels();
    return band->isEmpty() ? std::nullopt : std::optional(Hero{band->first()});
}

QList<HomeShelf> shelvesWithoutHero(const QList<HomeShelf> &shelves)
{
    const auto hero = heroItem(shelves);
    if (!hero)
        return shelves;
    QList<HomeShelf> result;
    for (const auto &shelf : shelves) {
        if (shelf.id != resumeID) {
            result.append(shelf);
            continue;
        }
        HomeShelf rest = shelf;
        // Removes each card with the hero's id, so a duplicate goes too. A resume shelf holding
        // just the hero ends up empty and is left out.
        rest.items.removeIf([&hero](const Item &item) {
            return item.id == hero->id;
        });
        if (!rest.items.isEmpty())
            result.append(rest);
    }
    return result;
}

} // namespace zavelo::HomePages
