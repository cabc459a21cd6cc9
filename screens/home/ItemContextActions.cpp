/*
 * Lets callers that hold items as QVariant and enums as int use the item menu. entries asks
 * ItemMenu for the actions and wraps each with its title and symbol; the action number of the
 * chosen entry comes back through perform, which calls the matching hook. No item is kept between
 * calls, so the caller passes it each time.
 */
#include "screens/home/ItemContextActions.h"

#include "screens/home/ItemMenuEntry.h"

#include <tuple>

namespace zavelo
{

ItemContextActions::ItemContextActions(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
}

bool ItemContextActions::hasMenu(const QVariant &item, int place, int platform) const
{
    return ItemMenu::hasMenu(item.value<Item>().kind, ItemMenu::Place(place), ZaveloPlatform(platform));
}

QVariantList ItemContextActions::entries(const QVariant &item, int place, int platform) const
{
    const Item value = item.value<Item>();
    // Without the hook the state stays unset, and ItemMenu::actions then leaves the download entry
    // out.
    const std::optional<ui::DownloadButtonState> download =
        m_hooks.downloadState ? m_hooks.downloadState(value.id) : std::nullopt;
    QVariantList list;
    for (ItemMenuAction action : ItemMenu::actions(value, ItemMenu::Place(place), download, ZaveloPlatform(platform)))
        list.append(QVariant::fromValue(itemMenuEntry(action)));
    return list;
}

void ItemContextActions::perform(const QVariant &item, int action)
{
    const Item value = item.value<Item>();
    // The menu closes at once; the actions run on and report through the browse model's notice.
    switch (ItemMenuAction(action)) {
    // Both flips share one hook, which gets true for watched and false for unwatched. The returned
    // task is dropped, so its outcome is not seen here.
    case ItemMenuAction::markWatched:
    case ItemMenuAction::markUnwatched:
        if (m_hooks.setWatched)
            std::ignore = m_hooks.setWatched(value, ItemMenuAction(action) == ItemMenuAction::markWatched);
        return;
    case ItemMenuAction::goToShow:
        if (m_hooks.goToShow)
            m_hooks.goToShow(value);
        return;
    case ItemMenuAction::download:
        if (m_hooks.startDownload)
            std::ignore = m_hooks.startDownload(value);
        return;
    case ItemMenuAction::removeDownload:
    case ItemMenuAction::cancelDownload:
    case ItemMenuAction::retryDownload:
        // The downloads screens carry these out themselves; this menu never offers them.
        return;
    }
}

} // namespace zavelo
