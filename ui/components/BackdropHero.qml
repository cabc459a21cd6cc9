pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A title's backdrop under its title, metadata and up to three lines of overview, set at the lower leading
// corner over the theme's scrims. It is 280 points high with the panel's rounded corners on the desktop family and
// 480 points high with square corners on the television family, whatever it shows. It loads nothing: the caller
// lends the picture.
Item {
    id: root

    property string title
    property string metadata
    property string overview
    /// An item that draws the backdrop filling its bounds, and whether it has a picture yet.
    property Item picture: null
    property bool hasPicture: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: BackdropRules.heroHeight(root.theme)

    RoundedClip {
        objectName: "backdropClip"
        anchors.fill: parent
        radius: BackdropRules.heroRadius(root.theme)

        ArtworkView {
            anchors.fill: parent
            shape: ArtworkShape.Backdrop
            picture: root.picture
            hasPicture: root.hasPicture
            Accessible.ignored: true
        }

        MediaScrim {
            anchors.fill: parent
        }

        Column {
            objectName: "backdropTexts"
            x: root.theme.panelInsets.leading
            width: root.width - root.theme.panelInsets.leading - root.theme.panelInsets.trailing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.theme.panelInsets.bottom
            spacing: root.theme.lineGap

            TitleBlock {
                width: parent.width
                title: root.title
            }

            MetadataLine {
                width: parent.width
                overMedia: true
                text: root.metadata
            }

            Text {
                objectName: "backdropOverview"
                width: parent.width
                text: root.overview
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                font: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)
                color: root.theme.contentOnMediaSecondary
            }
        }
    }
}
