pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The wide downloads page around a horizontal hinge: the title, the notices in the region before the hinge, then
// per library section a grid that pages its lines, whole lines to each region, and the footer, whose grid pads
// its page so that the scroll ends on a whole page. Each section runs on right below the one before, and only the
// pages near the screen hold cells.
RegionScroll {
    id: root

    required property WideDownloads host

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    /// Content has scrolled under the window's title row, which then blurs what lies behind it.
    readonly property bool underTitleRow: edge.under

    objectName: "wideDownloadsRegionPages"

    PageTitle {
        objectName: "pageTitle"
        width: parent.width
        text: DownloadScreenTexts.downloadsTitle
        margin: true
    }

    Column {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        topPadding: root.paged ? 0 : ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)
        spacing: root.theme.section

        LeadingRegion {
            width: parent.width
            height: notices.implicitHeight
            visible: notices.implicitHeight > 0

            Column {
                id: notices
                width: parent.width
                spacing: root.theme.section

                // A repeater of at most one banner rather than a loader: the host's banner may come from a bound
                // file, whose components Qt 6.4's Loader refuses to make.
                Repeater {
                    model: root.host.offlineNotice !== null ? 1 : 0
                    delegate: root.host.offlineNotice
                    onItemAdded: (index, item) => item.width = Qt.binding(() => notices.width)
                }

                DownloadsNotice {
                    objectName: "diskNotice"
                    width: parent.width
                    visible: root.host.downloads.storageProblem !== undefined
                    title: DownloadScreenTexts.diskProblem
                    detail: root.host.downloads.storageProblem ?? ""
                }
            }
        }

        Repeater {
            model: WideDownloadSections {
                objectName: "wideSections"
                model: root.host.downloads
            }

            delegate: WideDownloadsSection {
                width: parent.width
                host: root.host
            }
        }
    }

    // The page's bottom space; paged, the footer's page ends the scroll.
    Item {
        width: parent.width
        height: root.paged ? 0 : Math.max(root.theme.section, root.theme.libraryBottomInset)
    }

    ScrollEdge {
        id: edge
        flickable: root
    }
}
