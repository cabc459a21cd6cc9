pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.SignIn
import Zavelo.Screens.Downloads
import Zavelo.Screens.Window
import Zavelo.App

// The window's content below the toolbar row: the canvas, the splash until its entrance has ended and the
// restore has left the restoring phase, then the phase's content with the greeting over it, the sign-out
// question, and the player layer above everything while a session exists. Every decision is the root model's.
Item {
    id: root

    required property RootModel rootModel
    required property AppModel app
    required property GreetingModel greeting
    required property SidebarController sidebar
    /// The sign-in screen's controller; null when the sign-in model is not the application's own.
    required property SignInScreenController signInScreen
    /// How far the toolbar row reaches down over the content: the pages under it start below it.
    property real topInset: 0
    /// The sidebar's current width, for the toolbar row's separator.
    readonly property real sidebarWidth: browse.item ? (browse.item as SignedInWindow).sidebarWidth : 0
    /// The application's own browse model while signed in, else null.
    readonly property BrowseModel signedInBrowse: signedIn.browse
    /// The player layer hides everything below it. What it covers is not drawn meanwhile: software rendering would
    /// otherwise paint the whole window's content under every video frame.
    readonly property bool playerCovers: playerLayer.item !== null && (playerLayer.item as PlayerLayer).coversWindow

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int fadeMilliseconds: root.theme.reducedMotionFade * 1000

    ZaveloEnvironment.layoutFrozen: root.rootModel.layoutFrozen
    ZaveloEnvironment.topInset: root.topInset

    Rectangle {
        objectName: "canvas"
        anchors.fill: parent
        color: root.theme.roleColor(ColorRole.Canvas)
        visible: !root.playerCovers
    }

    Item {
        id: phaseLayers
        anchors.fill: parent
        objectName: "phaseLayers"
        opacity: root.rootModel.showsSplash ? 0 : 1
        visible: opacity > 0 && !root.playerCovers

        Behavior on opacity {
            NumberAnimation {
                duration: root.fadeMilliseconds
                easing.type: Easing.InOutQuad
            }
        }

        Item {
            id: phaseContent
            objectName: "phaseContent"
            anchors.fill: parent
            enabled: root.rootModel.contentEnabled

            ContentLoader {
                anchors.fill: parent
                wanted: !root.rootModel.showsSplash && root.rootModel.content === Root.Content.offlinePanel
                view: Qt.resolvedUrl("OfflinePanel.qml")
                inputs: ({app: root.app, rootModel: root.rootModel})
            }

            ContentLoader {
                anchors.fill: parent
                wanted: !root.rootModel.showsSplash && root.rootModel.content === Root.Content.signIn
                        && root.signInScreen !== null
                view: Qt.resolvedUrl("SignInWindow.qml")
                inputs: ({signInScreen: root.signInScreen})
            }

            SignedInRoot {
                id: signedIn
                app: root.app
            }

            // The downloads pages from the device alone, while the server cannot be reached, over the
            // application's own downloads model: a stand-in has none of the pages' needs.
            ContentLoader {
                anchors.fill: parent
                wanted: !root.rootModel.showsSplash && root.rootModel.content === Root.Content.offlineDownloads
                        && root.app.downloads instanceof DownloadsModel
                view: Qt.resolvedUrl("OfflineWindow.qml")
                inputs: ({app: root.app, rootModel: root.rootModel, signedIn: signedIn})
            }

            // The signed-in window, over the application's own browse model.
            ContentLoader {
                id: browse
                anchors.fill: parent
                wanted: !root.rootModel.showsSplash && root.rootModel.content === Root.Content.browse
                        && signedIn.browsing
                view: Qt.resolvedUrl("SignedInWindow.qml")
                inputs: ({app: root.app, rootModel: root.rootModel, signedIn: signedIn, sidebar: root.sidebar})
            }
        }

        // Made while the greeting shows or fades, and released once it has faded out.
        ContentLoader {
            id: greetingOverlay
            anchors.fill: parent
            opacity: root.greeting.hasGreeting ? 1 : 0
            visible: greetingOverlay.opacity > 0
            wanted: root.greeting.hasGreeting || greetingOverlay.opacity > 0
            view: Qt.resolvedUrl("GreetingOverlay.qml")
            inputs: ({greeting: root.greeting})

            Behavior on opacity {
                NumberAnimation {
                    duration: root.fadeMilliseconds
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    // A start shows the splash once: it is made with the window and released once it has faded out.
    ContentLoader {
        id: launchSplash
        anchors.fill: parent
        opacity: root.rootModel.showsSplash ? 1 : 0
        visible: launchSplash.opacity > 0 && !root.playerCovers
        wanted: root.rootModel.showsSplash || launchSplash.opacity > 0
        view: Qt.resolvedUrl("LaunchSplash.qml")
        inputs: ({rootModel: root.rootModel})

        Behavior on opacity {
            NumberAnimation {
                duration: root.fadeMilliseconds
                easing.type: Easing.InOutQuad
            }
        }
    }

    // The sign-out question is made the first time it is asked, and kept: the binding never gives `wanted` back.
    ContentLoader {
        id: signOutQuestion
        wanted: false
        view: Qt.resolvedUrl("SignOutDialog.qml")
        inputs: ({rootModel: root.rootModel})
    }

    Binding {
        target: signOutQuestion
        property: "wanted"
        value: true
        when: root.rootModel.signOutPromptShown
        restoreMode: Binding.RestoreNone
    }

    ContentLoader {
        id: playerLayer
        objectName: "playerLayerLoader"
        anchors.fill: parent
        wanted: root.rootModel.playerLayer !== Root.Layer.none
        view: Qt.resolvedUrl("PlayerLayer.qml")
        inputs: ({rootModel: root.rootModel, app: root.app})
        onLoaded: (playerLayer.item as PlayerLayer).forceActiveFocus()
    }

    // The queued downloads resume each time the window becomes active again.
    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.rootModel.activated()
        }
    }
}
