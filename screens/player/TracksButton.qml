pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Player

// The round tracks button and its menu: an "Audio" and a "Subtitles" section, each entry checked when it is the
// one playing. Greyed out while the route does not allow a change now.
Activated {
    id: root

    required property PlayerBox box

    readonly property playerControls controls: root.box.controls

    enabled: root.controls.tracksEnabled && root.opacity > 0
    cornerRadius: root.width / 2
    implicitWidth: root.theme.minTouchTarget
    implicitHeight: root.theme.minTouchTarget
    Accessible.name: root.controls.tracksLabel
    Accessible.description: root.controls.tracksHint
    ToolTip.visible: root.hovered && root.controls.tracksTitle.length > 0
    ToolTip.text: root.controls.tracksTitle
    onActivated: menu.open()

    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ButtonStyle.closeButtonBacking()
        }

        ZaveloSymbolView {
            anchors.centerIn: parent
            symbol: ZaveloSymbol.TracksMenu
        }
    }

    ZaveloMenu {
        id: menu
        objectName: "tracksMenu"
        theme: root.theme
        y: -implicitHeight
        onOpened: root.box.menuOpened()
        onClosed: root.box.menuClosed()

        Instantiator {
            model: root.controls.menu
            delegate: ZaveloMenuItem {
                id: entry

                required property var modelData

                objectName: entry.modelData.heading ? "tracksHeading" : "tracksEntry"
                text: entry.modelData.title
                heading: entry.modelData.heading
                checkable: !entry.modelData.heading
                checked: entry.modelData.selected
                onTriggered: root.box.chooseTrack(entry.modelData.subtitles, entry.modelData.row)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
            onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
        }
    }
}
