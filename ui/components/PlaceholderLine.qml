pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A loading bar in place of one line of text: as tall as a line of the font, with a rounded bar of `share` of
// the width at its leading edge.
Item {
    id: root

    property int font: FontRole.Body
    property real share: 1

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: reserve.implicitHeight

    Text {
        id: reserve
        width: root.width
        opacity: 0
        textFormat: Text.PlainText
        font: root.theme.font(root.font, root.ZaveloEnvironment.textSize)
        text: "0"
    }

    Rectangle {
        objectName: "placeholderBar"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * root.share
        height: root.theme.placeholderBarHeight
        radius: height / 2
        color: root.theme.placeholder
    }
}
