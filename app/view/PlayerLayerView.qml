pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Player
import Zavelo.App

// The player screen of the layer's session, loaded while the host has a player box.
PlayerView {
    id: root

    required property PlayerScreenHost host

    box: root.host.box
    artwork: root.host.artwork
}
