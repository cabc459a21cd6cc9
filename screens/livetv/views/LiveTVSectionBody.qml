pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// One section of the wide live TV page: its title over its channels as rows on surfaces, `columns` to a line, or
// each region's own columns across a side-by-side fold (`folded`), so that no card straddles the hinge. The cards
// of a section are as tall as its tallest, so the cards of a line line up.
Column {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    required property string title
    required property ChannelList channels
    required property int columns
    required property var folded

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real cardWidth: root.folded
                                      ? root.folded.width
                                      : Math.max(10, (root.width - (root.columns - 1) * root.theme.itemGap)
                                                 / root.columns)
    // Grows as cards are made, so that no card waits for the others to be measured.
    property real tallest: 0

    spacing: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)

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
        columns: root.folded ? 2 * root.folded.perRegion : root.columns
        columnSpacing: root.theme.itemGap
        rowSpacing: root.theme.itemGap

        Repeater {
            model: root.channels

            LiveTVChannelCard {
                id: card
                required property int index

                width: root.cardWidth
                browse: root.browse
                model: root.model
                tallest: root.tallest
                transform: Translate {
                    x: root.folded ? root.folded.cellShift(card.index, root.cardWidth + root.theme.itemGap,
                                                           root.theme.itemGap) : 0
                }
                onImplicitHeightChanged: root.tallest = Math.max(root.tallest, card.implicitHeight)
                Component.onCompleted: root.tallest = Math.max(root.tallest, card.implicitHeight)
            }
        }
    }
}
