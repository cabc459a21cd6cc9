pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.App
import Zavelo.Screens.Downloads

// The scrolling frame of a wide downloads page whose content is a short column, as a show's seasons are: the
// large page title when one is given, the screen's side margins, the gap above the content and the room below
// it. It tells whether content has scrolled under the window's title row.
Flickable {
    id: root

    /// The large page title; none when empty.
    property string macTitle: ""
    /// The space above the content.
    required property real topGap
    default property alias content: stack.data

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    /// Content has scrolled under the window's title row, which then blurs what lies behind it.
    readonly property bool underTitleRow: TitleRowRules.scrolledUnder(root.contentY, root.topMargin)

    contentWidth: root.width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        width: root.width

        PageTitle {
            objectName: "pageTitle"
            width: column.width
            visible: root.macTitle !== ""
            text: root.macTitle
            margin: true
        }

        Column {
            id: stack
            x: root.theme.screenHorizontal
            width: column.width - 2 * root.theme.screenHorizontal
            topPadding: root.topGap
            bottomPadding: Math.max(root.theme.section, root.theme.libraryBottomInset)
            spacing: root.theme.section
        }
    }
}
