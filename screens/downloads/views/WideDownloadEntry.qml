pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// One entry of a library section in a wide grid: a download's cell, which opens the title's page, or a show's,
// which opens the show's downloads and asks before removing them all.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    required property var entry
    /// A show's still, as the rows model hands it over; undefined for a title.
    required property var still
    required property bool editing

    /// The route to push, as `Route` values.
    signal push(var route)

    readonly property bool hasEntry: root.entry !== undefined
    readonly property bool isShow: root.hasEntry && DownloadRows.entryIsShow(root.entry)
    readonly property var show: DownloadRows.entryShow(root.entry)

    /// The cell made for the entry; the grid sets its height, so its own implicit height is what the cell needs.
    property Item cell: null

    implicitHeight: root.cell ? root.cell.implicitHeight : 0

    // Repeaters of at most one cell, as Qt 6.4's Loader refuses bound components.
    Item {
        width: root.width

        Repeater {
            model: root.hasEntry && !root.isShow ? 1 : 0
            onItemAdded: (index, item) => root.cell = item

            WideItemEntry {
                objectName: "itemEntry"
                width: root.width
                height: root.height
                focus: true
                downloads: root.downloads
                editing: root.editing
                browse: root.browse
                record: DownloadRows.entryRecord(root.entry)
                onOpen: root.push(DownloadRows.detailRoute(DownloadRows.itemID(DownloadRows.entryRecord(root.entry))))
            }
        }
    }

    Item {
        width: root.width

        Repeater {
            model: root.isShow ? 1 : 0
            onItemAdded: (index, item) => root.cell = item

            WideGroupEntry {
                objectName: "groupEntry"
                width: root.width
                height: root.height
                focus: true
                downloads: root.downloads
                editing: root.editing
                title: DownloadRows.showName(root.show)
                line: DownloadRows.showLine(root.show)
                still: root.still
                onOpen: root.push(DownloadRows.showRoute(DownloadRows.showSeriesID(root.show)))
                onRemove: root.downloads.askToRemoveShowOf(DownloadRows.showSeriesID(root.show))
            }
        }
    }
}
