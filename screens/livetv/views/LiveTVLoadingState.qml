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

    // Above a horizontal hinge the activity is centred in what the heading leaves of the region above it, so that
    // it never sits on the hinge.
    Item {
        id: room
        readonly property real topRegion: RegionQueries.stackedTopLength(root.ZaveloEnvironment.layout)
        width: root.width
        height: room.topRegion >= 0 ? Math.max(activity.implicitHeight, room.topRegion - room.y)
                                    : Math.max(root.theme.loadingMinHeight, root.height - room.y)

        ZaveloActivity {
            id: activity
            objectName: "liveTVActivity"
            anchors.centerIn: room
        }
    }
}
