pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// A download's context menu in the row or cell it is placed in: what its record's state offers, the title's own
// actions while a browse model exists and the server answers. The entries follow the server's reachability while
// the menu is open. "Cancel Download" only asks the owner to confirm.
ItemContextMenu {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    required property var record

    signal askCancel

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    Repeater {
        model: DownloadRows.menu(root.record, root.browse, root.browse !== null && root.browse.serverReachable)

        ZaveloMenuItem {
            id: entry
            required property downloadMenuEntry modelData
            readonly property color tint: entry.modelData.destructive ? root.theme.roleColor(ColorRole.Destructive)
                                                                      : root.theme.contentPrimary
            objectName: "menuEntry"
            text: entry.modelData.title
            icon.source: ZaveloSymbols.symbolSource(entry.modelData.symbol)
            palette.windowText: entry.tint
            icon.color: entry.tint
            onTriggered: {
                if (DownloadRows.perform(root.downloads, root.browse, root.record, entry.modelData.action))
                    root.askCancel()
            }
        }
    }
}
