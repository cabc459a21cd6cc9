pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The downloaded show's page in a narrow window: a row per season under the show's name, opening where the wide
// grid was.
ListView {
    id: root

    required property DownloadedShowPage host

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    /// The list has opened where its host asked; until then the focus its current row takes is not the user's.
    property bool opened: false

    /// Keeps the row that took the keyboard in view, so that Tab reaches the next one.
    function follow(index: int) {
        root.positionViewAtIndex(index, ListView.Contain);
        if (root.opened)
            root.host.shown(index, true);
    }

    /// Opens at the season at that place in the show's order, with the keyboard on it when `focused`.
    function open(index: int, focused: bool) {
        if (index > 0)
            root.positionViewAtIndex(index, ListView.Beginning);
        if (focused)
            (root.itemAtIndex(index) as DownloadedSeasonRow)?.focusButton();
        root.opened = true;
    }

    objectName: "seasonList"
    focus: true
    activeFocusOnTab: true
    rightMargin: ReadableWidth.trailingMargin(root.ZaveloEnvironment.layout, root.theme)
    bottomMargin: Math.max(root.theme.section, root.theme.libraryBottomInset)
    boundsBehavior: Flickable.StopAtBounds
    model: root.host.seasons
    onMovementEnded: root.host.shown(Math.max(0, root.indexAt(1, Math.max(root.contentY, 0) + 1)), false)

    // The heading comes from its file: Qt 6.4's list views make it in a context of their own, where a component
    // written here would refuse to be made.
    header: Qt.createComponent("DownloadedShowTitle.qml", root)
    delegate: DownloadedSeasonRow {
        id: row
        required property int index

        width: root.width - root.rightMargin
        downloads: root.host.downloads
        seriesID: root.host.seriesID
        onPush: route => root.host.push(route)
        onButtonFocusedChanged: if (row.buttonFocused) root.follow(row.index)
    }

    ScrollEdge {
        flickable: root
    }
}
