pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.SignIn
import Zavelo.App

// Everything inside the window: the menu bar, then the root view with the toolbar row drawn over its top. The
// menu commands' shortcuts live here, so they work while every menu is closed; each asks the menu model, which
// runs its command only when the facts of that moment allow it. The whole window is dark.
Page {
    id: root

    required property RootModel rootModel
    required property AppModel app
    required property GreetingModel greeting
    required property WindowChrome chrome
    required property SidebarController sidebar
    /// The sign-in screen's controller; null when the sign-in model is not the application's own.
    required property SignInScreenController signInScreen

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    palette.window: root.theme.roleColor(ColorRole.ColorRole.surface)
    palette.windowText: root.theme.roleColor(ColorRole.ColorRole.contentPrimary)
    palette.base: root.theme.roleColor(ColorRole.ColorRole.panel)
    palette.text: root.theme.roleColor(ColorRole.ColorRole.contentPrimary)
    palette.button: root.theme.roleColor(ColorRole.ColorRole.control)
    palette.buttonText: root.theme.roleColor(ColorRole.ColorRole.contentPrimary)
    palette.highlight: root.theme.roleColor(ColorRole.ColorRole.selection)
    palette.highlightedText: root.theme.roleColor(ColorRole.ColorRole.contentPrimary)
    palette.light: root.theme.roleColor(ColorRole.ColorRole.panel)
    palette.mid: root.theme.roleColor(ColorRole.ColorRole.outline)
    palette.dark: root.theme.roleColor(ColorRole.ColorRole.canvas)
    palette.toolTipBase: root.theme.roleColor(ColorRole.ColorRole.panel)
    palette.toolTipText: root.theme.roleColor(ColorRole.ColorRole.contentPrimary)

    header: AppMenuBar {
        objectName: "menuBar"
        commands: root.chrome.menus
    }

    background: Rectangle {
        color: root.theme.roleColor(ColorRole.ColorRole.canvas)
    }

    Instantiator {
        model: root.chrome.menus
        delegate: Shortcut {
            required property int index
            required property var model
            sequences: model.sequences
            enabled: model.enabled
            context: Qt.WindowShortcut
            onActivated: root.chrome.menus.trigger(index)
        }
    }

    // The toolbar row comes first in the keyboard's focus chain, before the sidebar and the page it is drawn over.
    ToolbarRow {
        id: toolbarRow
        objectName: "toolbarRow"
        z: 1
        width: parent.width
        height: implicitHeight
        toolbar: root.chrome.toolbar
        sidebarWidth: rootView.sidebarWidth
        browse: rootView.signedInBrowse
    }

    RootView {
        id: rootView
        objectName: "rootView"
        anchors.fill: parent
        rootModel: root.rootModel
        app: root.app
        greeting: root.greeting
        sidebar: root.sidebar
        signInScreen: root.signInScreen
        topInset: toolbarRow.height
    }
}
