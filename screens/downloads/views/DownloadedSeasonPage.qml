pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The downloaded episodes of one season: a grid of episode cells under the season's title in a wide window, a list
// of download rows in a narrow one, with "Remove Season Downloads" after them. An episode is removed by its swipe
// or in edit mode; the whole season after the alert. A season with no downloads left shows no episodes and no
// removal until the stack lets it go. When the width class changes while the page is shown, the other form opens
// at the episode the user last brought to the top or gave the keyboard.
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
    readonly property bool editing: editMode.editing
    readonly property DownloadedEpisodeList episodes: episodeList
    /// The episode the user last brought to the top or gave the keyboard, by its place in the season's order.
    property int shownIndex: 0
    property bool shownFocused: false

    function shown(index: int, focused: bool) {
        root.shownIndex = index;
        root.shownFocused = focused;
    }

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: episodeList.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    DownloadedEpisodeList {
        id: episodeList
        model: root.downloads
        seriesID: root.seriesID
        season: root.season
    }

    DownloadsEditMode {
        id: editMode
        showsButton: root.wide
        empty: false
    }

    DownloadsEditButton {
        objectName: "editing"
        mode: editMode
    }

    // Each form comes from a file of its own: Qt 6.4's Loader makes its item in a context of its own, where a
    // component written here would refuse to be made.
    Loader {
        id: wideForm
        objectName: "wideForm"
        anchors.fill: parent
        focus: root.wide
        active: root.wide
        Component.onCompleted: wideForm.setSource("DownloadedSeasonWide.qml", {host: root})
        onLoaded: (wideForm.item as DownloadedSeasonWide).open(root.shownIndex, root.shownFocused)
    }

    Loader {
        id: listForm
        objectName: "listForm"
        anchors.fill: parent
        focus: !root.wide
        active: !root.wide
        Component.onCompleted: listForm.setSource("DownloadedSeasonNarrow.qml", {host: root})
        onLoaded: (listForm.item as DownloadedSeasonNarrow).open(root.shownIndex, root.shownFocused)
    }

    SeasonDeletionAlert {
        downloads: root.downloads
        shown: root.visible
    }
}
