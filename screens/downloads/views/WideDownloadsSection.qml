pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// One section of the wide downloads page around a horizontal hinge, as its sections model hands it over: a
// library section's heading over its cells, every line as tall as the cell of the section's longest name, or the
// footer as a grid of one cell. Paged, the heading heads the first region it fills and the cells are made only
// on the pages near the screen; while measured, or where a region cannot take a line, its plain form stands in.
RegionGrid {
    id: root

    required property WideDownloads host
    required property int kind
    required property string text
    required property var ids
    required property var entries
    required property var stills
    required property var probe
    required afterGrid
    required padsToPage

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool footer: root.kind === WideDownloadRows.Kind.footer
    readonly property real cellWidth: Math.max(10, (root.width - (root.columns - 1) * root.columnSpacing)
                                                   / root.columns)

    count: root.footer ? 1 : root.ids.length
    columns: root.footer ? 1 : root.ZaveloEnvironment.layout.rowColumns(root.theme)
    spacing: root.footer ? 0 : root.theme.itemGap
    columnSpacing: root.footer ? 0 : root.theme.rowColumnGap
    headerGap: root.footer ? 0 : root.theme.heading
    header: root.footer ? null : heading
    probe: root.footer ? null : probeCell
    cell: root.footer ? footerCell : entryCell

    Column {
        width: parent.width
        spacing: root.headerGap

        // A repeater of one rather than a loader, which in Qt 6.4 refuses this bound file's components.
        Repeater {
            model: 1
            delegate: root.footer ? footerCell : heading
        }

        Grid {
            columns: root.columns
            columnSpacing: root.columnSpacing
            rowSpacing: root.spacing

            Repeater {
                // Paged, the regions make the cells; the plain form holds none meanwhile.
                model: root.footer || root.paged ? 0 : root.count
                delegate: entryCell
            }
        }
    }

    Component {
        id: heading

        LeadingRegion {
            width: root.width
            height: title.implicitHeight

            Text {
                id: title
                objectName: "sectionHeading"
                width: parent.width
                text: root.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
                color: root.theme.roleColor(ColorRole.ContentPrimary)
                Accessible.role: Accessible.Heading
                Accessible.name: title.text
            }
        }
    }

    Component {
        id: probeCell

        WideDownloadEntry {
            width: root.cellWidth
            enabled: false
            downloads: root.host.downloads
            browse: root.host.browse
            editing: root.host.editing
            entry: root.probe
            still: undefined
        }
    }

    // Each cell reads its entry again whenever the section's entries change: a transfer's progress redraws the
    // cell in place.
    Component {
        id: entryCell

        WideDownloadEntry {
            id: entry
            required property int index
            objectName: "wideEntry"
            width: root.cellWidth
            downloads: root.host.downloads
            browse: root.host.browse
            editing: root.host.editing
            entry: root.entries[entry.index]
            still: root.stills[entry.index]
            onPush: route => root.host.push(route)
        }
    }

    // The grid's one cell, and its own probe.
    Component {
        id: footerCell

        LeadingRegion {
            required property int index
            width: root.width
            height: footerText.implicitHeight

            Text {
                id: footerText
                objectName: "downloadsFooter"
                width: parent.width
                text: root.text
                textFormat: Text.PlainText
                font: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize)
                color: root.theme.roleColor(ColorRole.ContentSecondary)
            }
        }
    }
}
