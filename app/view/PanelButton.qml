pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// A text button of the root view's panels and question: the destructive one reads in the destructive colour,
// and a busy one shows the activity indicator in place of its text and takes no clicks.
Button {
    id: root

    property bool destructive: false
    property bool busy: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    enabled: !root.busy
    activeFocusOnTab: true
    focusPolicy: Qt.TabFocus
    padding: root.theme.cardGap
    leftPadding: root.theme.cardGap * 2
    rightPadding: root.theme.cardGap * 2
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: Math.max(label.implicitHeight, root.theme.minTouchTarget - 2 * root.theme.cardGap)

        Text {
            id: label
            anchors.centerIn: parent
            visible: !root.busy
            text: root.text
            textFormat: Text.PlainText
            font: root.theme.font(FontRole.FontRole.headline, root.ZaveloEnvironment.textSize)
            color: root.destructive ? root.theme.roleColor(ColorRole.ColorRole.destructive)
                                    : root.theme.roleColor(ColorRole.ColorRole.contentPrimary)
        }

        ZaveloActivity {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            visible: root.busy
        }
    }

    background: Rectangle {
        radius: height / 2
        color: root.down ? root.theme.roleColor(ColorRole.ColorRole.panel)
                         : root.theme.roleColor(ColorRole.ColorRole.control)
        border.width: root.visualFocus ? 2 : 0
        border.color: root.theme.roleColor(ColorRole.ColorRole.accent)
    }
}
