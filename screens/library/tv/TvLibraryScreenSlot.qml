pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Library

// One position of the television library grid: the item's poster once its page is read, a placeholder poster
// before, which takes focus and does nothing when pressed. Made as its place comes near the screen, it asks the
// grid for its page. It holds the focus key "grid-" and its index; the scope hands the focus on to what it shows.
FocusScope {
    id: root

    required property int index
    required property bool loaded
    required property var item
    required property TvLibraryScreen screen

    signal focused(int index)

    implicitHeight: root.loaded ? loadedCell.implicitHeight : placeholder.implicitHeight
    onActiveFocusChanged: if (root.activeFocus) root.focused(root.index)

    SlotPresence {
        grid: root.screen.grid
        index: root.index
    }

    OptionalFocus {
        target: root
        focusId: "grid-" + root.index
        bound: true
        value: root.screen.focusState.focused
        onMoved: value => root.screen.focusState.focused = value
    }

    // The loader of what is not shown is hidden as well, so that only one of the two names is on show.
    Loader {
        id: loadedCell
        objectName: "loadedSlot"
        focus: root.loaded
        width: root.width
        active: root.loaded
        visible: root.loaded
        Component.onCompleted: loadedCell.setSource("TvLibraryScreenItem.qml", {slot: root})
    }

    Loader {
        id: placeholder
        objectName: "placeholderSlot"
        focus: !root.loaded
        width: root.width
        active: !root.loaded
        visible: !root.loaded
        source: "TvLibraryScreenPlaceholder.qml"
    }
}
