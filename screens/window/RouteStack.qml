pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The page stack of one place: its root page at the bottom and one page per route of the browse model's stack
// for the place's destination above it. The routes live in the browse model: the stack follows them (keeping
// the pages both share) and writes back the routes the user leaves, with the mouse's back button. The stack
// measures its own size for the layout its pages read. It sits below the window's title row, and lays the row's
// blurred band over the row while the page in front has content scrolled up under it.
MeasuredLayout {
    id: root

    required property BrowseModel browse
    /// A DestinationForm.
    required property var destination
    /// The PlacePage at the bottom of the stack.
    required property int page
    required property string userName
    required property bool sidebarHidden
    /// The window's TitleRowSlot.
    required property QtObject titleRow

    DestinationRoutes {
        id: routes
        browse: root.browse
        destination: root.destination
        onFollowed: (keep, push) => stack.follow(keep, push)
    }

    // What scrolls up passes under the title row's lower edge, never behind its controls, which so stay legible
    // over any picture; the band blurs the page's top edge.
    StackView {
        id: stack
        objectName: "routeStackView"
        anchors.fill: parent
        clip: true

        function follow(keep, push) {
            if (stack.depth > keep + 1)
                stack.pop(stack.get(keep), StackView.Immediate)
            for (const route of push)
                stack.push(routePage, {route: route}, StackView.Immediate)
        }

        initialItem: PlaceRootPage {
            browse: root.browse
            destination: root.destination
            page: root.page
            userName: root.userName
            sidebarHidden: root.sidebarHidden
            titleRow: root.titleRow
        }

        Component.onCompleted: routes.start()
    }

    TitleRowBlur {
        id: band
        objectName: "titleRowBlur"
        y: -band.row
        width: parent.width
        source: stack.currentItem
        row: root.ZaveloEnvironment.topInset
        shown: (stack.currentItem as PlaceRootPage)?.scrolledUnder ?? (stack.currentItem as RoutePage)?.scrolledUnder
               ?? false
    }

    Component {
        id: routePage

        RoutePage {
            browse: root.browse
            destination: root.destination
            titleRow: root.titleRow
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: routes.pop()
    }
}
