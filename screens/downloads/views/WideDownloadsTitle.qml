pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The head of a wide downloads page: the large page title when the page has one, and the gap above the content.
// The page's list makes it from this file without giving it properties, so it reads the page it heads.
Item {
    id: root

    readonly property WideDownloadsPage page: root.ListView.view as WideDownloadsPage

    width: root.page.width
    height: (root.page.macTitle !== "" ? title.implicitHeight : 0) + root.page.topGap

    PageTitle {
        id: title
        objectName: "pageTitle"
        width: root.page.width
        visible: root.page.macTitle !== ""
        text: root.page.macTitle
        margin: true
    }
}
