pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The downloads of a narrow window: the page's heading, a section per library under the library's own name, and
// the space all downloads take. In a window wider than the list's readable width the rows stay against the
// leading edge while the list still scrolls anywhere in the window.
ListView {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    /// With it the offline banner heads the list.
    required property OfflineEnvironment offline
    /// The page's edit mode, in which a title's row leads with its remove control.
    required property bool editing

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "downloadsList"
    focus: true
    keyNavigationEnabled: true
    activeFocusOnTab: true
    rightMargin: ReadableWidth.trailingMargin(root.ZaveloEnvironment.layout, root.theme)
    bottomMargin: Math.max(root.theme.section, root.theme.libraryBottomInset)
    boundsBehavior: Flickable.StopAtBounds

    model: DownloadListModel {
        model: root.downloads
    }

    // Header, sections and footer come from files: Qt 6.4's list views make them in a context of their own, where
    // a component written here would refuse to be made. Each reads what it shows from this list.
    header: Qt.createComponent("DownloadsListHeader.qml", root)
    section.property: "section"
    section.delegate: Qt.createComponent("DownloadsListSection.qml", root)
    footer: Qt.createComponent("DownloadsListFooter.qml", root)

    delegate: DownloadsListRow {
        width: root.width - root.rightMargin
        downloads: root.downloads
        browse: root.browse
        editing: root.editing
        onPush: route => root.push(route)
    }

    ScrollEdge {
        flickable: root
    }
}
