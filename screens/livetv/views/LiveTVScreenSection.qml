pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// One section of the television Live TV page: its title, with the sort control when it carries it, over rows of
// the theme's column count. A short last row ends in clear cells, so its cards keep the width of those above.
Column {
    id: root

    required property LiveTVScreen screen
    required property bool favourites
    required property bool carriesSort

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

    Column {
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
                objectName: "row-" + line.row.id
                spacing: root.theme.itemGap

                Repeater {
                    model: root.columns

                    // Past the row's channels a cell stays clear.
                    LiveTVScreenCard {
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
