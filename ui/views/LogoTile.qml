pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The 16:9 tile of a live TV channel: its logo, or without one its name, or its number when the name does not fit,
// or the name cut to two lines. The logo is lent as an item that draws it filling its bounds; `logoSize` keeps
// its proportions when it is fitted into the tile.
Item {
    id: root

    property string name
    /// The channel number; empty when the channel has none.
    property string number
    property Item logo: null
    property bool hasLogo: false
    property size logoSize: Qt.size(0, 0)
    property bool fillsWidth: false
    property bool isPlaceholder: false
    property bool overSurface: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool showsLogo: root.logo !== null && root.hasLogo

    implicitWidth: root.fillsWidth ? 0 : root.theme.channelTileWidth
    implicitHeight: root.width * 9 / 16

    InteractionReader {
        id: reader
        anchors.fill: parent
        opacity: ArtworkRules.opacity(reader.state)

        RoundedClip {
            id: tile
            anchors.fill: parent
            radius: root.theme.artworkRadius

            Rectangle {
                anchors.fill: parent
                radius: tile.radius
                color: root.theme.roleColor(LogoTileRules.background(root.isPlaceholder, root.overSurface))
            }

            Item {
                anchors.fill: parent
                visible: !root.isPlaceholder

                Rectangle {
                    objectName: "logoFocusFill"
                    anchors.fill: parent
                    radius: tile.radius
                    visible: reader.state.focused
                    color: root.theme.control
                }

                ArtworkPictureLayers {
                    anchors.fill: parent
                    anchors.margins: root.theme.tilePadding
                    visible: root.showsLogo
                    picture: root.logo
                    pictureSize: root.logoSize
                    fitted: true
                    Accessible.ignored: true
                }

                LogoTileName {
                    anchors.fill: parent
                    anchors.margins: root.theme.tilePadding
                    visible: !root.showsLogo
                    name: root.name
                    number: root.number
                    focused: reader.state.focused
                }

                Rectangle {
                    readonly property real dim: root.theme.cardChrome(reader.state).dimOpacity
                    anchors.fill: parent
                    radius: tile.radius
                    visible: dim > 0
                    color: "black"
                    opacity: dim
                }
            }
        }
    }
}
