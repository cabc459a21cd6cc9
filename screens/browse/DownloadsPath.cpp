#include "screens/browse/DownloadsPath.h"

#include <algorithm>

namespace zavelo
{

namespace
{

bool leadsToRecords(const Route &route, const QList<DownloadRecord> &records)
{
    const auto holds = [&records](auto matches) {
        return std::any_of(records.begin(), records.end(), [&matches](const DownloadRecord &record) {
            return record.item.kind == ItemKind::episode && record.item.seriesID && matches(record.item);
        });
    };
    switch (route.kind) {
    case Route::Kind::downloadedShow:
        return holds([&route](const Item &episode) {
            return *episode.seriesID == route.id;
        });
    case Route::Kind::downloadedSeason:
        return holds([&route](const Item &episode) {
            return *episode.seriesID == route.id && episode.seasonNumber == route.season;
        });
    default:
        return true;
    }
}

} // namespace

RouteStack prunedDownloadsPath(const RouteStack &stack, const QList<DownloadRecord> &records)
{
    for (qsizetype i = 0; i < stack.size(); ++i) {
        if (!leadsToRecords(stack.at(i), records))
            return stack.first(i);
    }
    return stack;
}

} // namespace zavelo
