#pragma once

#include "shell/WindowChromeState.h"
#include "shell/WindowToolbar.h"

namespace zavelo
{

/// What the toolbar host reads of the application on each pass.
struct TitleRowHostFacts {
    bool ready = false;
    bool offlineDownloads = false;
    /// The browse model's current destination; none without a browse model.
    std::optional<Destination> destination;
    WindowChromeState chrome;
    bool sidebarHidden = false;
    bool sidebarToggleEnabled = false;
    QPointer<TitleRowSlot> slot;
    /// The name of what the player shows; none while no player shows.
    std::optional<QString> playerTitle;
    std::function<void()> toggleSidebar;
    std::function<void()> back;
};

/// The stack in front: the current destination's while ready (home without a browse model), the offline downloads
/// root's while offline with downloads, none otherwise.
std::optional<TitleRow::Stack> frontStack(const TitleRowHostFacts &facts);
/// One pass of the toolbar: the front stack's items become the layout's trailing kinds and the looks, its title the
/// window title unless a player shows, which names the window after what plays; the sidebar toggle exists only while
/// ready.
WindowToolbar::Input toolbarInput(const TitleRowHostFacts &facts);

} // namespace zavelo
