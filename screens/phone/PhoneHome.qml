import QtQuick
import Zavelo.Screens.Browse

Item {
    required property BrowseModel browse
    required property string userName
    required property bool sidebarHidden
}
