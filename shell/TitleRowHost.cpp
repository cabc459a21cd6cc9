/*
 * Turns a snapshot of application facts into the toolbar's input for one pass, keeping nothing
 * between passes. The front stack is chosen first, because both the items and the page's title are
 * looked up in the table under it. The item kinds then drive the layout.
 */
#include "shell/TitleRowHost.h"

namespace zavelo
{

std::optional<TitleRow::Stack> frontStack(const TitleRowHostFacts &facts)
{
    if (facts.ready)
        return TitleRow::Stack::tab(facts.destination.value_or(Destination::home()));
    if (facts.offlineDownloads)
        return TitleRow::Stack::offlineDownloads();
    return std::nullopt;
}

WindowToolbar::Input toolbarInput(const TitleRowHostFacts &facts)
{
    WindowToolbar::Input input;
    input.stack = frontStack(facts);
    const auto items = facts.slot ? facts.slot->items(input.stack) : QList<TitleItem>{};
    QList<TitleRow::Trailing> kinds;
    // Kinds and looks both follow the table's item order here; only the layout sorts the kinds and
    // drops repeats.
    for (const auto &item : items) {
        kinds.append(kindOf(item));
        input.looks.append(TitleItemLook::of(item));
    }
    input.sidebarHidden = facts.sidebarHidden;
    if (facts.ready)
        input.toggleSidebar = facts.toggleSidebar;
    input.sidebarToggleEnabled = facts.sidebarToggleEnabled;
    input.slot = facts.slot;
    input.layout = TitleRow::layout(TitleRow::State::from(facts.chrome, facts.sidebarHidden, kinds));
    // The player covers the page, so the page's name would tell the desktop's window list nothing of what shows.
    if (facts.playerTitle)
        input.windowTitle = facts.playerTitle;
    else if (facts.slot)
        input.windowTitle = facts.slot->title(input.stack);
    input.back = facts.back;
    return input;
}

} // namespace zavelo
