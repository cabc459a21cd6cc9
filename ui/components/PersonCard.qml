pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A member of a cast or crew: a round portrait, the name in up to two lines and the role on its reserved line
// right under the name's last line. The room of a name's second line stays below the role, so every person card
// of a shelf is equally tall. On the desktop platform the card widens with the text size. One element for a screen
// reader: name and role read together.
Item {
    id: root

    property string name
    /// The character or job, or undefined: its line then stays empty at full height.
    property var role
    property Item picture: null
    property bool hasPicture: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property string roleText: root.role === undefined ? "" : root.role
    /// The height of two lines of the name, which the card keeps whatever lines the name takes.
    readonly property real nameRoom: PrimitiveStyle.labelHeight(root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize),
                                                                2, true, 0)

    implicitWidth: CardRules.personWidth(root.theme, root.ZaveloEnvironment.textSize)
    implicitHeight: texts.y + root.nameRoom + texts.spacing + role.implicitHeight
    // The card grows as a whole, so that the focus ring of the control around it grows with it.
    scale: root.chrome.scale

    CardFocusBehavior on scale { theme: root.theme }
    CardGrowth { card: root }

    Accessible.role: Accessible.StaticText
    Accessible.name: root.roleText === "" ? root.name : root.name + ", " + root.roleText

    InteractionReader {
        id: reader
        objectName: "cardChrome"
        anchors.fill: parent

        ChromeShadow {
            width: portrait.width
            height: portrait.height
            shadow: root.chrome.shadow
            radius: portrait.width / 2
        }

        Headshot {
            id: portrait
            objectName: "personPortrait"
            name: root.name
            picture: root.picture
            hasPicture: root.hasPicture
            size: root.theme.headshotSize

            Rectangle {
                objectName: "personDim"
                anchors.fill: parent
                radius: width / 2
                visible: root.chrome.dimOpacity > 0
                color: "black"
                opacity: root.chrome.dimOpacity
            }
        }

        Column {
            id: texts
            y: portrait.height + root.theme.cardGap
            width: parent.width
            spacing: root.theme.lineGap

            CardText {
                objectName: "personName"
                width: parent.width
                text: root.name
                font: FontRole.Headline
                color: root.chrome.title
                lineLimit: 2
            }

            CardText {
                id: role
                objectName: "personRole"
                width: parent.width
                text: root.roleText
                font: FontRole.Caption
                color: root.theme.contentSecondary
                lineLimit: CardRules.personRoleShown(root.theme, reader.state.focused)
                // The role's full reserved height stays whatever lines show, so focus never moves neighbours.
                implicitHeight: PrimitiveStyle.labelHeight(root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize),
                                                           CardRules.personRoleReserved(root.theme), true, 0)
            }
        }
    }
}
