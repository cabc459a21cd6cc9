pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// One band of the television Home column: a shelf of title cards or the What's on band, below the fade's room.
// Its row is made again whenever the page asks for it back at its start, the band takes no focus while the page
// keeps focus on the current band, and a band above the current one fades away.
Item {
    id: root

    required property BrowseModel browse
    required property TvHomeScreenState screen
    required property real leadingInset
    required property int index
    required property string pageID
    required property bool band
    required property string title
    required property bool landscape

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // The screen's state goes before its bands when Home is torn down: bindings read it through `?.`.
    readonly property int rowReset: root.screen?.reveal[root.pageID] ?? 0

    objectName: "homeBandPage-" + root.pageID
    implicitHeight: root.theme.homeBandFade + content.implicitHeight + root.theme.homePageBottom
    height: root.implicitHeight
    enabled: !root.screen?.lockedToBand || root.screen?.bandShelf === root.pageID
    // A band that slid up past the current one leaves the hero's area.
    opacity: root.index < (root.screen?.bandIndex ?? 0) ? 0 : 1

    Behavior on opacity {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: root.theme.sidebarDuration * 1000
        }
    }

    Column {
        id: content
        y: root.theme.homeBandFade
        width: root.width

        // A new count makes the row again, back at its first card.
        Repeater {
            model: [root.rowReset]

            delegate: Column {
                width: content.width

                Repeater {
                    model: root.band ? 0 : 1

                    delegate: Shelf {
                        objectName: "homeShelf"
                        width: content.width
                        title: root.title
                        leadingInset: root.leadingInset
                        trailingInset: root.theme.screenHorizontal
                        model: root.screen?.cards(root.pageID) ?? []
                        delegate: TvHomeShelfCard {
                            browse: root.browse
                            screen: root.screen
                            landscape: root.landscape
                            reservesNote: root.screen?.hasNotes(root.pageID) ?? false
                        }
                    }
                }

                Repeater {
                    model: root.band ? 1 : 0

                    delegate: TvWhatsOnShelf {
                        width: content.width
                        browse: root.browse
                        screen: root.screen
                        leadingInset: root.leadingInset
                    }
                }
            }
        }
    }
}
