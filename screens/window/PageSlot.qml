pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Window

// The place of one page, made only while `active`: a Loader of `sourceComponent`, except that the page is made in
// the context of the file that describes it. Qt 6.4's Loader makes its item in a context of its own, where a
// component of a bound file refuses to be made. Like a Loader it is a focus scope, and `item` is the page while it
// exists.
FocusScope {
    id: root

    property bool active: true
    /// The page. It fills this item itself.
    property Component sourceComponent: null
    /// The page while it exists; null otherwise.
    property Item item: null

    // A repeater makes its delegate in the context the delegate was written in.
    Repeater {
        model: root.active ? 1 : 0
        delegate: root.sourceComponent
        onItemAdded: (index, page) => root.item = page
        onItemRemoved: root.item = null
    }
}
