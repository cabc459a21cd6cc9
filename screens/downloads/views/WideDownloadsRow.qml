pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// One row of the wide downloads page as its rows model hands it over: the offline notice the host gives, the
// disk's refusal, a section's heading, one line of a section's grid or the footer. A grid line is as tall as
// the cell of the section's longest name, so every line of a section has the same height.
Item {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    required property bool editing
    required property Component offlineNotice
    required property int columns
    /// Each region's own columns across a side-by-side fold; undefined elsewhere.
    required property var folded
    required property int kind
    required property string text
    required property var ids
    required property var entries
    required property var stills
    required property var probe
    required property bool afterGrid

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real cellWidth: root.folded ? root.folded.width
                                                  : (root.width - (root.columns - 1) * root.theme.rowColumnGap)
                                                    / root.columns
    // Before a vertical hinge the notices, headings and the footer keep to the region before it.
    readonly property real leadingWidth: Math.min(root.width, LayoutBindings.leadingRegionWidth(
                                                      root.ZaveloEnvironment.layout, root.theme) ?? root.width)

    implicitHeight: root.kind === WideDownloadRows.Kind.offline ? offline.implicitHeight + root.theme.section
                  : root.kind === WideDownloadRows.Kind.disk ? disk.implicitHeight + root.theme.section
                  : root.kind === WideDownloadRows.Kind.heading ? heading.y + heading.implicitHeight + root.theme.heading
                  : root.kind === WideDownloadRows.Kind.cells ? line.height + root.theme.itemGap
                  : footer.implicitHeight + root.theme.section

    // A repeater of at most one banner rather than a loader: the host's banner may come from a bound file, whose
    // components Qt 6.4's Loader refuses to make.
    Item {
        id: offline
        width: root.leadingWidth
        implicitHeight: offline.childrenRect.height

        Repeater {
            model: root.kind === WideDownloadRows.Kind.offline ? 1 : 0
            delegate: root.offlineNotice
            onItemAdded: (index, item) => item.width = Qt.binding(() => offline.width)
        }
    }

    DownloadsNotice {
        id: disk
        objectName: "diskNotice"
        width: root.leadingWidth
        visible: root.kind === WideDownloadRows.Kind.disk
        title: DownloadScreenTexts.diskProblem
        detail: root.kind === WideDownloadRows.Kind.disk ? root.text : ""
    }

    Text {
        id: heading
        objectName: "sectionHeading"
        y: root.afterGrid ? root.theme.section : 0
        width: root.leadingWidth
        visible: root.kind === WideDownloadRows.Kind.heading
        text: root.kind === WideDownloadRows.Kind.heading ? root.text : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
        color: root.theme.roleColor(ColorRole.ContentPrimary)
        Accessible.role: Accessible.Heading
        Accessible.name: heading.text
    }

    Row {
        id: line
        objectName: "gridLine"
        visible: root.kind === WideDownloadRows.Kind.cells
        height: probeCell.implicitHeight
        spacing: root.theme.rowColumnGap

        Repeater {
            model: root.kind === WideDownloadRows.Kind.cells ? root.ids : []

            WideDownloadEntry {
                id: gridCell
                required property int index
                objectName: "wideEntry"
                width: root.cellWidth
                transform: Translate {
                    x: root.folded ? root.folded.cellShift(gridCell.index, root.cellWidth + root.theme.rowColumnGap,
                                                           root.theme.rowColumnGap) : 0
                }
                height: line.height
                downloads: root.downloads
                browse: root.browse
                editing: root.editing
                entry: root.entries[gridCell.index]
                still: root.stills[gridCell.index]
                onPush: route => root.push(route)
            }
        }
    }

    // The longest name's cell, never shown: it measures the line.
    WideDownloadEntry {
        id: probeCell
        width: root.cellWidth
        visible: false
        enabled: false
        downloads: root.downloads
        browse: root.browse
        editing: root.editing
        entry: root.kind === WideDownloadRows.Kind.cells ? root.probe : undefined
        still: undefined
    }

    Text {
        id: footer
        objectName: "downloadsFooter"
        width: root.leadingWidth
        visible: root.kind === WideDownloadRows.Kind.footer
        text: root.kind === WideDownloadRows.Kind.footer ? root.text : ""
        textFormat: Text.PlainText
        font: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize)
        color: root.theme.roleColor(ColorRole.ContentSecondary)
    }
}
