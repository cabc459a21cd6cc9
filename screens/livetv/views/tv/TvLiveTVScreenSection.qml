pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// One section of the television Live TV page: its title, with the sort control when it carries it, over rows of
// the theme's column count. A short last row ends in clear cells, so its cards keep the width of those above. A
// row holds its cards only while it lies within a screen of the list's view; otherwise it keeps the height of the
// section's tallest card.
Column {
    id: root

    required property TvLiveTVScreen screen
    required property bool favourites
    required property bool carriesSort
    /// The list the section scrolls in.
    required property Flickable list

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property LiveTVModel model: root.screen.model
    readonly property int columns: root.screen.columns
    /// The section's rows, cut again whenever its channels change.
    readonly property var rows: (root.favourites ? root.model.favoriteChannels.revision
                                                 : root.model.otherChannels.revision,
                                 root.screen.focusState.rows(root.favourites, root.columns))
    readonly property real cellWidth: (root.width - (root.columns - 1) * root.theme.itemGap) / root.columns

    spacing: root.theme.heading

    Row {
        id: titleRow
        width: root.width
        spacing: root.theme.actionGap

        Text {
            id: title
            objectName: "sectionTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: titleRow.width - (sort.visible ? sort.width + titleRow.spacing : 0)
            text: root.favourites ? LiveTVPageRules.favourites : LiveTVPageRules.allChannels
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.ContentPrimary)
            Accessible.role: Accessible.Heading
            Accessible.name: title.text
        }

        LiveTVSortMenu {
            id: sort
            objectName: "sortControl"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.carriesSort
            model: root.model
        }
    }

    // Gives a row without its cards the height it would have with them.
    ChannelCardView {
        id: probe
        width: root.cellWidth
        visible: false
        store: root.screen.browse.artwork
        channel: (root.rows, (root.favourites ? root.model.favoriteChannels : root.model.otherChannels)
                                 .tallest(root.model.now))
        now: root.model.now
    }

    Column {
        id: lines
        width: root.width
        spacing: root.theme.itemGap

        // Rows and cells by position, so that a new read of the same number of channels changes the cards in
        // place and the focused one keeps its focus.
        Repeater {
            model: root.rows.length

            Row {
                id: line
                required property int index
                readonly property var row: root.rows[line.index]
                readonly property real rowTop: root.y + lines.y + line.y
                // Every row but the first lies below 0 once the column has placed it.
                readonly property bool placed: line.index === 0 || line.y > 0
                readonly property bool near: line.placed
                                             && line.rowTop < root.list.contentY + 2 * root.list.height
                                             && line.rowTop + probe.implicitHeight > root.list.contentY - root.list.height

                objectName: "row-" + line.row.id
                width: root.width
                spacing: root.theme.itemGap
                // The focused card stays while its row passes out of the band, so that focus is never dropped.
                readonly property bool holdsFocus: line.row.channels.some(
                    channel => ChannelViews.channelID(channel) === root.screen.focusState.focused)
                readonly property bool made: line.near || line.holdsFocus
                height: line.made ? line.implicitHeight : probe.implicitHeight

                Repeater {
                    model: line.made ? root.columns : 0

                    // Past the row's channels a cell stays clear.
                    TvLiveTVScreenCard {
                        required property int index
                        width: root.cellWidth
                        visible: index < line.row.channels.length
                        screen: root.screen
                        channel: line.row.channels[index]
                    }
                }
            }
        }
    }
}
