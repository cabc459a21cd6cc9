pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Downloads

// A downloaded show or season in a wide grid: an episode row of its name and facts over the still of one of its
// episodes, with a chevron. Outside edit mode it opens the group; in edit mode its remove control runs `remove`,
// which its menu offers at all times.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property string title
    required property string line
    /// The picture that stands for the group, as the rows models hand it over: the still's item, its picture
    /// kinds and its pin's salt; undefined for none.
    required property var still
    required property bool editing

    signal open
    signal remove

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: row.implicitWidth + chevron.width
    implicitHeight: row.implicitHeight

    Accessible.role: Accessible.Button
    Accessible.name: root.title + ", " + root.line

    EpisodeRow {
        id: row
        objectName: "cellRow"
        width: root.width - chevron.width
        height: root.height
        focus: true
        title: root.title
        metadata: root.line
        picture: ArtworkImage {
            id: image
            objectName: "cellImage"
            store: root.downloads.artwork
            item: root.still?.stillItem ?? ({})
            kinds: root.still?.stillKinds ?? []
            pictureWidth: WideDownloadsRules.pictureWidth(root.ZaveloEnvironment.layout.usesWideRowThumbnails(root.theme))
            pinSalt: root.still?.stillSalt ?? ""
        }
        hasPicture: image.hasPicture
        pictureSize: image.pictureSize
        selectable: !root.editing
        placeholderSymbol: ZaveloSymbol.Videos
        titleLines: root.theme.downloadRowTitleLines
        onSelect: root.open()
    }

    Item {
        id: chevron
        anchors.right: parent.right
        width: root.theme.minTouchTarget
        height: root.height

        IconImage {
            readonly property real side: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize).pixelSize
            anchors.centerIn: parent
            width: side
            height: side
            sourceSize: Qt.size(side, side)
            source: ZaveloSymbols.source("chevron.right")
            color: root.theme.roleColor(ColorRole.ContentSecondary)
            Accessible.ignored: true
        }
    }

    RemoveControl {
        objectName: "removeControl"
        z: 2
        visible: root.editing
        title: root.title
        onActivated: root.remove()
    }

    DownloadGroupContextMenu {
        onRemove: root.remove()
    }
}
