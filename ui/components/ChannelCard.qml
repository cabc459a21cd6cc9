pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A live TV channel for shelves and grids: its logo tile with the programme's progress and the favourite star,
// then the number and name, then the programme on air. A card without a programme keeps a blank line, so a row
// of cards stays level. The screen wraps it in its own control.
Item {
    id: root

    property channelContent content
    property Item logo: null
    property bool hasLogo: false
    property size logoSize: Qt.size(0, 0)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)

    implicitWidth: root.ZaveloEnvironment.layout.landscapeCardWidth(root.theme)
    implicitHeight: texts.y + texts.implicitHeight
    // The card grows as a whole, so that the focus ring of the control around it grows with it.
    scale: root.chrome.scale

    CardFocusBehavior on scale { theme: root.theme }
    CardGrowth { card: root }

    Accessible.role: Accessible.StaticText
    Accessible.name: ChannelRules.rowTitle(root.content) + (root.content.programme === undefined ? "" : ", " + root.content.programme)
    Accessible.description: root.content.timeLeft === undefined ? "" : root.content.timeLeft

    InteractionReader {
        id: reader
        objectName: "cardChrome"
        anchors.fill: parent

        ChromeShadow {
            width: tile.width
            height: tile.height
            shadow: root.chrome.shadow
            radius: root.theme.artworkRadius
        }

        LogoTile {
            id: tile
            objectName: "channelTile"
            width: parent.width
            fillsWidth: true
            name: root.content.name
            number: root.content.number === undefined ? "" : root.content.number
            logo: root.logo
            hasLogo: root.hasLogo
            logoSize: root.logoSize

            ProgressBar {
                objectName: "channelProgress"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: root.content.progress !== undefined
                inset: true
                fraction: root.content.progress === undefined ? 0 : root.content.progress
                Accessible.ignored: true
            }

            FavoriteMark {
                objectName: "channelFavorite"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: root.theme.lineGap
                visible: root.content.isFavorite
                label: root.content.favouriteLabel
            }
        }

        Column {
            id: texts
            y: tile.height + root.theme.cardGap
            width: parent.width
            spacing: root.theme.lineGap

            Row {
                width: parent.width
                spacing: root.theme.lineGap

                CardText {
                    id: number
                    objectName: "channelNumber"
                    visible: root.content.number !== undefined
                    text: ChannelRules.numberPrefix(root.content)
                    font: FontRole.Headline
                    color: root.theme.contentSecondary
                }

                CardText {
                    objectName: "channelName"
                    width: parent.width - (number.visible ? number.implicitWidth + parent.spacing : 0)
                    text: root.content.name
                    font: FontRole.Headline
                    color: root.chrome.title
                    lineLimit: root.theme.channelNameLines
                }
            }

            CardText {
                objectName: "channelProgramme"
                width: parent.width
                text: ChannelRules.programmeLine(root.content)
                font: FontRole.Metadata
                color: root.theme.contentSecondary
            }
        }
    }
}
