pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.App

// The signed-in window: the sidebar beside the page area. The places and their pages come with the browsing
// root; until a page is placed the area shows the canvas.
Item {
    id: root

    required property SidebarController sidebar
    property real topInset: 0
    readonly property real sidebarWidth: sidebarView.width

    SidebarView {
        id: sidebarView
        objectName: "sidebar"
        height: parent.height
        controller: root.sidebar
        rows: []
    }

    Item {
        objectName: "pageArea"
        anchors.left: sidebarView.right
        anchors.right: parent.right
        height: parent.height
    }
}
