pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The live TV page without channels, under its heading: "Nothing here." centred in the view, or the unreachable
// panel, whose retry reads the channels again. Pulling the view down reads them again too.
Item {
    id: root

    required property LiveTVModel model
    required property bool sortInHeading
    required property bool unreachable

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // Above a horizontal hinge the message sits at the top, clear of the hinge; elsewhere it is centred.
    readonly property bool atTop: root.ZaveloEnvironment.layout.isStackedFold()

    Flickable {
        id: scroll
        objectName: "emptyScroll"
        anchors.fill: parent
        contentWidth: scroll.width
        contentHeight: Math.max(scroll.height, body.implicitHeight)
        // The content stays put past its ends; the overshoot is the pull that asks for a refresh.
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        clip: true

        ScrollEdge {
            flickable: scroll
        }

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
        }

        Column {
            id: body
            width: scroll.width

            LiveTVHeading {
                id: top
                width: parent.width
                model: root.model
                sortInHeading: root.sortInHeading
            }

            LeadingRegion {
                id: region
                width: parent.width
                height: Math.max(scroll.height - top.height, root.unreachable ? panel.implicitHeight : empty.implicitHeight)

                UnreachablePanel {
                    id: panel
                    objectName: "unreachablePanel"
                    visible: root.unreachable
                    x: root.theme.screenHorizontal
                    y: root.atTop ? 0 : (region.height - panel.height) / 2
                    width: parent.width - 2 * root.theme.screenHorizontal
                    fillsWidth: true
                    onRetry: root.model.startLoad()
                }

                ZaveloLabel {
                    id: empty
                    objectName: "nothingHere"
                    visible: !root.unreachable
                    x: (parent.width - empty.width) / 2
                    y: root.atTop ? 0 : (region.height - empty.height) / 2
                    text: LiveTVPageRules.nothingHere
                    font: FontRole.Title
                    color: ColorRole.ContentPrimary
                }
            }
        }
    }

    RefreshAction {
        objectName: "pullToRefresh"
        flickable: scroll
        onRefresh: root.model.startLoad()
    }
}
