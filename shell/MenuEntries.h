#pragma once

#include "shell/WindowChromeState.h"

#include <QList>
#include <QString>
#include <QVariantList>

namespace zavelo
{

/// One entry of the window's menu bar.
struct MenuEntry {
    enum class Command { settings, quit, back, reloadHome, divider, toggleSidebar, checkForUpdates };
    QString menu;
    Command command = Command::divider;
    QString title;
    /// The shortcuts, the first one shown: key sequence texts, or a standard key's number for the desktop's own
    /// binding.
    QVariantList sequences;
    bool enabled = false;
    /// The shortcuts act from every window and state, also while a sheet or an alert holds back the window's
    /// other shortcuts.
    bool applicationWide = false;

    friend bool operator==(const MenuEntry &, const MenuEntry &) = default;
};

/// What is enabled when the facts of the moment are these.
struct MenuFacts {
    WindowChromeState chrome;
    /// Ready and no player: the only gate of the sidebar toggle.
    bool canReloadHome = false;
    bool sidebarHidden = false;
    bool canCheckForUpdates = false;

    friend bool operator==(const MenuFacts &, const MenuFacts &) = default;
};

/// The File, View and Help menus in their order: the window has no New, Save, Import/Export or Document entries.
QList<MenuEntry> menuEntries(const MenuFacts &facts);

} // namespace zavelo
