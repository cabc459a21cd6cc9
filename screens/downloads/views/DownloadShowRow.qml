pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// A downloaded show in the downloads list: its group row, one control that opens the show outside edit mode and is
// switched off in it, where the remove control asks to remove the whole show. The menu offers the same removal at
// all times.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property var show
    required property bool editing

    signal open

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property string name: DownloadRows.showName(root.show)
    readonly property string line: DownloadRows.showLine(root.show)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Activated {
        id: button
        objectName: "showButton"
        anchors.fill: parent
        focus: true
        enabled: !root.editing
        cornerRadius: root.theme.artworkRadius
        Accessible.name: DownloadRows.groupName(root.name, root.line)
        onActivated: root.open()

        contentItem: GroupRow {
            store: root.downloads.artwork
            item: DownloadRows.showItem(root.show)
            title: root.name
            line: root.line
        }
    }

    RemoveControl {
        objectName: "removeControl"
        visible: root.editing
        title: root.name
        onActivated: root.downloads.askToRemoveShowOf(DownloadRows.showSeriesID(root.show))
    }

    DownloadGroupContextMenu {
        onRemove: root.downloads.askToRemoveShowOf(DownloadRows.showSeriesID(root.show))
    }
}
