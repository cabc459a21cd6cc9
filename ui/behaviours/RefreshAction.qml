pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Pull to refresh for a list: pulling the `flickable`'s content down past its top and letting go emits
// `refresh`. The caller sets `refreshing` while the work runs; an activity indicator shows above the content
// meanwhile. Place it over the list:
//
//     ListView { id: list }
//     RefreshAction { flickable: list; refreshing: model.loading; onRefresh: model.reload() }
Item {
    id: root

    required property Flickable flickable
    property bool refreshing: false

    signal refresh

    x: root.flickable.x
    y: root.flickable.y
    width: root.flickable.width
    height: root.ZaveloEnvironment.theme.minTouchTarget

    Connections {
        target: root.flickable
        function onDraggingVerticallyChanged() {
            if (!root.flickable.draggingVertically && !root.refreshing
                    && GestureRules.asksForRefresh(root.flickable.verticalOvershoot))
                root.refresh()
        }
    }

    ZaveloActivity {
        objectName: "refreshActivity"
        anchors.centerIn: parent
        visible: root.refreshing
        running: root.refreshing
    }
}
