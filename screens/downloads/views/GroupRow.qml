pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Downloads

// The row of a downloaded show or season: its poster, two lines of title, one line of facts and a chevron. It has
// no action of its own; the host makes it a control and gives it a menu. Read as one element, title and line.
Item {
    id: root

    required property ArtworkStore store
    /// The show or season item whose poster stands for the group.
    required property var item
    required property string title
    required property string line

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: poster.width + root.theme.itemGap + texts.implicitWidth + root.theme.itemGap + chevron.width
    implicitHeight: Math.max(root.theme.minTouchTarget, poster.height, texts.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: DownloadRows.groupName(root.title, root.line)

    ArtworkView {
        id: poster
        objectName: "groupPoster"
        anchors.verticalCenter: parent.verticalCenter
        width: root.theme.downloadPosterWidth
        height: implicitHeight
        shape: ArtworkShape.Poster
        tileWidth: root.theme.downloadPosterWidth
        picture: ArtworkImage {
            id: image
            objectName: "groupImage"
            store: root.store
            item: root.item
            kinds: ["primary"]
            pictureWidth: 400
        }
        hasPicture: image.hasPicture
        pictureSize: image.pictureSize
    }

    Column {
        id: texts
        x: poster.width + root.theme.itemGap
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x - root.theme.itemGap - chevron.width
        spacing: root.theme.lineGap
        Accessible.ignored: true

        ZaveloLabel {
            objectName: "groupTitle"
            width: parent.width
            text: root.title
            font: FontRole.Headline
            lineLimit: 2
            Accessible.ignored: true
        }

        ZaveloLabel {
            objectName: "groupLine"
            width: parent.width
            text: root.line
            font: FontRole.Metadata
            color: ColorRole.ContentSecondary
            lineLimit: 1
            Accessible.ignored: true
        }
    }

    IconImage {
        id: chevron
        readonly property real side: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize).pixelSize
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: chevron.side
        height: chevron.side
        sourceSize: Qt.size(chevron.side, chevron.side)
        source: ZaveloSymbols.source("chevron.right")
        color: root.theme.roleColor(ColorRole.ContentSecondary)
        Accessible.ignored: true
    }
}
