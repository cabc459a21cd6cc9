#pragma once

#include "core/Item.h"
#include "screens/ZaveloPlatform.h"
#include "ui/components/DownloadButtonState.h"

#include <QList>
#include <QObject>
#include <optional>

namespace zavelo
{

enum class ItemMenuAction {
    markWatched,
    markUnwatched,
    goToShow,
    download,
    removeDownload,
    cancelDownload,
    retryDownload
};

/// The context menu of item cards and rows.
namespace ItemMenu
{
Q_NAMESPACE

/// Where the card that carries the menu is shown.
enum class Place { home, episodeList, browse };
Q_ENUM_NS(Place)

/// The offered actions in menu order. `download` is absent when there is no downloads model.
QList<ItemMenuAction>
actions(const Item &item, Place place, std::optional<ui::DownloadButtonState> download, ZaveloPlatform platform);

/// Whether a card of this kind, at this place, on this platform gets a menu at all (never an empty one).
bool hasMenu(ItemKind kind, Place place, ZaveloPlatform platform);

} // namespace ItemMenu

} // namespace zavelo
