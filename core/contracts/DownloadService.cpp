#include "core/contracts/DownloadService.h"

namespace zavelo
{

namespace
{

Task<> removeEach(DownloadService *service, QList<QString> itemIDs)
{
    for (const auto &itemID : itemIDs)
        co_await service->remove(itemID);
}

} // namespace

Task<> DownloadService::removeItems(QList<QString> itemIDs)
{
    // The service outlives every call made on it: it belongs to the application model for the whole run.
    return removeEach(this, std::move(itemIDs));
}

} // namespace zavelo
