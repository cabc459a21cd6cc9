pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// One entry of the narrow downloads list: its download or show row, with "Remove" behind a swipe towards the
// leading edge. A title goes at once; a show only asks for its removal. In edit mode each row shows its own remove
// control, which asks first.
SwipeActionDelegate {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    required property string entryID
    required property bool isShow
    required property var record
    required property var show
    required property bool editing

    signal push(var route)

    function remove() {
        if (root.isShow)
            root.downloads.askToRemoveShowOf(DownloadRows.showSeriesID(root.show))
        else
            root.downloads.removeItems([DownloadRows.itemID(root.record)])
    }

    objectName: "downloadsListRow"
    title: DownloadScreenTexts.remove
    systemImage: "trash"
    topPadding: root.theme.lineGap
    bottomPadding: root.theme.lineGap
    leftPadding: root.theme.screenHorizontal
    rightPadding: root.theme.screenHorizontal
    Accessible.name: root.isShow ? DownloadRows.showName(root.show) : DownloadRows.look(root.record, false).title
    onActionTriggered: root.remove()

    // Its objects are named, so Qt makes the content with the row rather than late: a content item made late
    // upsets the row's swipe and height.
    contentItem: Item {
        implicitHeight: entry.implicitHeight

        DownloadListEntry {
            id: entry
            width: parent.width
            downloads: root.downloads
            browse: root.browse
            entryID: root.entryID
            isShow: root.isShow
            record: root.record
            show: root.show
            editing: root.editing
            onOpen: root.push(root.isShow ? DownloadRows.showRoute(DownloadRows.showSeriesID(root.show))
                                          : DownloadRows.detailRoute(DownloadRows.itemID(root.record)))
        }
    }
}
