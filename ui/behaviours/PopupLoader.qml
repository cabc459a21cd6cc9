pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// Makes its popup (the component it loads) only while the popup is wanted, and keeps it until it has closed:
// however it closes, the popup hands the keyboard focus back and runs its own closing before it goes. Most sheets
// and alerts never open in a session, and one made up front keeps its whole content while it stays hidden. The
// popup is wanted through its owner's state, and opens as it is made.
Loader {
    id: root

    property bool wanted: false
    /// The popup is opening, open or closing.
    property bool up: false
    readonly property T.Popup popup: root.item as T.Popup

    // The popup is the loader's child, and sizes and centres itself against its parent: the loader stands where
    // the popup's owner is.
    anchors.fill: parent
    active: root.wanted || root.up

    Connections {
        target: root.popup
        function onAboutToShow() {
            root.up = true
        }
        function onClosed() {
            root.up = false
        }
    }
}
