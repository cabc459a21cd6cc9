pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The Downloads place's page: what is on this device, by library, and the space it takes. Without downloads it
// says how to get some; a wide window gets the downloads grid, a narrow one the list with a swipe to remove.
// Editing ends when the last download goes. Each time the page comes on screen it probes the server, so that a
// sign-in the server no longer accepts ends. In the offline downloads root the page heads its content with the
// offline banner and offers the account in the title row.
Rectangle {
    id: root

    required property DownloadsModel downloads
    /// Null where the page lives without the server.
    required property BrowseModel browse
    /// Set only by the offline downloads root.
    property OfflineEnvironment offline: null

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout
    readonly property bool empty: !root.downloads.hasRecords
    readonly property bool editing: editMode.editing

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: DownloadScreenTexts.downloadsTitle
    ScreenTitle.style: root.layout.isStackedFold() ? ZaveloTitleStyle.InlineTitle
                                                   : ZaveloTitleStyle.Large

    Component.onCompleted: if (root.visible) place.appeared()
    onVisibleChanged: if (root.visible) place.appeared()

    DownloadsPlace {
        id: place
        browse: root.browse
    }

    // The account entry comes only with a sign-out action.
    Repeater {
        model: root.offline !== null && root.offline.offersSignOut ? 1 : 0

        TitleRowItem {
            objectName: "accountTitleItem"
            kind: TitleRowItem.Kind.account
            accountName: root.offline.userName
            onTriggered: root.offline.accountRequested()
        }
    }

    DownloadsEditMode {
        id: editMode
        showsButton: !root.empty
        empty: root.empty
    }

    DownloadsEditButton {
        objectName: "editing"
        mode: editMode
    }

    // Each state comes from a file of its own: Qt 6.4's Loader makes its item in a context of its own, where a
    // component written here would refuse to be made.
    Loader {
        id: emptyState
        objectName: "emptyState"
        anchors.fill: parent
        active: root.empty
        Component.onCompleted: emptyState.setSource("DownloadsEmptyState.qml",
                                                    {offline: Qt.binding(() => root.offline)})
    }

    Loader {
        id: wideState
        objectName: "wideState"
        anchors.fill: parent
        active: !root.empty && ReadableWidth.isWide(root.layout)
        Component.onCompleted: wideState.setSource("DownloadsPageWide.qml", {host: root})
    }

    Loader {
        id: listState
        objectName: "listState"
        anchors.fill: parent
        active: !root.empty && !ReadableWidth.isWide(root.layout)
        Component.onCompleted: listState.setSource("DownloadsPageList.qml", {host: root})
    }

    SeasonDeletionAlert {
        downloads: root.downloads
        shown: root.visible
    }
}
