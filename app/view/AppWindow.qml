pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.SignIn
import Zavelo.App

// The application's one window: titled after the page in front, never smaller than 1116 × 744, always dark. The
// application places and shows it where the user left it. Everything in it says what it has to say to assistive
// technology through the one announcer, whose alert message sits here.
ApplicationWindow {
    id: root

    required property RootModel rootModel
    required property AppModel app
    required property GreetingModel greeting
    required property WindowChrome chrome
    required property SidebarController sidebar
    /// The sign-in screen's controller; null when the sign-in model is not the application's own.
    required property SignInScreenController signInScreen

    readonly property zaveloTheme theme: content.theme

    title: root.chrome.toolbar.windowTitle
    minimumWidth: 1116
    minimumHeight: 744
    color: root.theme.roleColor(ColorRole.Canvas)

    WindowContent {
        id: content
        anchors.fill: parent
        rootModel: root.rootModel
        app: root.app
        greeting: root.greeting
        chrome: root.chrome
        sidebar: root.sidebar
        signInScreen: root.signInScreen
        ZaveloEnvironment.announcer: root.app.announcer
    }

    Announcements {
        announcer: root.app.announcer
    }
}
