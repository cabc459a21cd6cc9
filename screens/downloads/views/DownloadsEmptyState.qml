pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The downloads page with nothing on the device: its heading, then what to do about it, at the top of a narrow
// window and in the middle of a wide one.
TitledPage {
    id: root

    /// With it the offline banner heads the message.
    property OfflineEnvironment offline: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool wide: ReadableWidth.isWide(root.ZaveloEnvironment.layout)

    title: DownloadScreenTexts.downloadsTitle

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: flick.width
        contentHeight: Math.max(message.implicitHeight, root.wide ? flick.height : 0)
        boundsBehavior: Flickable.StopAtBounds

        ScrollEdge {
            flickable: flick
        }

        Column {
            id: message
            objectName: "emptyMessage"
            width: Math.min(flick.width, ReadableWidth.listWidth(root.ZaveloEnvironment.layout, root.theme))
            // Before a vertical hinge the message keeps to the region before it.
            x: ReadableWidth.keepsBeforeHinge(root.ZaveloEnvironment.layout, root.theme)
               ? 0 : (flick.width - message.width) / 2
            y: root.wide ? Math.max(0, (flick.height - message.height) / 2) : 0
            padding: root.theme.screenHorizontal
            topPadding: root.wide ? 0 : root.theme.lineGap
            spacing: root.theme.lineGap

            // The column's padding is the banner's inset. A repeater of at most one banner, as Qt 6.4's Loader makes
            // its item in a context of its own, where a component written here would refuse to be made.
            Repeater {
                model: root.offline !== null ? 1 : 0

                OfflineNotice {
                    id: banner
                    width: message.width - 2 * root.theme.screenHorizontal
                    height: banner.implicitHeight + root.theme.actionGap - root.theme.lineGap
                    offline: root.offline
                }
            }

            ZaveloLabel {
                objectName: "emptyTitle"
                width: message.width - 2 * root.theme.screenHorizontal
                text: DownloadScreenTexts.nothingDownloaded
                font: FontRole.Title
                horizontalAlignment: root.wide ? Text.AlignHCenter : Text.AlignLeft
            }

            ZaveloLabel {
                objectName: "emptyHint"
                width: message.width - 2 * root.theme.screenHorizontal
                text: DownloadScreenTexts.downloadHint
                font: FontRole.Body
                color: ColorRole.ContentSecondary
                horizontalAlignment: root.wide ? Text.AlignHCenter : Text.AlignLeft
            }
        }
    }
}
