pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A small pill of a coloured dot and a caption. Created hidden, it pops in once when it comes on screen; created
// shown, it keeps its look.
Item {
    id: root

    property string text
    /// Whether the chip is shown from the start, without popping in.
    property bool shown: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property popMotion motion: PopMotions.motion(root.theme, Motion.reduceMotion, 0)

    implicitWidth: row.implicitWidth + root.theme.chipInsets.leading + root.theme.chipInsets.trailing
    implicitHeight: row.implicitHeight + root.theme.chipInsets.top + root.theme.chipInsets.bottom
    opacity: 0

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Component.onCompleted: if (root.shown) root.opacity = 1; else pop.start()

    SequentialAnimation {
        id: pop
        PropertyAction { target: root; property: "scale"; value: root.motion.startScale }
        ParallelAnimation {
            NumberAnimation {
                target: root; property: "scale"; to: 1
                duration: root.motion.duration; easing: root.motion.easing
            }
            NumberAnimation {
                target: root; property: "opacity"; to: 1
                duration: root.motion.duration; easing: root.motion.easing
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.theme.foundChipFill
    }

    Row {
        id: row
        x: root.theme.chipInsets.leading
        y: root.theme.chipInsets.top
        spacing: root.theme.lineGap

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.theme.lineGap
            height: root.theme.lineGap
            radius: width / 2
            color: root.theme.foundChip
        }

        Text {
            objectName: "chipText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize)
            color: root.theme.contentPrimary
            text: root.text
            Accessible.ignored: true
        }
    }
}
