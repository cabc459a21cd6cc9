pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The title of a hero: the title's logo when the caller lends one, fitted to its height bounds, else the title
// as large text over the media.
Item {
    id: root

    property string title
    /// An item that draws the logo filling its bounds, or null.
    property Item logo: null
    property bool hasLogo: false
    property size logoSize: Qt.size(0, 0)
    /// The logo's ideal height, or undefined: then the logo is only kept below the theme's `logoHeight`.
    property var logoIdealHeight
    /// The title text's line limit; 0 for none.
    property int lineLimit: 0

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool showsLogo: root.logo !== null && root.hasLogo
    readonly property real logoHeight: CardRules.logoHeight(root.theme, root.logoIdealHeight)
    readonly property real logoWidth: root.logoSize.height > 0 ? root.logoHeight * root.logoSize.width / root.logoSize.height : 0

    implicitWidth: root.showsLogo ? root.logoWidth : titleText.implicitWidth
    implicitHeight: root.showsLogo ? root.logoHeight : titleText.implicitHeight

    CardText {
        id: titleText
        objectName: "titleText"
        width: root.width
        visible: !root.showsLogo
        text: root.title
        font: FontRole.Display
        color: root.theme.contentOnMedia
        lineLimit: root.lineLimit
    }

    LentItem {
        objectName: "titleLogo"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(root.logoWidth, root.width)
        height: root.logoHeight * width / Math.max(root.logoWidth, 1)
        visible: root.showsLogo
        item: root.logo
        Accessible.ignored: true
    }
}
