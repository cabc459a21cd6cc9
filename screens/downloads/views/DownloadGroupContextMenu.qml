pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The context menu of a downloaded show or season in the row or cell it is placed in: one destructive "Remove
// Downloads", whose effect the host gives.
ItemContextMenu {
    id: root

    signal remove

    readonly property color tint: root.ZaveloEnvironment.theme.roleColor(ColorRole.Destructive)

    ZaveloMenuItem {
        objectName: "menuEntry"
        text: DownloadScreenTexts.removeDownloads
        icon.source: ZaveloSymbols.symbolSource(ZaveloSymbol.RemoveDownload)
        palette.windowText: root.tint
        icon.color: root.tint
        onTriggered: root.remove()
    }
}
