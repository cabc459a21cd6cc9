pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// One entry of the narrow downloads list as a list model of it hands it over: a download row, or a downloaded
// show's row. Either opens its entry through `open`.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    required property string entryID
    required property bool isShow
    required property var record
    required property var show
    required property bool editing

    signal open(string entryID)

    implicitHeight: root.isShow ? showRows.implicitHeight : downloadRows.implicitHeight

    // Repeaters of at most one row, as Qt 6.4's Loader refuses bound components.
    Item {
        id: downloadRows
        implicitHeight: childrenRect.height
        width: root.width

        Repeater {
            model: root.isShow ? 0 : 1

            DownloadRow {
                objectName: "downloadRow"
                width: root.width
                focus: true
                downloads: root.downloads
                browse: root.browse
                record: root.record
                editing: root.editing
                onOpen: root.open(root.entryID)
            }
        }
    }

    Item {
        id: showRows
        implicitHeight: childrenRect.height
        width: root.width

        Repeater {
            model: root.isShow ? 1 : 0

            DownloadShowRow {
                objectName: "showRow"
                width: root.width
                focus: true
                downloads: root.downloads
                show: root.show
                editing: root.editing
                onOpen: root.open(root.entryID)
            }
        }
    }
}
