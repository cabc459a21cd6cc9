pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.LiveTV
import Zavelo.Screens.Library
import Zavelo.Screens.Detail
import Zavelo.Screens.Window

// The television root's page stack for one destination: the destination's content at the bottom and one page per
// route of the browse model's stack above it. The routes live in the browse model: the stack follows them and
// writes back the route the user leaves with Escape. Each place shows its feature's television screen over the
// model the browse model gives it; a place without a model, and the downloads, show the canvas. Escape on the
// destination's own content hands focus back to the sidebar.
FocusScope {
    id: root

    required property BrowseModel browse
    /// A DestinationForm.
    required property var destination
    required property bool atHome
    required property bool atLiveTV
    required property real leadingInset
    required property real slide
    /// Undefined, or the root's pending ContentFocusRequest.
    required property var focusRequested
    required property bool sidebarHasFocus

    /// The content took the focus it was asked for.
    signal focusRequestDone
    /// The user left the destination's content: focus goes back to the sidebar.
    signal sidebarWanted

    DestinationRoutes {
        id: routes
        browse: root.browse
        destination: root.destination
        onFollowed: (keep, push) => stack.follow(keep, push)
    }

    StackView {
        id: stack
        objectName: "televisionStack"
        anchors.fill: parent
        focus: true

        function follow(keep, push) {
            if (stack.depth > keep + 1)
                stack.pop(stack.get(keep), StackView.Immediate)
            for (const route of push) {
                const inputs = stack.inputsOf(route)
                stack.push(stack.pageOf(route, inputs), inputs, StackView.Immediate)
            }
        }

        // Each model is asked for once, when its page is made: asking makes it, and the page holds it while it lives.
        function inputsOf(route) {
            switch (RoutePages.of(route)) {
            case RoutePages.Page.detail:
                return {route: route, model: root.browse.detailModelFor(route.id)}
            case RoutePages.Page.library:
                return {route: route, grid: root.browse.childGridModelFor(route, root.destination)}
            case RoutePages.Page.person:
                return {route: route, model: root.browse.personModelFor(route)}
            default:
                return {route: route}
            }
        }

        // A route whose model cannot be made, as of a library no longer shown, and the downloads show the canvas.
        function pageOf(route, inputs) {
            switch (RoutePages.of(route)) {
            case RoutePages.Page.detail:
                return detailPage
            case RoutePages.Page.library:
                return inputs.grid ? libraryPage : emptyPage
            case RoutePages.Page.person:
                return inputs.model ? personPage : emptyPage
            default:
                return emptyPage
            }
        }

        initialItem: root.atHome ? homeContent
                   : root.atLiveTV && root.browse.liveModel ? liveTVContent
                   : root.destination.library !== "" && root.browse.gridModelFor(root.destination.library)
                     ? libraryContent : emptyContent

        // The pages inside take the arrows and Return; Escape comes up here from wherever focus stands.
        Keys.onEscapePressed: stack.depth > 1 ? routes.pop() : root.sidebarWanted()

        Component.onCompleted: routes.start()
    }

    Component {
        id: homeContent

        TvHomeScreen {
            objectName: "televisionDestinationContent." + root.destination.kind
            browse: root.browse
            leadingInset: root.leadingInset
            slide: root.slide
            focusRequested: root.focusRequested
            sidebarHasFocus: root.sidebarHasFocus
            onFocusRequestDone: root.focusRequestDone()
        }
    }

    Component {
        id: libraryContent

        TvLibraryScreen {
            id: library
            objectName: "televisionDestinationContent." + root.destination.kind
            browse: root.browse
            grid: root.browse.gridModelFor(root.destination.library) as LibraryGridModel
            leadingInset: root.leadingInset
            slide: root.slide
            backAction: () => root.sidebarWanted()
            // The page clears the request it carried out, which would undo a plain binding.
            onFocusRequestedChanged: {
                if (library.focusRequested === undefined && root.focusRequested !== undefined)
                    root.focusRequestDone()
            }

            Binding {
                target: library
                property: "focusRequested"
                value: root.focusRequested
            }
        }
    }

    Component {
        id: liveTVContent

        TvLiveTVScreen {
            id: liveTV
            objectName: "televisionDestinationContent." + root.destination.kind
            browse: root.browse
            model: root.browse.liveModel
            leadingInset: root.leadingInset
            slide: root.slide
            backAction: () => root.sidebarWanted()
            onFocusRequestedChanged: {
                if (liveTV.focusRequested === undefined && root.focusRequested !== undefined)
                    root.focusRequestDone()
            }

            Binding {
                target: liveTV
                property: "focusRequested"
                value: root.focusRequested
            }
        }
    }

    Component {
        id: emptyContent

        FocusScope {
            objectName: "televisionDestinationContent." + root.destination.kind
        }
    }

    Component {
        id: detailPage

        FocusScope {
            id: page
            required property var route
            required property DetailModel model

            objectName: "televisionRoutePage"

            TvDetailScreen {
                objectName: "detailScreen"
                anchors.fill: parent
                focus: true
                browse: root.browse
                model: page.model
            }
        }
    }

    Component {
        id: libraryPage

        FocusScope {
            id: page
            required property var route
            required property QtObject grid

            objectName: "televisionRoutePage"

            TvLibraryScreen {
                anchors.fill: parent
                focus: true
                browse: root.browse
                grid: page.grid as LibraryGridModel
                leadingInset: page.ZaveloEnvironment.theme.screenHorizontal
                backAction: () => routes.pop()
            }
        }
    }

    Component {
        id: personPage

        FocusScope {
            id: page
            required property var route
            required property PersonModel model

            objectName: "televisionRoutePage"

            TvPersonScreen {
                anchors.fill: parent
                focus: true
                browse: root.browse
                model: page.model
            }
        }
    }

    Component {
        id: emptyPage

        FocusScope {
            required property var route

            objectName: "televisionRoutePage"
        }
    }
}
