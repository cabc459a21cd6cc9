pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Shell
import Zavelo.Screens.Browse

// The account button that the home page adds to the window's title row; it shows the account sheet.
TitleRowItem {
    id: root

    required property BrowseModel browse

    objectName: "accountTitleItem"
    kind: TitleRowItem.Kind.account
    onTriggered: root.browse.navigator.setAccountShown(true)
}
