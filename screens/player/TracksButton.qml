pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Zavelo.Ui
import Zavelo.Screens.Player

// The round tracks button and its menu: an "Audio" and a "Subtitles" section, each entry checked when it is the
// one playing. Greyed out while the route does not allow a change now. Like the transport's buttons, it takes the
// keyboard by Tab only and passes the player's keys on to the player. Its tooltip keeps off the menu, which opens
// over the place where the tooltip shows.
Activated {
    id: root

    required property PlayerBox box

    readonly property playerControls controls: root.box.controls
    readonly property real glyphSide: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize).pixelSize

    enabled: root.controls.tracksEnabled && root.opacity > 0
    cornerRadius: root.width / 2
    implicitWidth: root.theme.minTouchTarget
    implicitHeight: root.theme.minTouchTarget
    Accessible.name: root.controls.tracksLabel
    Accessible.description: root.controls.tracksHint
    focusPolicy: Qt.TabFocus
    Keys.onPressed: event => event.accepted = root.box.keyPressed(event.key)
    ToolTip.visible: root.hovered && root.controls.tracksTitle.length > 0 && !root.MenuAnchor.menuOpen
    ToolTip.text: root.controls.tracksTitle
    onActivated: menu.open()

    // On the dim of the player's controls, so that it stays legible over a bright picture.
    contentItem: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(0, 0, 0, root.theme.playerDimOpacity)
        }

        IconImage {
            anchors.centerIn: parent
            width: root.glyphSide
            height: root.glyphSide
            sourceSize: Qt.size(root.glyphSide, root.glyphSide)
            source: ZaveloSymbols.symbolSource(ZaveloSymbol.TracksMenu)
            color: root.enabled ? root.theme.contentOnMedia : root.theme.contentOnMediaSecondary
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
