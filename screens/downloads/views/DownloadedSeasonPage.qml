pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The downloaded episodes of one season. An episode is removed at once, by its swipe or in edit mode; the whole
// season by "Remove Season Downloads" after the alert. A season with no downloads left shows no rows and no
// removal until the stack lets it go.
Rectangle {
    id: root

    required property DownloadsModel downloads
    /// Null where the page lives without the server.
    required property BrowseModel browse
    required property string seriesID
    /// A season number, or undefined for the episodes without one.
    required property var season

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool wide: ReadableWidth.isWide(root.ZaveloEnvironment.layout)

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: episodes.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    DownloadsEditMode {
        id: editMode
        showsButton: root.wide
        empty: false
    }

    DownloadsEditButton {
        objectName: "editing"
        mode: editMode
    }

    ListView {
        id: list
        objectName: "episodeList"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        rightMargin: ReadableWidth.trailingMargin(root.ZaveloEnvironment.layout, root.theme)
        bottomMargin: Math.max(root.theme.section, root.theme.libraryBottomInset)
        boundsBehavior: Flickable.StopAtBounds
        model: DownloadedEpisodeList {
            id: episodes
            model: root.downloads
            seriesID: root.seriesID
            season: root.season
        }
        // The heading and the season's removal come from files: Qt 6.4's list views make them in a context of
        // their own, where a component written here would refuse to be made.
        header: Qt.createComponent("DownloadedSeasonTitle.qml", list)
        footer: Qt.createComponent("RemoveSeasonFooter.qml", list)
        delegate: DownloadsListRow {
            id: row
            required property string itemID

        ScrollEdge {
            flickable: list
        }

            width: list.width - list.rightMargin
            downloads: root.downloads
            browse: root.browse
            entryID: row.itemID
            isShow: false
            show: undefined
            editing: editMode.editing
            onPush: route => root.push(route)
        }
    }

    SeasonDeletionAlert {
        downloads: root.downloads
        shown: root.visible
    }
}
