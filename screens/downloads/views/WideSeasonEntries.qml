pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The downloaded seasons of one show as a wide grid without a heading, for the show's downloads page: a cell per
// season that opens the season's downloads, or in edit mode asks to remove them. Every line is as tall as the
// first season's cell. A show has few seasons, so the grid makes all its cells.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property string seriesID

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int columns: root.ZaveloEnvironment.layout.rowColumns(root.theme)
    readonly property real cellWidth: (root.width - (root.columns - 1) * root.theme.rowColumnGap) / root.columns

    implicitHeight: grid.implicitHeight

    WideSeasonRows {
        id: seasons
        model: root.downloads
        seriesID: root.seriesID
    }

    Grid {
        id: grid
        objectName: "seasonGrid"
        width: root.width
        columns: root.columns
        columnSpacing: root.theme.rowColumnGap
        rowSpacing: root.theme.itemGap

        Repeater {
            model: seasons

            WideGroupEntry {
                required property int index
                required stillItem
                required stillKinds
                required stillSalt

                objectName: "seasonEntry"
                width: root.cellWidth
                height: probe.implicitHeight
                focus: index === 0
                downloads: root.downloads
                seriesID: root.seriesID
                onOpen: root.push(seasons.openRoute(index))
                onRemove: seasons.remove(index)
            }
        }
    }

    // The first season's cell, never shown: it measures the lines.
    WideGroupEntry {
        id: probe
        width: root.cellWidth
        visible: false
        enabled: false
        downloads: root.downloads
        seriesID: root.seriesID
        title: seasons.probeTitle
        line: seasons.probeLine
    }
}
