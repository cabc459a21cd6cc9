pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The buttons of a downloaded title: play or resume once the file is on the device, "From Start" for a title left
// part way, and the download's state, which restarts a failed download at once and otherwise asks through
// `confirm`. Side by side when they fit, else stacked, else with the secondary buttons scrolling sideways.
Item {
    id: root

    required property DownloadedTitle title

    signal confirm

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int arrangement: root.title.arrangement(root.width, primary.visible ? primary.implicitWidth : 0,
                                                                   secondary.implicitWidth, root.theme.actionGap)
    readonly property bool stacked: root.arrangement > 0 && primary.visible

    implicitHeight: root.stacked ? primary.implicitHeight + root.theme.actionGap + secondary.implicitHeight
                                 : Math.max(primary.visible ? primary.implicitHeight : 0, secondary.implicitHeight)

    ZaveloButton {
        id: primary
        objectName: "downloadedPlay"
        visible: root.title.showsPrimary
        width: root.ZaveloEnvironment.accessibilityTextSize ? root.width : Math.min(root.width, implicitWidth)
        title: root.title.primaryTitle
        symbol: ZaveloSymbol.Play
        emphasis: Emphasis.Primary
        holdsAccent: true
        onActivated: root.title.play()
    }

    Flickable {
        objectName: "secondaryScroller"
        x: root.stacked || !primary.visible ? 0 : primary.width + root.theme.actionGap
        y: root.stacked ? primary.implicitHeight + root.theme.actionGap : 0
        width: Math.min(secondary.implicitWidth, root.width - x)
        height: secondary.implicitHeight
        contentWidth: secondary.implicitWidth
        interactive: root.arrangement === 2
        clip: root.arrangement === 2
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: secondary
            spacing: root.theme.actionGap

            ZaveloIconButton {
                objectName: "downloadedFromStart"
                visible: root.title.showsFromStart
                title: DownloadScreenTexts.fromStart
                symbol: ZaveloSymbol.FromStartCircle
                onActivated: root.title.playFromStart()
            }

            DownloadButton {
                objectName: "downloadedState"
                downloadState: root.title.buttonState
                waitingCaption: DownloadScreenTexts.waitingForNetwork
                onActivated: {
                    if (root.title.downloadTapped())
                        root.confirm()
                }
            }
        }
    }
}
