pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The live TV page's heading: its large title, with the sort control at its trailing end while
// `sortInHeading`.
Item {
    id: root

    required property LiveTVModel model
    /// The page offers the sort control and the window's title row does not hold it.
    required property bool sortInHeading

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: title.implicitHeight

    PageTitle {
        id: title
        objectName: "liveTVTitle"
        width: root.width
        text: LiveTVPageRules.title
    }

    LiveTVSortMenu {
        objectName: "liveTVSort"
        anchors.right: root.right
        anchors.rightMargin: root.theme.screenHorizontal
        y: root.theme.macRootTitleTop
        visible: root.sortInHeading
        model: root.model
    }
}
