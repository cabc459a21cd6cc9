pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// One section of the wide live TV page as a region grid: its plain form is the section's title over its cards;
// paged around a horizontal hinge, the title heads the first region it fills, whole lines of cards fill each
// region, and every line is as tall as the card of the section's tallest channel.
RegionGrid {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    required property string title
    required property ChannelList channels
    required property var folded

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real cardWidth: Math.max(10, (root.width - (root.columns - 1) * root.theme.itemGap)
                                                   / root.columns)

    count: root.channels.count
    spacing: root.theme.itemGap
    headerGap: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)

    header: Component {
        Text {
            objectName: "sectionHeader"
            width: root.width
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.ContentPrimary)
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
    }

    probe: Component {
        LiveTVChannelCard {
            objectName: "channelProbe"
            width: root.cardWidth
            browse: root.browse
            model: root.model
            channel: root.channels.revision, root.channels.tallest(root.model.now)
        }
    }

    cell: Component {
        LiveTVChannelCard {
            id: card
            required property int index
            width: root.cardWidth
            browse: root.browse
            model: root.model
            // Read again whenever the list changes: a row keeps its place while its channel's guide moves on.
            channel: root.channels.revision, root.channels.channelAt(card.index)
        }
    }

    LiveTVSectionBody {
        width: parent.width
        browse: root.browse
        model: root.model
        title: root.title
        channels: root.channels
        columns: root.columns
        folded: root.folded
    }
}
