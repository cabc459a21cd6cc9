pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// An outside link's title underlined, then the external-link glyph, which is not announced; centred in a frame at
// least a touch target tall.
Item {
    id: root

    required property string title

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(root.theme.minTouchTarget, row.implicitHeight)

    Row {
        id: row
        anchors.verticalCenter: root.verticalCenter
        spacing: root.theme.lineGap

        Text {
            id: label
            anchors.verticalCenter: row.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font.family: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize).family
            font.pixelSize: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize).pixelSize
            font.underline: true
            color: root.theme.contentPrimary
            Accessible.ignored: true
        }

        IconImage {
            anchors.verticalCenter: row.verticalCenter
            width: label.font.pixelSize
            height: label.font.pixelSize
            sourceSize: Qt.size(label.font.pixelSize, label.font.pixelSize)
            source: ZaveloSymbols.symbolSource(ZaveloSymbol.ExternalLink)
            color: root.theme.contentPrimary
            Accessible.ignored: true
        }
    }
}
