pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The downloaded seasons of one show, each opening its episodes: a grid of season cells under the show's name in
// a wide window, a list of season rows in a narrow one. A season goes only after the removal alert. A show with no
// downloads left shows an empty page until the stack lets it go. When the width class changes while the page is
// shown, the other form opens at the season the user last brought to the top or gave the keyboard.
Rectangle {
    id: root

    required property DownloadsModel downloads
    required property string seriesID

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool wide: ReadableWidth.isWide(root.ZaveloEnvironment.layout)
    readonly property bool editing: editMode.editing
    readonly property DownloadedSeasonList seasons: seasonList
    /// The season the user last brought to the top or gave the keyboard, by its place in the show's order.
    property int shownIndex: 0
    property bool shownFocused: false

    function shown(index: int, focused: bool) {
        root.shownIndex = index;
        root.shownFocused = focused;
    }

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: seasonList.showName
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    DownloadedSeasonList {
        id: seasonList
        model: root.downloads
        seriesID: root.seriesID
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
        Component.onCompleted: wideForm.setSource("DownloadedShowWide.qml", {host: root})
        onLoaded: (wideForm.item as DownloadedShowWide).open(root.shownIndex, root.shownFocused)
    }

    Loader {
        id: listForm
        objectName: "listForm"
        anchors.fill: parent
        focus: !root.wide
        active: !root.wide
        Component.onCompleted: listForm.setSource("DownloadedShowNarrow.qml", {host: root})
        onLoaded: (listForm.item as DownloadedShowNarrow).open(root.shownIndex, root.shownFocused)
    }

    SeasonDeletionAlert {
        downloads: root.downloads
        shown: root.visible
    }
}
