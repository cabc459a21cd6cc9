#include "shell/MenuEntries.h"

#include <QKeySequence>

namespace zavelo
{

QList<MenuEntry> menuEntries(const MenuFacts &facts)
{
    using Command = MenuEntry::Command;
    const auto file = QStringLiteral("File");
    const auto view = QStringLiteral("View");
    const auto help = QStringLiteral("Help");
    const auto &chrome = facts.chrome;
    return {
        {file, Command::settings, QStringLiteral("Settings…"), {QStringLiteral("Ctrl+,")}, chrome.settingsEnabled()},
        // Quitting is never held back: not by a sheet, not by an alert, not from another window of the application.
        {file, Command::quit, QStringLiteral("Quit"), {QStringLiteral("Ctrl+Q")}, true, true},
        // Alt+Left is the desktop's own Back; the standard key gives whatever the desktop binds.
        {view,
         Command::back,
         QStringLiteral("Back"),
         {QStringLiteral("Ctrl+["), int(QKeySequence::Back)},
         chrome.backEnabled()},
        {view,
         Command::reloadHome,
         QStringLiteral("Reload Home"),
         {QStringLiteral("Ctrl+R")},
         chrome.reloadHomeEnabled()},
        {view, Command::divider, {}, {}, false},
        {view,
         Command::toggleSidebar,
         facts.sidebarHidden ? QStringLiteral("Show Sidebar") : QStringLiteral("Hide Sidebar"),
         {QStringLiteral("F9")},
         facts.canReloadHome},
        {help, Command::checkForUpdates, QStringLiteral("Check for Updates…"), {}, facts.canCheckForUpdates},
    };
}

} // namespace zavelo
