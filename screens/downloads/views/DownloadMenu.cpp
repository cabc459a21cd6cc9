#include "screens/downloads/views/DownloadMenu.h"

#include "screens/home/ItemMenuEntry.h"

namespace zavelo::DownloadMenu
{

QList<ItemMenuAction> actions(const DownloadRecord &record, bool hasBrowse, bool reachable)
{
    switch (record.state.kind) {
    case DownloadState::Kind::downloaded: {
        QList<ItemMenuAction> list;
        // The desktop family's rule leaves collections and folders without actions; the title's own download
        // state is left out, so the item menu adds no download entry of its own.
        if (hasBrowse && reachable)
            list = ItemMenu::actions(record.item, ItemMenu::Place::browse, std::nullopt, ZaveloPlatform::Desktop);
        list.append(ItemMenuAction::removeDownload);
        return list;
    }
    case DownloadState::Kind::failed:
        return {ItemMenuAction::retryDownload, ItemMenuAction::removeDownload};
    case DownloadState::Kind::downloading:
    case DownloadState::Kind::queued:
    case DownloadState::Kind::waitingForWiFi:
        break;
    }
    return {ItemMenuAction::cancelDownload};
}

DownloadMenuEntry entry(ItemMenuAction action)
{
    const ItemMenuEntry item = itemMenuEntry(action);
    const bool destructive = action == ItemMenuAction::removeDownload || action == ItemMenuAction::cancelDownload;
    return {action, item.title, item.symbol, destructive};
}

QList<DownloadMenuEntry> entries(const DownloadRecord &record, bool hasBrowse, bool reachable)
{
    QList<DownloadMenuEntry> list;
    for (const ItemMenuAction action : actions(record, hasBrowse, reachable))
        list.append(entry(action));
    return list;
}

} // namespace zavelo::DownloadMenu
