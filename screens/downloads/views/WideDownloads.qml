pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The downloads page of a wide window: the "Downloads" title, the host's offline notice when it gives one, the
// disk's refusal while downloads cannot be saved, a titled grid per library section and the space used. Only the
// rows on screen exist; a transfer's progress redraws its own cell. Around a horizontal hinge the page pages by
// region instead.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    /// The page's edit mode, in which the cells neither open nor play and show their remove controls.
    required property bool editing
    /// The banner that says the server cannot be reached, shown first; none while the server answers.
    property Component offlineNotice: null

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    /// Content has scrolled under the window's title row, which then blurs what lies behind it.
    readonly property bool underTitleRow: pages.item ? (pages.item as WideDownloadsRegionPages).underTitleRow
                                                     : list.underTitleRow
    readonly property bool stacked: root.ZaveloEnvironment.layout.isStackedFold()
    // Across a side-by-side fold each region takes its own row columns, and no cell straddles the hinge.
    readonly property var folded: LayoutBindings.foldedRowColumns(root.ZaveloEnvironment.layout, root.theme)
    readonly property int columns: root.folded ? 2 * root.folded.perRegion
                                               : root.ZaveloEnvironment.layout.rowColumns(root.theme)

    WideDownloadRows {
        id: rows
        objectName: "wideRows"
        model: root.downloads
        columns: root.columns
        offlineNotice: root.offlineNotice !== null
    }

    WideDownloadsPage {
        id: list
        objectName: "wideDownloads"
        anchors.fill: parent
        visible: !root.stacked
        focus: !root.stacked
        macTitle: DownloadScreenTexts.downloadsTitle
        topGap: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)
        // Hidden around a horizontal hinge, it makes no rows.
        model: root.stacked ? null : rows
        delegate: FocusScope {
            id: slot
            required property int index
            required property int kind
            required property string text
            required property var ids
            required property var entries
            required property var stills
            required property var probe
            required property bool afterGrid

            width: list.width
            height: content.implicitHeight
            onActiveFocusChanged: if (slot.activeFocus) list.follow(slot.index)

            WideDownloadsRow {
                id: content
                x: list.inset
                width: slot.width - 2 * list.inset
                downloads: root.downloads
                browse: root.browse
                editing: root.editing
                offlineNotice: root.offlineNotice
                columns: root.columns
                folded: root.folded
                kind: slot.kind
                text: slot.text
                ids: slot.ids
                entries: slot.entries
                stills: slot.stills
                probe: slot.probe
                afterGrid: slot.afterGrid
                onPush: route => root.push(route)
            }
        }
    }

    // Qt 6.4's Loader makes its item in a context of its own, where a component of this bound file refuses to be
    // made: the pages come from their file, given this page as they start.
    Loader {
        id: pages
        anchors.fill: parent
        active: root.stacked
        focus: root.stacked
        Component.onCompleted: pages.setSource("WideDownloadsRegionPages.qml", {host: root})
    }
}
