pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The channels of a wide window: the page's heading scrolling with "Favourites" and "All Channels", each a grid
// of channel rows on surfaces in the window's row columns, under the unreachable row while the last read failed.
// Pulling the view down reads the channels again.
Item {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    required property bool sortInHeading

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // Across a side-by-side fold each region takes its own row columns, and no card straddles the hinge.
    readonly property var folded: LayoutBindings.foldedRowColumns(root.ZaveloEnvironment.layout, root.theme)
    readonly property int columns: root.folded ? 2 * root.folded.perRegion
                                               : root.ZaveloEnvironment.layout.rowColumns(root.theme)

    RegionScroll {
        id: scroll
        objectName: "channelGrid"
        anchors.fill: parent
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds

        LiveTVHeading {
            width: parent.width
            model: root.model
            sortInHeading: root.sortInHeading
        }

        Column {
            width: parent.width
            spacing: root.theme.section
            leftPadding: root.theme.screenHorizontal
            rightPadding: root.theme.screenHorizontal
            topPadding: scroll.paged ? 0 : root.theme.section
            bottomPadding: scroll.paged ? 0 : root.theme.section

            LeadingRegion {
                width: parent.width - 2 * root.theme.screenHorizontal
                height: unreachable.implicitHeight
                visible: root.model.unreachable

                UnreachableRow {
                    id: unreachable
                    objectName: "unreachableRow"
                    width: parent.width
                    height: unreachable.implicitHeight
                    onRetry: root.model.startLoad()
                }
            }

            LiveTVChannelSection {
                objectName: "favouritesSection"
                width: parent.width - 2 * root.theme.screenHorizontal
                visible: root.model.favoriteChannels.count > 0
                title: LiveTVPageRules.favourites
                channels: root.model.favoriteChannels
                columns: root.columns
                folded: root.folded
                padsToPage: root.model.otherChannels.count === 0
                afterGrid: false
                browse: root.browse
                model: root.model
            }

            LiveTVChannelSection {
                objectName: "allChannelsSection"
                width: parent.width - 2 * root.theme.screenHorizontal
                visible: root.model.otherChannels.count > 0
                title: LiveTVPageRules.allChannels
                channels: root.model.otherChannels
                columns: root.columns
                folded: root.folded
                padsToPage: true
                afterGrid: root.model.favoriteChannels.count > 0
                browse: root.browse
                model: root.model
            }
        }
    }

    RefreshAction {
        objectName: "pullToRefresh"
        flickable: scroll
        onRefresh: root.model.startLoad()
    }
}
