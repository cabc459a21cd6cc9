pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// One section of the wide live TV page: its title over its channels as rows on surfaces, `columns` to a line.
// The cards of a section are as tall as its tallest, so the cards of a line line up. A card plays its channel;
// its context menu flips the favourite.
Column {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    required property string title
    required property ChannelList channels
    required property int columns

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real cardWidth: Math.max(10,
                                               (root.width - (root.columns - 1) * root.theme.itemGap) / root.columns)
    // Grows as cards are made, so that no card waits for the others to be measured.
    property real tallest: 0

    spacing: root.theme.heading

    Text {
        objectName: "sectionTitle"
        width: root.width
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
        color: root.theme.roleColor(ColorRole.ContentPrimary)
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    Grid {
        columns: root.columns
        columnSpacing: root.theme.itemGap
        rowSpacing: root.theme.itemGap

        Repeater {
            model: root.channels

            Activated {
                id: card
                required property string channelID
                required property var channel
                required property bool isFavorite

                objectName: "channelCard-" + card.channelID
                width: root.cardWidth
                height: Math.max(card.implicitHeight, root.tallest)
                cornerRadius: PrimitiveStyle.surfaceRadius(root.theme, -1)
                Accessible.name: ChannelViews.label(card.channel)
                onActivated: root.model.startPlay(card.channel)
                onImplicitHeightChanged: root.tallest = Math.max(root.tallest, card.implicitHeight)
                Component.onCompleted: root.tallest = Math.max(root.tallest, card.implicitHeight)

                contentItem: ZaveloSurface {
                    role: ColorRole.Surface
                    contentItem: ChannelCardRow {
                        store: root.browse.artwork
                        channel: card.channel
                        now: root.model.now
                    }
                }

                ItemContextMenu {
                    ZaveloMenuItem {
                        objectName: "favouriteEntry"
                        text: ChannelViews.favouriteAction(card.isFavorite)
                        onTriggered: root.model.startToggleFavorite(card.channel)
                    }
                }
            }
        }
    }
}
