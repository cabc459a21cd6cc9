pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The live TV page until the channels are first read: the heading over the activity indicator, centred in the
// room under it.
Column {
    id: root

    required property LiveTVModel model
    required property bool sortInHeading

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    LiveTVHeading {
        width: root.width
        model: root.model
        sortInHeading: root.sortInHeading
    }

    Item {
        id: room
        width: root.width
        height: Math.max(root.theme.loadingMinHeight, root.height - room.y)

        ZaveloActivity {
            objectName: "liveTVActivity"
            anchors.centerIn: room
        }
    }
}
