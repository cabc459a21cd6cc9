pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// One library of a libraries list: its switch, named after the library, and while the list is reordered a drag
// handle at the trailing edge. A screen reader offers "Move Up" and "Move Down" where the row can move; dragging
// the handle reports the row's offset in rows with `dragged` when it is let go, and the Up and Down keys on the
// focused handle report a step of one with `stepped`.
Item {
    id: root

    required property string libraryID
    required property string name
    required property bool isOn
    required property bool canToggle
    required property var moves
    required property int index
    property bool reordering: false

    signal toggled(bool on)
    signal moveRequested(string action)
    signal dragged(int rows)
    signal stepped(int offset)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real dragOffset: handleArea.pressed ? handleArea.offset : 0

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight
    z: handleArea.pressed ? 1 : 0
    Accessible.role: Accessible.ListItem
    Accessible.name: root.name

    transform: Translate {
        y: root.dragOffset
    }

    EpisodeRowActions {
        names: root.moves
        onTriggered: name => root.moveRequested(name)
    }

    Rectangle {
        anchors.fill: parent
        visible: handleArea.pressed
        radius: root.theme.panelRadius
        color: root.theme.surface
        border.width: 1
        border.color: root.theme.outline
    }

    RowLayout {
        id: line
        anchors.fill: parent
        spacing: 0

        SettingsSwitchRow {
            objectName: "librarySwitch." + root.libraryID
            Layout.fillWidth: true
            title: root.name
            checked: root.isOn
            enabled: root.canToggle
            onToggled: root.toggled(checked)
        }

        Item {
            id: handle
            objectName: "dragHandle." + root.libraryID
            visible: root.reordering
            Layout.fillHeight: true
            implicitWidth: root.theme.minTouchTarget
            activeFocusOnTab: root.reordering
            Accessible.ignored: true
            Keys.onUpPressed: root.stepped(-1)
            Keys.onDownPressed: root.stepped(1)

            Rectangle {
                objectName: "handleFocusRing"
                anchors.fill: parent
                anchors.margins: root.theme.lineGap
                radius: root.theme.lineGap
                color: "transparent"
                border.color: root.theme.accentTint
                border.width: root.theme.fieldEdgeWidth
                visible: handle.activeFocus
            }

            // Three short lines, the usual mark of something to pick up and move.
            Column {
                anchors.centerIn: parent
                spacing: 4

                Repeater {
                    model: 3

                    delegate: Rectangle {
                        width: 18
                        height: 2
                        radius: 1
                        color: root.theme.contentSecondary
                    }
                }
            }

            MouseArea {
                id: handleArea

                property real startY: 0
                property real offset: 0

                anchors.fill: parent
                cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                preventStealing: true
                onPressed: mouse => {
                    handleArea.startY = handleArea.mapToItem(null, mouse.x, mouse.y).y
                    handleArea.offset = 0
                }
                onPositionChanged: mouse => handleArea.offset = handleArea.mapToItem(null, mouse.x, mouse.y).y
                                   - handleArea.startY
                onReleased: root.dragged(Math.round(handleArea.offset / root.height))
            }
        }
    }
}
