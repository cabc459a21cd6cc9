pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// A titled list of library switches on the surface colour, with its footer under it when it has one. The
// switches, moves and drags are reported with the row's identifier or position.
ColumnLayout {
    id: root

    property string header
    property string footer
    property LibraryRowsModel rows
    property bool reordering: false

    signal toggled(string id, bool on)
    signal moveRequested(string id, string action)
    signal dragged(int from, int to)
    signal stepped(string id, int offset)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.lineGap

    ZaveloLabel {
        objectName: "sectionHeader"
        Layout.fillWidth: true
        Layout.leftMargin: root.theme.itemInsets.leading
        text: root.header
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
        Accessible.role: Accessible.Heading
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rowColumn.implicitHeight
        radius: root.theme.panelRadius
        color: root.theme.surface

        // The server's libraries and live TV: a handful of rows.
        ColumnLayout {
            id: rowColumn
            width: parent.width
            spacing: 0

            Repeater {
                model: root.rows

                delegate: LibrarySwitchRow {
                    id: entry

                    objectName: "libraryRow." + entry.libraryID
                    Layout.fillWidth: true
                    reordering: root.reordering
                    onToggled: on => root.toggled(entry.libraryID, on)
                    onMoveRequested: action => root.moveRequested(entry.libraryID, action)
                    onStepped: offset => root.stepped(entry.libraryID, offset)
                    onDragged: rows => root.dragged(entry.index, Math.max(0, Math.min(root.rows.rowCount() - 1,
                                                                                     entry.index + rows)))
                }
            }
        }
    }

    ZaveloLabel {
        objectName: "sectionFooter"
        Layout.fillWidth: true
        Layout.leftMargin: root.theme.itemInsets.leading
        Layout.rightMargin: root.theme.itemInsets.trailing
        visible: root.footer !== ""
        text: root.footer
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
    }
}
