pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// The unreachable panel of the television library page, its "Try Again" tied to the page's focus key "notice":
// the panel keeps the key it is handed and reports moves by writing it, so the page's key is handed on each time
// it changes and the panel's writes go back to the page.
UnreachablePanel {
    id: root

    required property TvLibraryScreenFocus focusState

    focusBound: root.visible
    onFocusedIdChanged: root.focusState.focused = root.focusedId

    Binding {
        root.focusedId: root.focusState.focused
    }
}
