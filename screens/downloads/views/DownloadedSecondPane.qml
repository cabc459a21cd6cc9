pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The region after the hinge of a divided window: the downloaded title's overview, under room for the window's
// title row when the pane reaches the window's top, else from the pane's top padded by the margin.
Flickable {
    id: root

    required property DownloadedTitle title
    required property real barHeight
    required property foldPane pane

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real textWidth: root.title.readableWidth(root.theme, root.ZaveloEnvironment.layout,
                                                               root.width - 2 * root.theme.screenHorizontal)

    objectName: "downloadedSecondPane"
    contentWidth: root.width
    contentHeight: overview.y + overview.implicitHeight + root.theme.section
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    ZaveloLabel {
        id: overview
        objectName: "downloadedOverview"
        x: root.theme.screenHorizontal
        y: root.pane.touchesTop ? root.barHeight : root.theme.screenHorizontal
        width: root.textWidth
        text: root.title.overview
        color: ColorRole.ContentSecondary
    }
}
