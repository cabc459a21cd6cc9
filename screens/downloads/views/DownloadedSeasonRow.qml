pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// One downloaded season on its show's page: its poster, label, episode count and size. It opens the season's
// page; its swipe and its menu only ask for the season's removal, which the alert confirms.
SwipeActionDelegate {
    id: root

    required property DownloadsModel downloads
    required property string seriesID
    required property var number
    required property string label
    required property string line
    required property var item

    signal push(var route)

    /// The keyboard is on the row's button.
    readonly property bool buttonFocused: seasonButton.activeFocus

    function focusButton() {
        seasonButton.forceActiveFocus(Qt.TabFocusReason);
    }

    objectName: "seasonRow"
    title: DownloadScreenTexts.remove
    systemImage: "trash"
    topPadding: root.theme.lineGap
    bottomPadding: root.theme.lineGap
    leftPadding: root.theme.screenHorizontal
    rightPadding: root.theme.screenHorizontal
    Accessible.name: seasonButton.Accessible.name
    onActionTriggered: root.downloads.askToRemoveSeasonOf(root.seriesID, root.number)

    // The button is named, so Qt makes the content with the row rather than late: a content item made late
    // upsets the row's swipe and height.
    contentItem: Activated {
        id: seasonButton
        objectName: "seasonButton"
        cornerRadius: root.theme.artworkRadius
        Accessible.name: DownloadRows.groupName(root.label, root.line)
        onActivated: root.push(DownloadRows.seasonRoute(root.seriesID, root.number))

        contentItem: GroupRow {
            store: root.downloads.artwork
            item: root.item
            title: root.label
            line: root.line
        }

        DownloadGroupContextMenu {
            onRemove: root.downloads.askToRemoveSeasonOf(root.seriesID, root.number)
        }
    }
}
