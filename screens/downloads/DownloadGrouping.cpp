#include "screens/downloads/DownloadGrouping.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace zavelo
{

namespace
{

/// Numbered seasons first in ascending order, then the specials (season 0), then episodes without a season.
qint64 seasonKey(const std::optional<qint64> &number)
{
    if (!number)
        return std::numeric_limits<qint64>::max();
    if (*number == 0)
        return std::numeric_limits<qint64>::max() - 1;
    return *number;
}

/// Season, episode number (absent counts as 0), then name in plain string order.
auto episodeOrderKey(const Item &item)
{
    return std::make_tuple(seasonKey(item.seasonNumber), item.episodeNumber.value_or(0), item.name);
}

bool isEpisodeOf(const DownloadRecord &record, const QString &seriesID)
{
    return record.item.kind == ItemKind::episode && record.item.seriesID == seriesID;
}

} // namespace

std::optional<DownloadRecord> DownloadGrouping::nextDownloadedEpisode(const Item &episode,
                                                                      const QList<DownloadRecord> &records)
{
    if (episode.kind != ItemKind::episode || !episode.seriesID)
        return std::nullopt;
    QList<DownloadRecord> candidates;
    for (const DownloadRecord &record : records) {
        if (isEpisodeOf(record, *episode.seriesID) && record.state.kind == DownloadState::Kind::downloaded)
            candidates.append(record);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const DownloadRecord &a, const DownloadRecord &b) {
        return episodeOrderKey(a.item) < episodeOrderKey(b.item);
    });

    const auto same = std::find_if(candidates.cbegin(), candidates.cend(), [&](const DownloadRecord &record) {
        return record.item.id == episode.id;
    });
    if (same != candidates.cend()) {
        const auto next = std::next(same);
        if (next == candidates.cend())
            return std::nullopt;
        return *next;
    }

    // The episode itself is not downloaded: the first one after it by numbers, then name.
    const auto key = episodeOrderKey(episode);
    const auto later = std::find_if(candidates.cbegin(), candidates.cend(), [&](const DownloadRecord &record) {
        return key < episodeOrderKey(record.item);
    });
    if (later == candidates.cend())
        return std::nullopt;
    return *later;
}

} // namespace zavelo
