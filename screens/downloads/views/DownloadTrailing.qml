pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The control at a download's trailing edge: nothing, or an empty square in a grid, for a finished download;
// "Retry", which restarts a failed one at once; a progress ring that asks before cancelling an unfinished one.
Item {
    id: root

    required property downloadRowLook look

    signal retry
    signal askCancel

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real side: root.theme.minTouchTarget

    implicitWidth: root.look.trailing === DownloadTrailingKind.Kind.none ? 0
                 : root.look.trailing === DownloadTrailingKind.Kind.retry ? Math.max(root.side, retryButton.implicitWidth)
                 : root.side
    implicitHeight: root.look.trailing === DownloadTrailingKind.Kind.none ? 0 : root.side

    Activated {
        id: retryButton
        objectName: "retryButton"
        anchors.fill: parent
        implicitWidth: retryLabel.implicitWidth + 2 * root.theme.lineGap
        visible: root.look.trailing === DownloadTrailingKind.Kind.retry
        cornerRadius: root.theme.artworkRadius
        Accessible.name: DownloadScreenTexts.retry
        onActivated: root.retry()

        // A plain child: a named object inside the content item would keep Qt from making that item late.
        Text {
            id: retryLabel
            anchors.centerIn: parent
            text: DownloadScreenTexts.retry
            textFormat: Text.PlainText
            font: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.Accent)
            Accessible.ignored: true
        }
    }

    Activated {
        objectName: "cancelRing"
        anchors.fill: parent
        visible: root.look.trailing === DownloadTrailingKind.Kind.ring
        cornerRadius: root.width / 2
        Accessible.name: DownloadScreenTexts.ringName
        onActivated: root.askCancel()

        contentItem: Item {
            DownloadProgressRing {
                objectName: "progressRing"
                anchors.centerIn: parent
                size: 26
                fraction: root.look.ringFraction
            }
        }
    }
}
