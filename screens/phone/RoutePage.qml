pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.App
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail
import Zavelo.Screens.Phone

// The page of one route pushed on a place's stack. Every route kind gets its page here, by `RoutePages.of`; a
// kind whose page is not built yet (the downloaded pages) shows the canvas. While it is the stack's top page it
// names the window and hands its controls to the title row, under its place.
Item {
    id: root

    required property BrowseModel browse
    /// A DestinationForm.
    required property var destination
    /// A Route.
    required property var route
    /// The window's TitleRowSlot.
    required property QtObject titleRow

    objectName: "routePage"

    readonly property int page: RoutePages.of(root.route)

    TitleRowPage {
        slot: root.titleRow
        stack: root.destination.kind
        library: root.destination.library
        current: root.StackView.status === StackView.Active
        name: detailPage.item ? detailPage.item.windowTitle : ""
    }

    Loader {
        id: detailPage
        objectName: "detailPage"
        anchors.fill: parent
        active: root.page === RoutePages.detail
        sourceComponent: PhoneDetail {
            browse: root.browse
            model: root.browse.detailModelFor(root.route.id)
        }
    }
}
