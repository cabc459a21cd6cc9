pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The scrolling frame of a wide downloads page: one list over a flat row model, so that only the rows on screen
// exist, under the large page title when one is given and the gap above the content, with room below it. Rows
// keep the screen's side margins themselves (`inset`). It tells whether content has scrolled under the window's
// title row.
ListView {
    id: root

    /// The large page title; none when empty.
    property string macTitle: ""
    /// The space above the content.
    required property real topGap

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    /// The side margin of every row.
    readonly property real inset: root.theme.screenHorizontal
    /// Content has scrolled under the window's title row, which then blurs what lies behind it.
    readonly property bool underTitleRow: edge.under

    /// Brings the row whose control took the keyboard's focus into view, and keeps it made while it has the focus,
    /// so that the next row exists for Tab to reach.
    function follow(index: int) {
        root.currentIndex = index;
        root.positionViewAtIndex(index, ListView.Contain);
    }

    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    bottomMargin: Math.max(root.theme.section, root.theme.libraryBottomInset)
    ScrollBar.vertical: ScrollBar {}

    // The title's height is bound rather than laid out, so the list knows it when it first places its rows and
    // opens at its top. The title comes from its file: Qt 6.4's list views make their header in a context of their
    // own, where a component written here would refuse to be made.
    header: Qt.createComponent("WideDownloadsTitle.qml", root)

    ScrollEdge {
        id: edge
        flickable: root
    }
}
