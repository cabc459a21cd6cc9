pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The live TV page's sort control in the window's title row, showing the menu's changed state and current order:
// chosen there, it opens the sort menu under itself.
TitleRowItem {
    id: root

    required property LiveTVModel liveModel

    objectName: "liveTVSortTitleItem"
    kind: TitleRowItem.Kind.liveTVSort
    model: root.liveModel
    active: menu.active
    value: menu.value
    onActivated: control => menu.open(control)

    LiveTVSortMenu {
        id: menu
        objectName: "titleSortMenu"
        visible: false
        model: root.liveModel
    }
}
