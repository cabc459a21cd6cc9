pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV
import Zavelo.Screens.Home

// One form of the Home hero: the unreachable row at the top when the server cannot be reached, and the hero's
// title or channel at the bottom, its title shown as `heroFit` says.
Item {
    id: root

    required property ArtworkStore store
    required property TvHomeScreenState screen
    required property int heroFit
    required property real idealHeight
    required property int channelFit

    signal retry

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: (root.screen.unreachable ? row.implicitHeight : 0) + heroContent.implicitHeight

    UnreachableRow {
        id: row
        visible: root.screen.unreachable
        width: root.width
        onRetry: root.retry()
    }

    Column {
        id: heroContent
        y: root.height - heroContent.implicitHeight
        width: root.width
        bottomPadding: root.theme.homeHeroGap

        Repeater {
            model: root.screen.heroItem !== undefined ? 1 : 0

            delegate: Column {
                objectName: "itemHero"
                width: heroContent.width
                spacing: root.theme.lineGap

                ItemTitle {
                    objectName: "heroTitle"
                    width: parent.width
                    store: root.store
                    item: root.screen.heroItem
                    title: root.screen.heroTitle
                    heroFit: root.heroFit
                    idealHeight: root.idealHeight
                }

                MetadataLine {
                    objectName: "heroCaption"
                    width: parent.width
                    text: root.screen.heroCaption
                    overMedia: true
                }

                ZaveloLabel {
                    objectName: "heroOverview"
                    width: Math.min(parent.width, root.theme.readableWidth)
                    text: root.screen.heroOverview
                    font: FontRole.Body
                    color: ColorRole.ContentOnMediaSecondary
                    lineLimit: root.theme.homeOverviewLines
                }
            }
        }

        Repeater {
            model: root.screen.heroChannel !== undefined ? 1 : 0

            delegate: ChannelHeaderView {
                objectName: "channelHero"
                width: heroContent.width
                store: root.store
                channel: root.screen.heroChannel
                now: root.screen.moment
                givenContent: root.screen.heroChannelContent
                fit: root.channelFit
            }
        }
    }
}
