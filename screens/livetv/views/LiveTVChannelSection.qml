pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// One section of the wide live TV page as a region grid: its plain form is the section's title over its cards.
RegionGrid {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    required property string title
    required property ChannelList channels

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    count: root.channels.count
    spacing: root.theme.itemGap
    headerGap: root.theme.heading
    LiveTVSectionBody {
        width: parent.width
        browse: root.browse
        model: root.model
        title: root.title
        channels: root.channels
        columns: root.columns
    }
}
