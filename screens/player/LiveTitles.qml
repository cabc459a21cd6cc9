pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Player

// What a live channel shows in the seek bar's place: the "Live" label, then the programme on air over its
// channel, or the channel alone between programmes.
RowLayout {
    id: root

    required property playerControls controls

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.actionGap

    Rectangle {
        objectName: "liveBadge"
        implicitWidth: label.implicitWidth + root.theme.badgeInsets.leading + root.theme.badgeInsets.trailing
        implicitHeight: label.implicitHeight + root.theme.badgeInsets.top + root.theme.badgeInsets.bottom
        radius: height / 2
        color: root.theme.accentTint

        ZaveloLabel {
            id: label
            objectName: "liveLabel"
            anchors.centerIn: parent
            text: root.controls.liveLabel
            font: FontRole.Caption
            color: ColorRole.ContentOnAccent
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        ZaveloLabel {
            objectName: "liveTitle"
            Layout.fillWidth: true
            text: root.controls.liveTitle
            font: FontRole.Caption
            color: ColorRole.ContentOnMedia
            lineLimit: 1
        }

        ZaveloLabel {
            objectName: "liveSubtitle"
            Layout.fillWidth: true
            visible: root.controls.liveSubtitle.length > 0
            text: root.controls.liveSubtitle
            font: FontRole.Caption
            color: ColorRole.ContentOnMediaSecondary
            lineLimit: 1
        }
    }
}
