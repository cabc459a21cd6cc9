pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The foot of the narrow downloads list: the space all downloads take.
Item {
    id: root

    readonly property DownloadsList list: root.ListView.view as DownloadsList
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    width: root.list.width - root.list.rightMargin
    height: footerText.implicitHeight + root.theme.section

    ZaveloLabel {
        id: footerText
        objectName: "downloadsFooter"
        x: root.theme.screenHorizontal
        y: root.theme.section
        width: root.width - 2 * root.theme.screenHorizontal
        text: (root.list.model as DownloadListModel).footerText
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
    }
}
