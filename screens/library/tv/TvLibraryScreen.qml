pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// The television family's page of a library, or of a collection, genre or folder in it: the title with the
// controls menu, the overview and a library's view pills, the notice of a list that failed while items are shown,
// and the grid, or the loading, empty or unreachable state in its place. Every focusable element is tied to the
// page's focus key (`focusState`), which answers the root's requests to move focus in, lands a child page on its
// first item when its items first come, and remembers where focus was when it left. The page starts its grid
// each time it comes on screen.
//
// The grid is the page's scroller, with the heading as its header, so only the cells near the screen exist; the
// other states scroll with the heading in a plain scroll. Each comes from a file of its own that takes the page, as
// Qt 6.4's Loader refuses bound components.
FocusScope {
    id: root

    required property BrowseModel browse
    required property LibraryGridModel grid
    /// Room before the content on the leading side, clear of the sidebar.
    property real leadingInset: 0
    /// How far the sidebar's opening pushes the page towards the trailing side.
    property real slide: 0
    /// Undefined, or the root's pending ContentFocusRequest; the page sets it back to undefined once carried out.
    property var focusRequested
    /// The remote's Back, kept for the root; the desktop has no remote.
    property var backAction

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int shown: root.grid.visibleState
    readonly property int list: LibraryCells.list(root.grid.isLibrarySource, root.grid.view)
    readonly property alias focusState: focusState
    readonly property bool controlsShown: root.grid.showsSortMenu && root.shown !== GridStates.State.unreachable

    objectName: "libraryScreen"
    Accessible.role: Accessible.Pane
    Accessible.name: root.grid.title
    Component.onCompleted: {
        if (root.visible)
            root.grid.appear()
        focusState.shown()
    }
    Component.onDestruction: root.grid?.leave()
    onVisibleChanged: root.visible ? root.grid?.appear() : root.grid?.leave()
    // Arrows that no control inside took: between the heading's groups and into the content.
    Keys.onDownPressed: focusState.moveDown()
    Keys.onUpPressed: focusState.moveUp()
    // Focus that comes to the page without a key goes to its first item.
    onActiveFocusChanged: {
        if (root.activeFocus && focusState.focused === "")
            focusState.focused = focusState.defaultTarget
    }

    TvLibraryScreenFocus {
        id: focusState
        grid: root.grid
        request: root.focusRequested
        holdsFocus: root.activeFocus
        onRequestChanged: {
            if (root.focusRequested !== focusState.request)
                root.focusRequested = focusState.request
        }
    }

    RemoteCommand {
        command: RemoteCommand.Back
        action: root.backAction
    }

    Rectangle {
        anchors.fill: parent
        color: root.theme.roleColor(ColorRole.Canvas)
    }

    Item {
        id: frame
        objectName: "libraryFrame"
        anchors.fill: parent
        anchors.leftMargin: root.leadingInset
        anchors.rightMargin: root.theme.screenHorizontal
        anchors.topMargin: root.theme.rootTitleTop
        anchors.bottomMargin: root.theme.screenVertical
        transform: Translate {
            x: root.slide
        }

        Loader {
            id: slotGrid
            anchors.fill: parent
            active: root.shown === GridStates.State.grid && root.list === LibraryList.Slots
                    && !root.grid.showsFolderList
            Component.onCompleted: slotGrid.setSource("TvLibraryScreenGrid.qml", {screen: root, cells: TvLibraryScreenGrid.Slots})
        }

        Loader {
            id: collectionGrid
            anchors.fill: parent
            active: root.shown === GridStates.State.grid && root.list === LibraryList.Collections
            Component.onCompleted: collectionGrid.setSource("TvLibraryScreenGrid.qml",
                                                            {screen: root, cells: TvLibraryScreenGrid.Collections})
        }

        Loader {
            id: genreGrid
            anchors.fill: parent
            active: root.shown === GridStates.State.grid && root.list === LibraryList.Genres
            Component.onCompleted: genreGrid.setSource("TvLibraryScreenGrid.qml", {screen: root, cells: TvLibraryScreenGrid.Genres})
        }

        Loader {
            id: folderRows
            anchors.fill: parent
            active: root.shown === GridStates.State.grid && root.list === LibraryList.Slots && root.grid.showsFolderList
            Component.onCompleted: folderRows.setSource("TvLibraryScreenGrid.qml", {screen: root, cells: TvLibraryScreenGrid.Rows})
        }

        Loader {
            id: panelState
            objectName: "panelState"
            anchors.fill: parent
            active: root.shown !== GridStates.State.grid
            Component.onCompleted: panelState.setSource("TvLibraryScreenPanel.qml", {screen: root})
        }
    }
}
