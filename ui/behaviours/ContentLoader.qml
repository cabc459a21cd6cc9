pragma ComponentBehavior: Bound
import QtQuick

// Loads a view file while `wanted` holds, giving it `inputs` (objects that outlive it) as its initial properties,
// makes it anew when the inputs change, and drops it as soon as `wanted` turns false. Qt 6.4's Loader refuses a component declared in a bound file, and
// a Repeater of one deletes its item later, leaving the item's bindings to run on inputs that are already gone;
// the Loader ends the bindings of what it loaded from a file at once.
Loader {
    id: root

    property bool wanted: true
    /// Resolved by the file that sets it (Qt.resolvedUrl): the Loader would resolve it against this file.
    property url view
    property var inputs: ({})
    property bool completed: false

    function follow() {
        if (!root.completed)
            return
        if (root.wanted)
            root.setSource(root.view, root.inputs)
        else
            root.source = ""
    }

    onWantedChanged: root.follow()
    onInputsChanged: root.follow()
    Component.onCompleted: {
        root.completed = true
        root.follow()
    }
}
