#pragma once

#include "app/model/ChromeChanges.h"
#include "shell/Destination.h"
#include "shell/MenuCommands.h"
#include "shell/WindowToolbar.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace zavelo
{

class AppModel;
class DirectUpdates;
class SidebarHidden;

/// The window's menu bar and toolbar row over the application model and the sidebar flag: both are brought up to
/// date on every change their states read, and their commands act on the model.
class WindowChrome : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zavelo::MenuCommands *menus READ menus CONSTANT)
    Q_PROPERTY(zavelo::WindowToolbar *toolbar READ toolbar CONSTANT)

public:
    /// `destination` gives the browse model's current destination, none while there is none to read.
    WindowChrome(AppModel &model,
                 SidebarHidden &sidebarHidden,
                 DirectUpdates &updates,
                 std::function<void()> quit,
                 std::function<std::optional<Destination>()> destination,
                 QObject *parent = nullptr);

    MenuCommands *menus()
    {
        return &m_menus;
    }
    WindowToolbar *toolbar()
    {
        return &m_toolbar;
    }

private:
    MenuFacts menuFacts() const;
    void refresh();

    QPointer<AppModel> m_model;
    SidebarHidden &m_sidebarHidden;
    DirectUpdates &m_updates;
    std::function<std::optional<Destination>()> m_destination;
    ChromeChanges m_changes;
    MenuCommands m_menus;
    WindowToolbar m_toolbar;
};

} // namespace zavelo
