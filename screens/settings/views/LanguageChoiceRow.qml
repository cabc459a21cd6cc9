pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Settings

// One entry of the language picker on the surface colour: the language's names and a check mark on the chosen
// one. The corners round at the ends of its group.
Item {
    id: root

    property string title
    property string subtitle
    property bool selected: false
    property bool first: true
    property bool last: true

    signal activated

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: root.theme.panelRadius
        color: root.theme.surface

        // Square corners where the group goes on.
        Rectangle {
            width: parent.width
            height: parent.radius
            visible: !root.first
            color: parent.color
        }

        Rectangle {
            width: parent.width
            height: parent.radius
            y: parent.height - height
            visible: !root.last
            color: parent.color
        }
    }

    ZaveloRowButton {
        id: button
        objectName: "choiceButton"
        width: root.width
        Accessible.name: root.title
        Accessible.description: root.subtitle
        Accessible.checkable: true
        Accessible.checked: root.selected
        onActivated: root.activated()

        label: ChoiceRowLabel {
            title: root.title
            subtitle: root.subtitle
            selected: root.selected
        }
    }
}
