pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The channels of a narrow window as one list under the page's heading: the unreachable row while the last read
// failed, then "Favourites" and "All Channels". The model lists favourites first, so each section is one run of
// rows; a flipped favourite moves its row, which keeps its delegate. A row plays its channel; its context menu
// and its swipe action flip the favourite. Pulling the list down reads the channels again.
Item {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    required property bool sortInHeading

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    // Qt 6.4 makes a list's header, footer and section titles in a context of their own, where a component of
    // this bound file refuses to be made. So the heading and the unreachable row sit in the list's top margin,
    // the room after the last row is its bottom margin, and the section title is a file of its own.
    ListView {
        id: list
        objectName: "channelList"
        anchors.fill: parent
        clip: true
        topMargin: top.height
        bottomMargin: root.theme.section
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        keyNavigationEnabled: true
        model: root.model.channels

        ScrollEdge {
            flickable: list
        }

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
        }

        // Placed in the list's content, where a ListView does not put its children, so that it scrolls with the rows.
        Column {
            id: top
            parent: list.contentItem
            y: -top.height
            width: list.width

            LiveTVHeading {
                width: top.width
                model: root.model
                sortInHeading: root.sortInHeading
            }

            UnreachableRow {
                id: unreachable
                objectName: "unreachableRow"
                visible: root.model.unreachable
                x: root.theme.screenHorizontal
                width: top.width - 2 * root.theme.screenHorizontal
                height: unreachable.visible ? unreachable.implicitHeight + root.theme.actionGap : 0
                onRetry: root.model.startLoad()
            }
        }

        section.property: "isFavorite"
        // The list, its parent, keeps the component.
        section.delegate: Qt.createComponent("LiveTVSectionTitle.qml", list)

        delegate: SwipeActionDelegate {
            id: row
            required property string channelID
            required property var channel
            required property bool isFavorite

            objectName: "channelRow-" + row.channelID
            width: ListView.view.width
            leftPadding: root.theme.screenHorizontal
            rightPadding: root.theme.screenHorizontal
            title: ChannelViews.favouriteAction(row.isFavorite)
            systemImage: "star.fill"
            Accessible.name: ChannelViews.label(row.channel)
            onClicked: root.model.startPlay(row.channel)
            Keys.onReturnPressed: root.model.startPlay(row.channel)
            Keys.onEnterPressed: root.model.startPlay(row.channel)
            onActionTriggered: root.model.startToggleFavorite(row.channel)

            contentItem: ChannelRowView {
                store: root.browse.artwork
                channel: row.channel
                now: root.model.now
                overSurface: false
            }

            ItemContextMenu {
                ZaveloMenuItem {
                    objectName: "favouriteEntry"
                    text: ChannelViews.favouriteAction(row.isFavorite)
                    onTriggered: root.model.startToggleFavorite(row.channel)
                }
            }
        }
    }

    RefreshAction {
        objectName: "pullToRefresh"
        flickable: list
        onRefresh: root.model.startLoad()
    }
}
