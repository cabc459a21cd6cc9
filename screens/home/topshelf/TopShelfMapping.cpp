/*
 * Translates a library item into the row's own entry type. The kind is settled first, because the
 * title and the series and season fields depend on it.
 */
#include "screens/home/topshelf/TopShelfMapping.h"

#include "screens/texts/ItemTexts.h"
#include "screens/texts/PlaybackTexts.h"

namespace zavelo::TopShelfMapping
{

TopShelfEntry entry(const Item &item, const std::optional<QString> &picture)
{
    TopShelfEntry entry;
    entry.itemID = item.id;
    entry.picture = picture;
    switch (item.kind) {
    case ItemKind::episode:
        entry.kind = TopShelfEntry::Kind::episode;
        break;
    case ItemKind::video:
        entry.kind = TopShelfEntry::Kind::video;
        break;
    default:
        entry.kind = TopShelfEntry::Kind::movie;
        break;
    }
    if (entry.kind == TopShelfEntry::Kind::episode) {
        entry.seriesID = item.seriesID;
        entry.seasonNumber = item.seasonNumber;
        // An episode without a show name falls back to its own name; the code is appended only
        // when there is one.
        entry.title = item.seriesName.value_or(item.name);
        if (const auto code = episodeCode(item))
            entry.title += QStringLiteral(" · ") + *code;
    } else {
        entry.title = item.name;
    }
    if (!item.userData.played) {
        const auto fraction = playedFraction(item.userData.position, item.runtime);
        // A fraction of 1 or more leaves progress empty, as does an item marked played.
        if (fraction && *fraction < 1)
            entry.progress = fraction;
    }
    return entry;
}

} // namespace zavelo::TopShelfMapping
