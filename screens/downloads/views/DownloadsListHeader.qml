pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The head of the narrow downloads list: the page's title, then the offline banner while the list has one. The
// list makes it from this file without giving it properties, so it reads the list it heads.
Column {
    id: root

    readonly property DownloadsList list: root.ListView.view as DownloadsList

    width: root.list.width - root.list.rightMargin

    PageTitle {
        objectName: "pageTitle"
        width: root.width
        text: DownloadScreenTexts.downloadsTitle
        margin: true
    }

    // A repeater of at most one banner, as Qt 6.4's Loader makes its item in a context of its own, where a
    // component written here would refuse to be made.
    Repeater {
        model: root.list.offline !== null ? 1 : 0

        OfflineNotice {
            width: root.width
            offline: root.list.offline
        }
    }
}
