#pragma once

#include "app/model/AppModel.h"
#include "app/root/RootDecisions.h"
#include "app/root/RootModel.h"
#include "app/root/WindowChrome.h"
#include "app/shell/MenuCommands.h"
#include "app/shell/SidebarController.h"
#include "app/shell/SidebarHidden.h"
#include "app/shell/SidebarPanel.h"
#include "app/shell/TitleRowSlot.h"
#include "app/shell/WindowToolbar.h"

#include <QQmlEngine>

// The chrome's models as the window's views see them. They are built by the application's entry and reach the
// views as required properties; only the sidebar panel is made by the view that shows it.

namespace zavelo::view
{

struct AppModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_UNCREATABLE("built by the application's entry")
};

struct RootModelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::RootModel)
    QML_NAMED_ELEMENT(RootModel)
    QML_UNCREATABLE("built by the application's entry")
};

namespace RootForeign
{
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(zavelo::Root)
QML_NAMED_ELEMENT(Root)
} // namespace RootForeign

struct WindowChromeForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::WindowChrome)
    QML_NAMED_ELEMENT(WindowChrome)
    QML_UNCREATABLE("built by the application's entry")
};

struct MenuCommandsForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::MenuCommands)
    QML_NAMED_ELEMENT(MenuCommands)
    QML_UNCREATABLE("built by the window chrome")
};

struct WindowToolbarForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::WindowToolbar)
    QML_NAMED_ELEMENT(WindowToolbar)
    QML_UNCREATABLE("built by the window chrome")
};

struct SidebarControllerForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::SidebarController)
    QML_NAMED_ELEMENT(SidebarController)
    QML_UNCREATABLE("built by the application's entry")
};

struct SidebarHiddenForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::SidebarHidden)
    QML_NAMED_ELEMENT(SidebarHidden)
    QML_UNCREATABLE("built by the application's entry")
};

struct TitleRowSlotForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::TitleRowSlot)
    QML_NAMED_ELEMENT(TitleRowSlot)
    QML_UNCREATABLE("built by the application model")
};

/// Made by the sidebar view, which reports it to the sidebar controller.
struct SidebarPanelForeign {
    Q_GADGET
    QML_FOREIGN(zavelo::SidebarPanel)
    QML_NAMED_ELEMENT(SidebarPanel)
};

} // namespace zavelo::view
