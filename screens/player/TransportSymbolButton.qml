pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Player

// A symbol button of the player's controls. Only Tab gives it the keyboard, so a click leaves the keys with the
// player; and while Tab has brought the focus here, the player's keys still reach the player, so Space plays or
// pauses wherever the focus is. Return runs the button.
ZaveloSymbolButton {
    id: root

    required property PlayerBox box

    focusPolicy: Qt.TabFocus
    Keys.onPressed: event => event.accepted = root.box.keyPressed(event.key)
}
