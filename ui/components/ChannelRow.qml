pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A live TV channel as a list row: its logo tile with the favourite star, then the number and name joined, the
// programme on air, the detail line and the programme's progress, each only when present. The screen wraps it
// in its own control; of the chrome the row takes only the title colour.
Item {
    id: root

    property channelContent content
    property Item logo: null
    property bool hasLogo: false
    property size logoSize: Qt.size(0, 0)
    /// The row sits on a surface-coloured panel.
    property bool overSurface: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property real contentHeight: Math.max(tile.height, column.implicitHeight)

    implicitWidth: tile.width + root.theme.itemGap + column.implicitWidth + root.theme.rowInsets.leading + root.theme.rowInsets.trailing
    implicitHeight: Math.max(root.theme.minTouchTarget,
                             root.contentHeight + root.theme.rowInsets.top + root.theme.rowInsets.bottom)

    Accessible.role: Accessible.StaticText
    Accessible.name: ChannelRules.rowTitle(root.content)
                     + (root.content.programme === undefined ? "" : ", " + root.content.programme)
                     + (root.content.detail === undefined ? "" : ", " + root.content.detail)

    InteractionReader {
        id: reader
        objectName: "cardChrome"
        target: root.parent
        x: root.theme.rowInsets.leading
        y: (root.height - root.contentHeight) / 2
        width: root.width - root.theme.rowInsets.leading - root.theme.rowInsets.trailing
        height: root.contentHeight

        LogoTile {
            id: tile
            objectName: "channelTile"
            width: implicitWidth
            name: root.content.name
            number: root.content.number === undefined ? "" : root.content.number
            logo: root.logo
            hasLogo: root.hasLogo
            logoSize: root.logoSize
            overSurface: root.overSurface

            FavoriteMark {
                objectName: "channelFavorite"
                anchors.top: parent.top
                anchors.right: parent.right
                transformOrigin: Item.TopRight
                scale: 0.7
                visible: root.content.isFavorite
                label: root.content.favouriteLabel
            }
        }

        Column {
            id: column
            x: tile.width + root.theme.itemGap
            width: parent.width - x
            spacing: root.theme.lineGap

            CardText {
                objectName: "channelTitle"
                width: parent.width
                text: ChannelRules.rowTitle(root.content)
                font: FontRole.Headline
                color: root.chrome.title
                lineLimit: 2
            }

            CardText {
                objectName: "channelProgramme"
                width: parent.width
                visible: root.content.programme !== undefined
                text: root.content.programme === undefined ? "" : root.content.programme
                font: FontRole.Body
                color: root.theme.contentPrimary
            }

            CardText {
                objectName: "channelDetail"
                width: parent.width
                visible: root.content.detail !== undefined
                text: root.content.detail === undefined ? "" : root.content.detail
                font: FontRole.Caption
                color: root.theme.contentSecondary
            }

            ProgressBar {
                objectName: "channelProgress"
                width: parent.width
                visible: root.content.progress !== undefined
                fraction: root.content.progress === undefined ? 0 : root.content.progress
            }
        }
    }
}
