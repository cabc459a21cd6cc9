/*
 * Sorts seasons by number, moves specials to the end for display and picks a default season,
 * leaving the caller's list unchanged.
 */
#include "screens/detail/SeasonOrder.h"

#include <algorithm>

namespace zavelo
{

QList<Item> seasonsByNumber(QList<Item> seasons)
{
    std::stable_sort(seasons.begin(), seasons.end(), [](const Item &a, const Item &b) {
        return a.seasonNumber.value_or(0) < b.seasonNumber.value_or(0);
    });
    return seasons;
}

QList<Item> seasonsInDisplayOrder(const QList<Item> &seasons)
{
    QList<Item> ordered;
    QList<Item> specials;
    // A missing number does not equal 0 here, so such a season stays among the ordinary ones,
    // although seasonsByNumber sorts it as 0.
    for (const auto &season : seasons)
        (season.seasonNumber == 0 ? specials : ordered).append(season);
    ordered.append(specials);
    return ordered;
}

std::optional<Item> defaultSeason(const QList<Item> &seasons)
{
    for (const auto &season : seasons) {
        if (season.seasonNumber.value_or(0) > 0)
            return season;
    }
    if (seasons.isEmpty())
        return std::nullopt;
    return seasons.first();
}

} // namespace zavelo
