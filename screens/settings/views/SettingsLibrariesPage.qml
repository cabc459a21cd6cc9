pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Settings

// The "Libraries" page: which libraries the navigation shows and which feed Home, and in which order, or the
// state of the libraries while there are none to show. The reorder button (up and down arrows, named "Reorder")
// shows the drag handles; the page always opens out of reordering, and stops reordering when nothing is left to
// reorder.
Rectangle {
    id: root

    required property BrowseModel browse
    property bool reordering: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int pageState: libraries.state

    color: root.theme.canvas
    ScreenTitle.title: libraries.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    SettingsLibrariesPageState {
        id: libraries
        browse: root.browse
        desktopFamily: root.theme.platform === ZaveloPlatform.Desktop
        onShowsReorderChanged: if (!libraries.showsReorder) root.reordering = false
    }

    Item {
        id: toolbar
        width: parent.width
        height: libraries.showsReorder ? reorderButton.implicitHeight + root.theme.lineGap * 2 : 0

        ZaveloButton {
            id: reorderButton
            objectName: "reorderButton"
            anchors.right: parent.right
            anchors.rightMargin: root.theme.screenHorizontal
            anchors.verticalCenter: parent.verticalCenter
            visible: libraries.showsReorder
            title: libraries.reorderTitle
            symbol: libraries.reorderSymbol
            iconOnly: true
            emphasis: root.reordering ? Emphasis.Primary : Emphasis.Secondary
            selected: root.reordering
            holdsAccent: root.reordering
            Accessible.name: libraries.reorderTitle
            Accessible.checkable: true
            Accessible.checked: root.reordering
            onActivated: root.reordering = !root.reordering
        }
    }

    Flickable {
        id: scroll
        objectName: "librariesScroll"
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        // On television the lists keep the account panel's width, in the middle of the screen.
        anchors.horizontalCenter: parent.horizontalCenter
        width: SettingsPageWidth.contentWidth(root.theme, root.width)
        visible: root.pageState === SettingsLibrariesPageState.State.loaded
                 || root.pageState === SettingsLibrariesPageState.State.noLibraries
        contentWidth: width
        contentHeight: lists.implicitHeight + 2 * root.theme.screenVertical
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.reordering
        ScrollBar.vertical: ScrollBar {}

        ScrollEdge {
            flickable: scroll
        }

        FocusFollower {
            container: lists
            onFocusedWithin: (child, frame) => scroll.contentY = ScrollRules.leastScroll(
                                 scroll.contentY, scroll.height, frame.y + lists.y, frame.height, 0,
                                 Math.max(0, scroll.contentHeight - scroll.height))
        }

        ColumnLayout {
            id: lists
            x: root.theme.screenHorizontal
            // The message alone stands in the middle of the page.
            y: libraries.hasShown ? root.theme.screenVertical
                                  : Math.max(root.theme.screenVertical, (scroll.height - lists.implicitHeight) / 2)
            width: scroll.width - 2 * root.theme.screenHorizontal
            spacing: root.theme.section

            ZaveloLabel {
                objectName: "noLibraries"
                Layout.fillWidth: true
                Layout.margins: root.theme.screenHorizontal
                visible: root.pageState === SettingsLibrariesPageState.State.noLibraries
                text: libraries.noLibrariesText
                font: FontRole.Title
                horizontalAlignment: Text.AlignHCenter
            }

            LibrarySwitchList {
                objectName: "shownList"
                Layout.fillWidth: true
                visible: libraries.hasShown
                header: libraries.shownHeader
                footer: libraries.shownFooter
                rows: libraries.shown
                reordering: root.reordering
                onToggled: (id, on) => libraries.setShown(id, on)
                onMoveRequested: (id, action) => libraries.moveShown(id, action)
                onDragged: (from, to) => libraries.dragShown(from, to)
                onStepped: (id, offset) => libraries.stepShown(id, offset)
            }

            LibrarySwitchList {
                objectName: "homeList"
                Layout.fillWidth: true
                visible: libraries.hasOnHome
                header: libraries.homeHeader
                footer: libraries.homeFooter
                rows: libraries.onHome
                reordering: root.reordering
                onToggled: (id, on) => libraries.setOnHome(id, on)
                onMoveRequested: (id, action) => libraries.moveOnHome(id, action)
                onDragged: (from, to) => libraries.dragOnHome(from, to)
                onStepped: (id, offset) => libraries.stepOnHome(id, offset)
            }
        }
    }

    ZaveloActivity {
        objectName: "librariesLoading"
        anchors.centerIn: parent
        visible: root.pageState === SettingsLibrariesPageState.State.loading
        running: visible
        Accessible.name: libraries.loadingLabel
    }

    UnreachablePanel {
        objectName: "librariesUnreachable"
        anchors.centerIn: parent
        width: parent.width - 2 * root.theme.screenHorizontal
        visible: root.pageState === SettingsLibrariesPageState.State.unreachable
        fillsWidth: root.theme.platform === ZaveloPlatform.Desktop
        onRetry: libraries.retry()
    }
}
