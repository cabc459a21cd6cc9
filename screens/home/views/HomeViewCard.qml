pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home

// A card of a Home shelf. Left and Right go to its neighbours as Tab does, ring and all. The shelf's row counts
// one of its cards as current and hands the keyboard to that one whenever its current card changes: the current
// card follows the focus, so the row never moves the keyboard to a card other than the one that shows the ring.
Activated {
    id: root

    required property int index

    Keys.onLeftPressed: event => event.accepted = HomeViewKeys.step(root.ListView.view, root.index, -1)
    Keys.onRightPressed: event => event.accepted = HomeViewKeys.step(root.ListView.view, root.index, 1)
    onActiveFocusChanged: {
        if (root.activeFocus && root.ListView.view)
            root.ListView.view.currentIndex = root.index;
    }
}
