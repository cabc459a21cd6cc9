pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Window

// The television root's page stack for one destination: the destination's content at the bottom and one page per
// route of the browse model's stack above it. The routes live in the browse model: the stack follows them and
// writes back the route the user leaves with Escape. Home's content, the library, Live TV and every pushed
// page are the screens of their features; until a feature has its television screen (Home has one), its place
// stays empty, as for a destination without a model.
FocusScope {
    id: root

    required property BrowseModel browse
    /// A DestinationForm.
    required property var destination
    /// Home, which has its television screen.
    required property bool atHome
    required property real leadingInset
    required property real slide
    /// Undefined, or the root's pending ContentFocusRequest.
    required property var focusRequested
    required property bool sidebarHasFocus

    /// The content took the focus it was asked for.
    signal focusRequestDone

    DestinationRoutes {
        id: routes
        browse: root.browse
        destination: root.destination
        onFollowed: (keep, push) => stack.follow(keep, push)
    }

    StackView {
        id: stack
        objectName: "televisionStack"
        anchors.fill: parent
        focus: true

        function follow(keep, push) {
            if (stack.depth > keep + 1)
                stack.pop(stack.get(keep), StackView.Immediate)
            for (const route of push)
                stack.push(routePage, {route: route}, StackView.Immediate)
        }

        initialItem: root.atHome ? homeContent : emptyContent

        Component.onCompleted: routes.start()
    }

    Component {
        id: homeContent

        HomeScreen {
            objectName: "televisionDestinationContent." + root.destination.kind
            browse: root.browse
            leadingInset: root.leadingInset
            slide: root.slide
            focusRequested: root.focusRequested
            sidebarHasFocus: root.sidebarHasFocus
            onFocusRequestDone: root.focusRequestDone()
        }
    }

    Component {
        id: emptyContent

        FocusScope {
            objectName: "televisionDestinationContent." + root.destination.kind
        }
    }

    Component {
        id: routePage

        FocusScope {
            required property var route

            objectName: "televisionRoutePage"
            focus: true
            Keys.onEscapePressed: routes.pop()
        }
    }
}
