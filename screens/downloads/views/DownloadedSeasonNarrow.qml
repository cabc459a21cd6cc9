pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The downloaded season's page in a narrow window: a download row per episode under the season's title, then the
// season's removal, opening where the wide grid was.
ListView {
    id: root

    required property DownloadedSeasonPage host

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    /// The list has opened where its host asked; until then the focus its current row takes is not the user's.
    property bool opened: false

    /// Keeps the row that took the keyboard in view, so that Tab reaches the next one.
    function follow(index: int) {
        root.positionViewAtIndex(index, ListView.Contain);
        if (root.opened)
            root.host.shown(index, true);
    }

    /// Opens at the episode at that place in the season's order, with the keyboard on it when `focused`.
    function open(index: int, focused: bool) {
        if (index > 0)
            root.positionViewAtIndex(index, ListView.Beginning);
        if (focused)
            root.itemAtIndex(index)?.nextItemInFocusChain(true)?.forceActiveFocus(Qt.TabFocusReason);
        root.opened = true;
    }

    objectName: "episodeList"
    focus: true
    activeFocusOnTab: true
    rightMargin: ReadableWidth.trailingMargin(root.ZaveloEnvironment.layout, root.theme)
    bottomMargin: Math.max(root.theme.section, root.theme.libraryBottomInset)
    boundsBehavior: Flickable.StopAtBounds
    model: root.host.episodes
    onMovementEnded: root.host.shown(Math.max(0, root.indexAt(1, Math.max(root.contentY, 0) + 1)), false)

    // The heading and the season's removal come from files: Qt 6.4's list views make them in a context of their
    // own, where a component written here would refuse to be made.
    header: Qt.createComponent("DownloadedSeasonTitle.qml", root)
    footer: Qt.createComponent("RemoveSeasonFooter.qml", root)
    // A focus scope around the row tells when the keyboard is anywhere in it.
    delegate: FocusScope {
        id: slot
        required property int index
        required property string itemID
        required property var record

        width: root.width - root.rightMargin
        height: row.height
        onActiveFocusChanged: if (slot.activeFocus) root.follow(slot.index)

        DownloadsListRow {
            id: row
            width: slot.width
            focus: true
            downloads: root.host.downloads
            browse: root.host.browse
            entryID: slot.itemID
            record: slot.record
            isShow: false
            show: undefined
            editing: root.host.editing
            onPush: route => root.host.push(route)
        }
    }

    ScrollEdge {
        flickable: root
    }
}
