pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// A titled group of rows on the surface colour.
ColumnLayout {
    id: root

    property string title
    default property alias rows: rowColumn.data

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.lineGap

    ZaveloLabel {
        objectName: "sectionHeader"
        Layout.fillWidth: true
        Layout.leftMargin: root.theme.itemInsets.leading
        text: root.title
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
        Accessible.role: Accessible.Heading
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rowColumn.implicitHeight
        radius: root.theme.panelRadius
        color: root.theme.surface

        ColumnLayout {
            id: rowColumn
            width: parent.width
            spacing: 0
        }
    }
}
