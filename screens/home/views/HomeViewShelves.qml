pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The home page with something to show: the "Home" heading, then the unreachable row while the last reload
// failed, the hero card and the pages in the home model's order, all scrolling together, with pull to refresh.
// It measures where its scroll view starts and how tall the heading is, for the hero's room.
Item {
    id: root

    required property BrowseModel browse
    required property HomeViewContent content

    /// The scroll view's top in the page, and the heading's height.
    readonly property real scrollTop: scroll.y
    readonly property real titleHeight: heading.height

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool hasHero: root.content.hero !== undefined

    RegionScroll {
        id: scroll
        objectName: "homeScroll"
        anchors.fill: parent
        // The content stays put past its ends; the overshoot is the pull that asks for a refresh.
        boundsBehavior: Flickable.DragOverBounds
        boundsMovement: Flickable.StopAtBounds

        PageTitle {
            id: heading
            objectName: "pageTitle"
            width: parent.width
            text: HomeViewTexts.title
            margin: true
        }

        // Up and Down go from shelf to shelf, the hero being one, and stay near the column the focus is in.
        RegionColumn {
            id: stack
            objectName: "homeStack"
            width: parent.width
            spacing: root.theme.section
            topPadding: !root.hasHero && !scroll.paged ? root.theme.section : 0
            bottomPadding: scroll.paged ? 0 : root.theme.section
            Keys.onUpPressed: event => event.accepted = HomeViewKeys.cross(stack, stack.Window.activeFocusItem, -1)
            Keys.onDownPressed: event => event.accepted = HomeViewKeys.cross(stack, stack.Window.activeFocusItem, 1)

            // Made only while the last reload failed: most homes never show it. The repeater itself is left out of
            // the column, which would put a gap for it above the hero; the row it makes is the column's own child.
            Repeater {
                visible: false
                model: root.content.unreachable ? 1 : 0

                LeadingRegion {
                    width: stack.width
                    height: row.implicitHeight

                    UnreachableRow {
                        id: row
                        objectName: "unreachableRow"
                        x: root.theme.screenHorizontal
                        width: stack.width - 2 * root.theme.screenHorizontal
                        height: row.implicitHeight
                        onRetry: root.browse.startRefresh(true, true)
                    }
                }
            }

            // Qt 6.4's Loader makes its item in a context of its own, where a component of this bound file refuses
            // to be made: the hero and the band are files of their own, given their inputs as they start.
            Loader {
                id: hero
                objectName: "heroSlot"
                width: parent.width
                active: root.hasHero
                visible: root.hasHero
                Component.onCompleted: hero.setSource("HomeViewHero.qml", {browse: root.browse, content: root.content})
            }

            Repeater {
                model: root.content.pages

                // A shelf of items, or the band of live channels where the home model's order puts it.
                delegate: Item {
                    id: page
                    required property string pageID
                    required property bool band
                    required property string title
                    required property bool landscape
                    objectName: "page-" + page.pageID
                    width: parent.width
                    implicitHeight: page.band ? whatsOn.implicitHeight : shelf.implicitHeight

                    HomeViewShelf {
                        id: shelf
                        width: page.width
                        visible: !page.band
                        title: page.title
                        landscape: page.landscape
                        store: root.browse.artwork
                        actions: root.browse.actions.contextActions
                        cards: page.band ? [] : root.content.cards(page.pageID)
                        reservesNote: root.content.hasNotes(page.pageID)
                        onOpen: target => root.browse.openInShow(target)
                    }

                    Loader {
                        id: whatsOn
                        x: root.theme.screenHorizontal
                        width: page.width - 2 * root.theme.screenHorizontal
                        active: page.band
                        Component.onCompleted: whatsOn.setSource("WhatsOnShelf.qml", {browse: root.browse})
                    }
                }
            }
        }
    }

    RefreshAction {
        objectName: "pullToRefresh"
        flickable: scroll
        refreshing: root.browse.isRefreshing
        onRefresh: root.browse.startRefresh(true, true)
    }
}
