pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The number of unwatched items, or a check mark when everything was watched: a circle for one digit that widens
// into a pill for longer numbers.
Item {
    id: root

    property badgeContent content: BadgeRules.watched()

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property font captionFont: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize)
    readonly property Item glyph: root.content.watched ? check : number

    implicitWidth: Math.max(root.theme.badgeDiameter,
                            root.glyph.implicitWidth + root.theme.badgeInsets.leading + root.theme.badgeInsets.trailing)
    implicitHeight: Math.max(root.theme.badgeDiameter,
                             root.glyph.implicitHeight + root.theme.badgeInsets.top + root.theme.badgeInsets.bottom)

    Accessible.role: Accessible.StaticText
    Accessible.name: BadgeRules.label(root.content)

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: root.theme.badgeFill
    }

    Text {
        id: number
        objectName: "badgeNumber"
        anchors.centerIn: parent
        visible: !root.content.watched
        textFormat: Text.PlainText
        font: root.captionFont
        color: root.theme.watched
        text: BadgeRules.text(root.content)
        Accessible.ignored: true
    }

    IconImage {
        id: check
        objectName: "badgeCheck"
        anchors.centerIn: parent
        visible: root.content.watched
        source: ZaveloSymbols.source("checkmark")
        sourceSize: Qt.size(root.captionFont.pixelSize, root.captionFont.pixelSize)
        color: root.theme.watched
        Accessible.ignored: true
    }
}
