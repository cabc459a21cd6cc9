pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.LiveTV

// The television Home page: the hero of the title or channel in focus above a column of bands (one per shelf and
// one for What's on) over the hero's backdrop, or the loading, empty, no-libraries or unreachable state. Cards carry focus keys; the root
// hands the page a focus request when focus crosses over from the sidebar and hears `focusRequestDone` once it
// has landed.
Item {
    id: root

    required property BrowseModel browse
    /// Room for the collapsed sidebar before all content.
    property real leadingInset: 0
    /// How far the sidebar pushes the content sideways.
    property real slide: 0
    /// Undefined, or the root's pending ContentFocusRequest.
    property var focusRequested
    property bool sidebarHasFocus: false

    signal focusRequestDone

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    TvHomeScreenState {
        id: screen
        objectName: "homeScreenState"
        home: root.browse.homeModel
        request: root.focusRequested
        sidebarHasFocus: root.sidebarHasFocus
        backdropDelay: root.theme.backdropDelay
        shownOnScreen: root.visible
        page: root
        onRequestFinished: root.focusRequestDone()
    }

    TvBackdropCrossfade {
        objectName: "homeBackdrop"
        anchors.fill: parent
        store: root.browse.artwork
        target: screen.backdropItem
        clearsOnNil: screen.heroIsChannel
    }

    Item {
        id: foreground
        x: root.slide
        width: root.width
        height: root.height

        ZaveloActivity {
            objectName: "homeActivity"
            anchors.centerIn: parent
            visible: screen.phase === HomePhase.Phase.loading
        }

        Column {
            objectName: "homeShelves"
            visible: screen.phase === HomePhase.Phase.shelves
            y: root.theme.screenVertical
            width: parent.width
            height: Math.max(0, parent.height - root.theme.screenVertical)

            TvHomeHero {
                x: root.leadingInset
                width: parent.width - root.leadingInset - root.theme.screenHorizontal
                store: root.browse.artwork
                screen: screen
                onRetry: root.browse.startRefresh(true, true)
            }

            TvHomeShelfBand {
                width: parent.width
                height: Math.max(0, parent.height - root.theme.heroTextHeight)
                browse: root.browse
                screen: screen
                leadingInset: root.leadingInset
            }
        }

        TvHomeEmptyPanel {
            objectName: screen.phase === HomePhase.Phase.empty ? "emptyPanel" : "noLibrariesPanel"
            visible: screen.phase === HomePhase.Phase.empty || screen.phase === HomePhase.Phase.noLibraries
            x: root.leadingInset + (parent.width - root.leadingInset - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            screen: screen
            offersLibraries: screen.phase === HomePhase.Phase.empty
            onOpenLibrary: libraryID => root.browse.navigator.selectLibrary(libraryID)
        }

        UnreachablePanel {
            id: unreachable
            objectName: "unreachablePanel"
            visible: screen.phase === HomePhase.Phase.unreachable
            x: root.leadingInset + (parent.width - root.leadingInset - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            focusBound: unreachable.visible
            onFocusedIdChanged: screen.focused = unreachable.focusedId
            onRetry: {
                screen.requestFirst();
                root.browse.startRefresh(true, true);
            }
        }

        Binding {
            target: unreachable
            property: "focusedId"
            value: screen.focused
        }
    }
}
