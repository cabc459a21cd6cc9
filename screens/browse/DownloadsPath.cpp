#include "screens/browse/DownloadsPath.h"

#include "screens/downloads/DownloadGrouping.h"

namespace zavelo
{

namespace
{

bool leadsToRecords(const Route &route, const QList<DownloadRecord> &records)
{
    switch (route.kind) {
    case Route::Kind::downloadedShow:
        return DownloadGrouping::show(route.id, records).has_value();
    case Route::Kind::downloadedSeason:
        return DownloadGrouping::season(route.season, route.id, records).has_value();
    default:
        return true;
    }
}

} // namespace

RouteStack DownloadGrouping::prunePath(const RouteStack &path, const QList<DownloadRecord> &records)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!leadsToRecords(path.at(i), records))
            return path.first(i);
    }
    return path;
}

} // namespace zavelo
