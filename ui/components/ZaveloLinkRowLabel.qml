pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Zavelo.Ui

// The label of a row that opens a page or a link: `content` (given the room left), then a trailing chevron in
// the row's value colour. The chevron is decoration and never announced.
RowLayout {
    id: root

    property Item content

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // The chevron is a picture, so of the caption font only its size applies.
    readonly property real chevronSide: root.theme.font(FontRole.Caption,
                                                        root.ZaveloEnvironment.textSize).pixelSize

    spacing: root.theme.lineGap

    Item {
        id: holder
        Layout.fillWidth: true
        implicitWidth: root.content ? root.content.implicitWidth : 0
        implicitHeight: root.content ? root.content.implicitHeight : 0
        children: root.content ? [root.content] : []

        Binding {
            target: root.content
            property: "width"
            value: holder.width
            when: root.content !== null
        }
    }

    IconImage {
        objectName: "chevron"
        Layout.preferredWidth: root.chevronSide
        Layout.preferredHeight: root.chevronSide
        sourceSize: Qt.size(root.chevronSide, root.chevronSide)
        source: ZaveloSymbols.source("chevron.right")
        color: RowStyle.rowValueColor(root.theme, reader.state, root.enabled, root.RowEnvironment.disabledByLift)
        Accessible.ignored: true
        Behavior on color { ChromeAnimation { theme: root.theme } }

        InteractionReader {
            id: reader
            target: root
        }
    }
}
