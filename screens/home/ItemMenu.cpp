/*
 * Decides which actions an item's menu offers from its kind, place, platform, user data and
 * download state. hasMenu answers from kind, place and platform alone, so its switch must withhold
 * the menu in the same cases where actions returns an empty list: collections and folders on
 * Desktop, and seasons at browse.
 */
#include "screens/home/ItemMenu.h"

namespace zavelo::ItemMenu
{

namespace
{

ItemMenuAction watchedFlip(const Item &item)
{
    return item.userData.played ? ItemMenuAction::markUnwatched : ItemMenuAction::markWatched;
}

} // namespace

QList<ItemMenuAction>
actions(const Item &item, Place place, std::optional<ui::DownloadButtonState> download, ZaveloPlatform platform)
{
    switch (item.kind) {
    case ItemKind::collection:
    case ItemKind::folder:
        if (platform == ZaveloPlatform::Desktop)
            return {};
        return {watchedFlip(item)};
    case ItemKind::show:
        return {watchedFlip(item)};
    case ItemKind::season:
        if (place == Place::browse)
            return {};
        return {watchedFlip(item)};
    case ItemKind::movie:
    case ItemKind::video:
    case ItemKind::episode:
        break;
    }
    QList<ItemMenuAction> list;
    // One of the branches adds an entry in any case, so the list is never empty for these kinds
    // and hasMenu can answer true without the item.
    if (item.userData.played) {
        list.append(ItemMenuAction::markUnwatched);
    } else {
        list.append(ItemMenuAction::markWatched);
        // A started title can also be sent back to unwatched, which clears its resume point.
        if (item.userData.position.value_or(Duration()) > Duration())
            list.append(ItemMenuAction::markUnwatched);
    }
    // An episode without a series id has no show to go to.
    if (place != Place::episodeList && item.kind == ItemKind::episode && item.seriesID)
        list.append(ItemMenuAction::goToShow);
    // Other states, and an unset one, add nothing; a failed download is offered as download, not
    // as retryDownload.
    if (download && (download->kind == ui::DownloadKind::Idle || download->kind == ui::DownloadKind::Failed))
        list.append(ItemMenuAction::download);
    return list;
}

bool hasMenu(ItemKind kind, Place place, ZaveloPlatform platform)
{
    switch (kind) {
    case ItemKind::collection:
    case ItemKind::folder:
        return platform != ZaveloPlatform::Desktop;
    case ItemKind::season:
        return place != Place::browse;
    case ItemKind::movie:
    case ItemKind::video:
    case ItemKind::show:
    case ItemKind::episode:
        break;
    }
    return true;
}

} // namespace zavelo::ItemMenu
