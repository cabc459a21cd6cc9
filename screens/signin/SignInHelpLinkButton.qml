pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// An outside page of the help: its title underlined, then the external-link glyph, which is not announced.
Activated {
    id: root

    required property string title

    Accessible.role: Accessible.Link
    Accessible.name: root.title

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: Math.max(root.theme.minTouchTarget, row.implicitHeight)

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.theme.lineGap

            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                textFormat: Text.PlainText
                font.family: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize).family
                font.pixelSize: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize).pixelSize
                font.underline: true
                color: root.theme.contentPrimary
                Accessible.ignored: true
            }

            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                width: label.font.pixelSize
                height: label.font.pixelSize
                sourceSize: Qt.size(label.font.pixelSize, label.font.pixelSize)
                source: ZaveloSymbols.symbolSource(ZaveloSymbol.ExternalLink)
                color: root.theme.contentPrimary
                Accessible.ignored: true
            }
        }
    }
}
