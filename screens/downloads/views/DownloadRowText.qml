pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The text of a download's list row: the title, its status or facts and its progress, with the watched mark at the
// trailing edge.
Item {
    id: root

    required property downloadRowLook look

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: texts.implicitWidth + root.theme.itemGap + mark.implicitWidth + root.theme.itemGap
    implicitHeight: Math.max(root.theme.minTouchTarget, texts.implicitHeight)

    Column {
        id: texts
        x: root.theme.itemGap
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - texts.x - (mark.visible ? mark.width + root.theme.itemGap : 0)
        spacing: root.theme.lineGap

        ZaveloLabel {
            objectName: "rowTitle"
            width: texts.width
            text: root.look.title
            font: FontRole.Headline
            lineLimit: root.theme.downloadRowTitleLines
        }

        ZaveloLabel {
            objectName: "rowStatus"
            width: texts.width
            text: root.look.statusLine
            font: root.look.statusFailed ? FontRole.Caption : FontRole.Metadata
            color: root.look.statusFailed ? ColorRole.Destructive : ColorRole.ContentSecondary
            lineLimit: 1
        }

        ProgressBar {
            objectName: "rowProgress"
            width: texts.width
            visible: root.look.progress !== undefined
            inset: true
            fraction: root.look.progress === undefined ? 0 : root.look.progress
        }
    }

    IconImage {
        id: mark
        objectName: "rowWatched"
        readonly property real side: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize).pixelSize * 1.2
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.look.watched
        width: mark.side
        height: mark.side
        sourceSize: Qt.size(mark.side, mark.side)
        source: ZaveloSymbols.symbolSource(ZaveloSymbol.Watched)
        color: root.theme.roleColor(ColorRole.Watched)
        Accessible.role: Accessible.Graphic
        Accessible.name: DownloadScreenTexts.watched
    }
}
