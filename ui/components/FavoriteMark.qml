pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The star on the logo of a favourite channel.
Item {
    id: root

    property string label

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real side: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize).pixelSize

    implicitWidth: root.side + root.theme.badgeInsets.leading + root.theme.badgeInsets.trailing
    implicitHeight: root.side + root.theme.badgeInsets.top + root.theme.badgeInsets.bottom

    Accessible.role: Accessible.StaticText
    Accessible.name: root.label

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: root.theme.badgeFill
    }

    IconImage {
        objectName: "favoriteStar"
        anchors.centerIn: parent
        width: root.side
        height: root.side
        sourceSize: Qt.size(root.side, root.side)
        source: ZaveloSymbols.source("star.fill")
        color: root.theme.watched
        Accessible.ignored: true
    }
}
