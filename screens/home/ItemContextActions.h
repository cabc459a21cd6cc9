#pragma once

#include "core/Item.h"
#include "core/async/Task.h"
#include "screens/home/ItemMenu.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

namespace zavelo
{

/// The entries of the item context menu of cards and rows, and what choosing one does. The browse model builds it
/// and installs the hooks that carry the actions out; a hook left unset does nothing.
class ItemContextActions : public QObject
{
    Q_OBJECT

public:
    struct Hooks {
        std::function<Task<>(Item, bool)> setWatched;
        std::function<void(Item)> goToShow;
        std::function<Task<>(Item)> startDownload;
        /// The item's download state; unset without a downloads model, which offers no download.
        std::function<std::optional<ui::DownloadButtonState>(QString)> downloadState;
    };

    explicit ItemContextActions(Hooks hooks, QObject *parent = nullptr);

    /// Whether a card of the item gets a menu at all. `place` is an ItemMenu.Place, `platform` a ZaveloPlatform.
    Q_INVOKABLE bool hasMenu(const QVariant &item, int place, int platform) const;
    /// The menu's entries (itemMenuEntry values) in order, with the item's download state as it is now.
    Q_INVOKABLE QVariantList entries(const QVariant &item, int place, int platform) const;
    /// Carries out an entry's action for the item.
    Q_INVOKABLE void perform(const QVariant &item, int action);

private:
    Hooks m_hooks;
};

} // namespace zavelo
