pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The television person page's scroller: its heading as the header, then the person's titles as posters of their
// own width in as many columns as fit, each tied to the focus key "grid-" and its index, without a context menu;
// or two rows of placeholder posters while they load. A view shows placeholders or titles for its whole life.
GridView {
    id: root

    required property TvPersonScreen screen
    required property bool loading

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property PersonModel person: root.screen.model
    readonly property TvPersonScreenFocus focusState: root.screen.focusState
    readonly property real cardWidth: root.ZaveloEnvironment.layout.posterCardWidth(root.theme)
    readonly property int columns: LibraryCells.adaptiveColumns(root.width, root.cardWidth, root.theme.itemGap)

    function moveFocus(move, event) {
        if (!root.currentItem?.activeFocus) {
            event.accepted = false
            return
        }
        const before = root.currentIndex
        move()
        if (root.currentIndex === before) {
            event.accepted = false
            return
        }
        root.positionViewAtIndex(root.currentIndex, GridView.Contain)
        const control = root.Window.activeFocusItem as T.Control
        if (control)
            control.focusReason = Qt.TabFocusReason
    }

    objectName: root.loading ? "personPlaceholders" : "personTitles"
    cellWidth: root.width / root.columns
    cellHeight: probe.implicitHeight + root.theme.itemGap
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    interactive: !root.loading
    model: root.loading ? LibraryCells.personPlaceholders(root.columns)
         : root.person.state === PersonModel.State.loaded ? root.person.itemList : 0
    delegate: root.loading ? placeholderCell : titleCell
    header: Qt.createComponent("TvPersonScreenHeading.qml", Component.PreferSynchronous, root)
    footer: Qt.createComponent("../PageFooter.qml", Component.PreferSynchronous, root)

    Keys.onLeftPressed: event => root.moveFocus(root.moveCurrentIndexLeft, event)
    Keys.onRightPressed: event => root.moveFocus(root.moveCurrentIndexRight, event)
    Keys.onUpPressed: event => root.moveFocus(root.moveCurrentIndexUp, event)
    Keys.onDownPressed: event => root.moveFocus(root.moveCurrentIndexDown, event)

    ScrollBar.vertical: ScrollBar {
        objectName: "personScrollBar"
    }

    PosterCard {
        id: probe
        visible: false
        width: root.cardWidth
    }

    Component {
        id: placeholderCell

        PlaceholderPoster {
            objectName: "personPlaceholder"
            width: root.cardWidth
        }
    }

    Component {
        id: titleCell

        ItemCell {
            id: title
            required property int index
            objectName: "personTitle"
            width: root.cardWidth
            browse: root.screen.browse
            actions: root.screen.browse.actions.contextActions
            fillsWidth: false
            offersMenu: false
            onActiveFocusChanged: if (activeFocus) root.currentIndex = title.index

            OptionalFocus {
                target: title
                focusId: "grid-" + title.index
                bound: true
                value: root.focusState.focused
                onMoved: value => root.focusState.focused = value
            }
        }
    }
}
