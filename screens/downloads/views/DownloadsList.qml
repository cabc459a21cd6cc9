// Not bound: Qt 6.4's list views make their header, footer and sections in a context of their own, where a bound
// component refuses to be made.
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

    header: Column {
        width: root.width - root.rightMargin

        PageTitle {
            objectName: "pageTitle"
            width: parent.width
            text: DownloadScreenTexts.downloadsTitle
            margin: true
        }

        Loader {
            width: parent.width
            active: root.offline !== null
            sourceComponent: OfflineNotice {
                offline: root.offline
                inset: root.theme.screenHorizontal
            }
        }
    }

    section.property: "section"
    section.delegate: Item {
        id: sectionSlot
        required property string section

        width: root.width - root.rightMargin
        height: sectionHeader.implicitHeight + root.theme.section + root.theme.lineGap

        ZaveloLabel {
            id: sectionHeader
            objectName: "sectionHeader"
            x: root.theme.screenHorizontal
            y: root.theme.section
            width: parent.width - 2 * root.theme.screenHorizontal
            text: sectionSlot.section
            font: FontRole.Headline
            color: ColorRole.ContentSecondary
            Accessible.role: Accessible.Heading
        }
    }

    delegate: DownloadsListRow {
        width: root.width - root.rightMargin
        downloads: root.downloads
        browse: root.browse
        onPush: route => root.push(route)
    }

    footer: Item {
        width: root.width - root.rightMargin
        height: footerText.implicitHeight + root.theme.section

        ZaveloLabel {
            id: footerText
            objectName: "downloadsFooter"
            x: root.theme.screenHorizontal
            y: root.theme.section
            width: parent.width - 2 * root.theme.screenHorizontal
            text: WideDownloadsRules.footerText(root.downloads.totalByteSize)
            font: FontRole.Caption
            color: ColorRole.ContentSecondary
        }
    }
}
