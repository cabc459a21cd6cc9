/*
 * Fills the two rows in order, because the second depends on the first. The continue row is built
 * from the resume and up-next lists, and its item and series ids then seed the sets that filter
 * the recent cards. Those cards are first reduced to playable items and sorted, then taken until
 * the row is full. No state is kept between calls, so the result depends on the arguments alone.
 */
#include "screens/home/topshelf/TopShelfRow.h"

#include <QSet>
#include <algorithm>

namespace zavelo::TopShelfRow
{

namespace
{

bool isPlayable(const Item &item)
{
    return item.kind == ItemKind::movie || item.kind == ItemKind::video || item.kind == ItemKind::episode;
}

/// The item a recent card offers to the row: a film itself, or a show's newest episode dressed in the show's
/// pictures so that the row looks like the card.
std::optional<Item> candidate(const TopShelfRecent &recent)
{
    const Item &card = recent.card;
    if (card.kind == ItemKind::movie || card.kind == ItemKind::video)
        return card;
    // A show card without an episode gives nothing, as a show itself is not playable.
    if (card.kind != ItemKind::show || !recent.part || recent.part->kind != ItemKind::episode)
        return std::nullopt;
    Item episode = *recent.part;
    episode.artwork = card.artwork;
    // Only gaps are filled. row() compares series ids, so an episode left without one would slip
    // past its one-per-series filter.
    if (!episode.seriesID)
        episode.seriesID = card.id;
    if (!episode.seriesName)
        episode.seriesName = card.name;
    return episode;
}

/// Newest first; undated after dated; ties by the smaller id.
bool isNewer(const Item &a, const Item &b)
{
    if (a.addedDate.has_value() != b.addedDate.has_value())
        return a.addedDate.has_value();
    if (a.addedDate && a.addedDate->sinceReferenceDate != b.addedDate->sinceReferenceDate)
        return a.addedDate->sinceReferenceDate > b.addedDate->sinceReferenceDate;
    // Equal ids give false both ways, which keeps this the strict ordering std::stable_sort
    // requires.
    return a.id < b.id;
}

} // namespace

QList<Item> Content::items() const
{
    return continueItems + recentItems;
}

QList<Item> items(const QList<Item> &resume, const std::optional<QList<Item>> &nextUp)
{
    QList<Item> result;
    QSet<QString> seen;
    // An id in both lists keeps its resume place, and up-next only fills what is left: 18 accepted
    // resume items leave room for 2.
    for (const auto *list : {&resume, nextUp ? &*nextUp : nullptr}) {
        if (!list)
            continue;
        for (const auto &item : *list) {
            if (result.size() == continueLimit)
                return result;
            if (!isPlayable(item) || seen.contains(item.id))
                continue;
            seen.insert(item.id);
            result.append(item);
        }
    }
    return result;
}

Content row(const QList<Item> &resume, const std::optional<QList<Item>> &nextUp, const QList<TopShelfRecent> &recent)
{
    Content content;
    content.continueItems = items(resume, nextUp);
    // Continue items may share a series with each other, since items() compares item ids only. The
    // series rule applies to the recent cards alone.
    QSet<QString> seenItems;
    QSet<QString> seenSeries;
    for (const auto &item : std::as_const(content.continueItems)) {
        seenItems.insert(item.id);
        if (item.seriesID)
            seenSeries.insert(*item.seriesID);
    }
    QList<Item> candidates;
    for (const auto &card : recent)
        if (auto item = candidate(card))
            candidates.append(std::move(*item));
    // Sorting comes before both the filter and the limit. Of two episodes of one series dated 10
    // and 20, the one dated 20 is met first and kept, and the other is then skipped without using
    // up a place.
    std::stable_sort(candidates.begin(), candidates.end(), isNewer);
    for (const auto &item : std::as_const(candidates)) {
        if (content.recentItems.size() == recentLimit)
            break;
        if (seenItems.contains(item.id) || (item.seriesID && seenSeries.contains(*item.seriesID)))
            continue;
        content.recentItems.append(item);
        seenItems.insert(item.id);
        if (item.seriesID)
            seenSeries.insert(*item.seriesID);
    }
    return content;
}

} // namespace zavelo::TopShelfRow
