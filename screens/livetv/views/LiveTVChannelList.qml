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
    required property Component heading

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    ListView {
        id: list
        objectName: "channelList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds
        keyNavigationEnabled: true
        model: root.model.channels

        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
        }

        header: Column {
            width: ListView.view.width

            Loader {
                width: parent.width
                sourceComponent: root.heading
            }

            UnreachableRow {
                objectName: "unreachableRow"
                visible: root.model.unreachable
                x: root.theme.screenHorizontal
                width: parent.width - 2 * root.theme.screenHorizontal
                height: visible ? implicitHeight + root.theme.actionGap : 0
                onRetry: root.model.startLoad()
            }
        }

        section.property: "isFavorite"
        section.delegate: Item {
            id: sectionHeader
            required property string section
            width: ListView.view.width
            implicitHeight: sectionTitle.implicitHeight + root.theme.actionGap + root.theme.itemGap

            Text {
                id: sectionTitle
                objectName: "sectionTitle"
                x: root.theme.screenHorizontal
                y: root.theme.itemGap
                width: parent.width - 2 * root.theme.screenHorizontal
                text: sectionHeader.section === "true" ? LiveTVPageRules.favourites : LiveTVPageRules.allChannels
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
                color: root.theme.roleColor(ColorRole.ContentPrimary)
                Accessible.role: Accessible.Heading
                Accessible.name: sectionTitle.text
            }
        }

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
                MenuItem {
                    objectName: "favouriteEntry"
                    text: ChannelViews.favouriteAction(row.isFavorite)
                    onTriggered: root.model.startToggleFavorite(row.channel)
                }
            }
        }

        footer: Item {
            height: root.theme.section
        }

    }

    RefreshAction {
        objectName: "pullToRefresh"
        flickable: list
        onRefresh: root.model.startLoad()
    }
}
