pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The large card at the top of the home page: the title's artwork filling a rounded panel, its title (or logo)
// and metadata at the lower leading corner, and one play button. Activating the card anywhere outside the
// button runs `open`; the button runs `play`. On the desktop preset the card is only as tall as leaves the first
// shelf below it in view; elsewhere it keeps the theme's hero aspect.
Item {
    id: root

    property string title
    property Item logo: null
    property bool hasLogo: false
    property size logoSize: Qt.size(0, 0)
    property string metadata
    property Item picture: null
    property bool hasPicture: false
    property string actionTitle
    /// The card kind of the first shelf under the hero.
    property int firstShelf: LayoutChoice.ShelfCardStyle.poster

    signal open
    signal play

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout
    readonly property heroGeometry geometry: HeroRules.geometry(root.theme, root.layout, root.ZaveloEnvironment.topChrome,
                                                                root.ZaveloEnvironment.accessibilityTextSize, root.firstShelf)
    /// The widest the texts and button may be before a vertical hinge, or undefined.
    readonly property var foldWidth: LayoutBindings.leadingRegionWidth(root.layout, root.theme)
    readonly property real insetWidth: root.width - root.theme.panelInsets.leading - root.theme.panelInsets.trailing

    implicitHeight: root.geometry.hasHeight ? root.geometry.height : root.width / root.theme.heroAspect

    // The picture, its placeholder and the scrims each draw their own rounded corners: cut through a rounded
    // mask instead, the card kept an off-screen texture of its whole size for as long as it showed.
    RoundedClip {
        anchors.fill: parent
        radius: root.theme.panelRadius
        rounds: false

        Activated {
            objectName: "heroOpen"
            anchors.fill: parent
            cornerRadius: root.theme.panelRadius
            Accessible.name: HeroRules.accessibleLabel(root.title, root.metadata)
            onActivated: root.open()

            contentItem: Rectangle {
                color: root.theme.placeholder
                radius: root.theme.panelRadius

                ArtworkPictureLayers {
                    anchors.fill: parent
                    visible: root.hasPicture && root.picture !== null
                    picture: root.picture
                    radius: root.theme.panelRadius
                }

                MediaScrim {
                    anchors.fill: parent
                    radius: root.theme.panelRadius
                }
            }
        }

        Column {
            objectName: "heroForeground"
            x: root.theme.panelInsets.leading
            width: root.foldWidth === undefined ? root.insetWidth : Math.min(root.insetWidth, root.foldWidth)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.theme.panelInsets.bottom
            spacing: root.theme.actionGap

            // The texts take no clicks: a click on them opens the title like the rest of the card.
            Column {
                width: parent.width
                spacing: root.theme.lineGap
                Accessible.ignored: true

                TitleBlock {
                    objectName: "heroTitle"
                    width: parent.width
                    title: root.title
                    logo: root.logo
                    hasLogo: root.hasLogo
                    logoSize: root.logoSize
                    lineLimit: 2
                }

                MetadataLine {
                    objectName: "heroMetadata"
                    width: parent.width
                    visible: root.metadata !== ""
                    overMedia: true
                    text: root.metadata
                }
            }

            ZaveloButton {
                objectName: "heroPlay"
                width: root.geometry.buttonFillsWidth ? parent.width : implicitWidth
                title: root.actionTitle
                emphasis: Emphasis.Primary
                holdsAccent: true
                fillsWidth: root.geometry.buttonFillsWidth
                onActivated: root.play()
            }
        }
    }
}
