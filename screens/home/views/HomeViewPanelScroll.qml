pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// The scroll view of the home page's panels: one panel kept to the region before a vertical hinge, centred in
// the view's height (at its top above a horizontal hinge), with a visible scroll bar and pull to refresh. The panel
// takes `panelWidth` of the view, centred; give it `width: parent.width`.
Item {
    id: root

    default property alias content: slot.data
    property bool refreshing: false
    /// The panel's width with the screen's margins, out of the view's.
    required property real panelWidth

    signal refresh

    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout
    readonly property real panelHeight: slot.childrenRect.height

    Flickable {
        id: scroll
        objectName: "panelScroll"
        anchors.fill: parent
        contentWidth: scroll.width
        contentHeight: Math.max(scroll.height, root.panelHeight)
        // The content stays put past its ends; the overshoot is the pull that asks for a refresh.
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        clip: true

        ScrollEdge {
            flickable: scroll
        }

        ScrollBar.vertical: ScrollBar {
            objectName: "panelScrollBar"
            policy: ScrollBar.AsNeeded
        }

        LeadingRegion {
            width: scroll.width
            height: scroll.contentHeight

            Item {
                id: slot
                width: Math.min(root.panelWidth, parent.width)
                height: root.panelHeight
                x: (parent.width - slot.width) / 2
                y: root.layout.isStackedFold() ? 0 : (parent.height - root.panelHeight) / 2
            }
        }
    }

    RefreshAction {
        objectName: "pullToRefresh"
        flickable: scroll
        refreshing: root.refreshing
        onRefresh: root.refresh()
    }
}
