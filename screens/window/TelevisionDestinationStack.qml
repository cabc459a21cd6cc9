pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The television root's page stack for one destination: the destination's content at the bottom and one page per
// route of the browse model's stack above it. The routes live in the browse model: the stack follows them and
// writes back the route the user leaves with Escape. Home's content, the library, Live TV and every pushed
// page are the screens of their features; until a feature has its television screen, its place stays empty, as
// for a destination without a model.
FocusScope {
    id: root

    required property BrowseModel browse
    /// A DestinationForm.
    required property var destination
    required property real leadingInset
    required property real slide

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

        initialItem: FocusScope {
            objectName: "televisionDestinationContent." + root.destination.kind
        }

        Component.onCompleted: routes.start()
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
