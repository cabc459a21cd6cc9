pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The downloaded seasons of one show, each opening its episodes. A season goes only after the removal alert. A
// show with no downloads left shows an empty page until the stack lets it go.
Rectangle {
    id: root

    required property DownloadsModel downloads
    required property string seriesID

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool wide: ReadableWidth.isWide(root.ZaveloEnvironment.layout)

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: seasons.showName
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    DownloadsEditMode {
        id: editMode
        showsButton: root.wide
        empty: false
    }

    DownloadsEditButton {
        objectName: "editing"
        mode: editMode
    }

    ListView {
        id: list
        objectName: "seasonList"
        anchors.fill: parent
        focus: true
        activeFocusOnTab: true
        rightMargin: ReadableWidth.trailingMargin(root.ZaveloEnvironment.layout, root.theme)
        bottomMargin: Math.max(root.theme.section, root.theme.libraryBottomInset)
        boundsBehavior: Flickable.StopAtBounds
        model: DownloadedSeasonList {
            id: seasons
            model: root.downloads
            seriesID: root.seriesID
        }
        // The heading comes from its file: Qt 6.4's list views make it in a context of its own, where a
        // component written here would refuse to be made.
        header: Qt.createComponent("DownloadedShowTitle.qml", list)
        delegate: DownloadedSeasonRow {
            width: list.width - list.rightMargin
            downloads: root.downloads
            seriesID: root.seriesID
            onPush: route => root.push(route)
        }
    }

        ScrollEdge {
            flickable: list
        }

    SeasonDeletionAlert {
        downloads: root.downloads
        shown: root.visible
    }
}
