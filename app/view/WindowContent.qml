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

    palette.window: root.theme.roleColor(ColorRole.Surface)
    palette.windowText: root.theme.roleColor(ColorRole.ContentPrimary)
    palette.base: root.theme.roleColor(ColorRole.Panel)
    palette.text: root.theme.roleColor(ColorRole.ContentPrimary)
    palette.button: root.theme.roleColor(ColorRole.Control)
    palette.buttonText: root.theme.roleColor(ColorRole.ContentPrimary)
    palette.highlight: root.theme.roleColor(ColorRole.Selection)
    palette.highlightedText: root.theme.roleColor(ColorRole.ContentPrimary)
    palette.light: root.theme.roleColor(ColorRole.Panel)
    palette.mid: root.theme.roleColor(ColorRole.Outline)
    palette.dark: root.theme.roleColor(ColorRole.Canvas)
    palette.toolTipBase: root.theme.roleColor(ColorRole.Panel)
    palette.toolTipText: root.theme.roleColor(ColorRole.ContentPrimary)

    header: AppMenuBar {
        objectName: "menuBar"
        commands: root.chrome.menus
    }

    background: Rectangle {
        objectName: "windowBackground"
        color: root.theme.roleColor(ColorRole.Canvas)
        visible: !rootView.playerCovers
    }

    Instantiator {
        model: root.chrome.menus
        delegate: Shortcut {
            required property int index
            required property var model
            sequences: model.sequences
            enabled: model.enabled
            // A modal sheet or alert holds back the window's shortcuts; an application-wide one acts past it.
            context: model.applicationWide ? Qt.ApplicationShortcut : Qt.WindowShortcut
            onActivated: root.chrome.menus.trigger(index)
        }
    }

    // The toolbar row comes first in the keyboard's focus chain, before the sidebar and the page it is drawn over.
    // Its items come with the content they act on, fading in as the splash or the greeting fades out.
    ToolbarRow {
        id: toolbarRow
        objectName: "toolbarRow"
        z: 1
        width: parent.width
        height: implicitHeight
        enabled: root.rootModel.toolbarShown
        opacity: root.rootModel.toolbarShown ? 1 : 0
        visible: opacity > 0
        toolbar: root.chrome.toolbar
        sidebarWidth: rootView.sidebarWidth
        browse: rootView.signedInBrowse

        Behavior on opacity {
            NumberAnimation {
                duration: root.theme.reducedMotionFade * 1000
                easing.type: Easing.InOutQuad
            }
        }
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
