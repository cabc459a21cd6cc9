pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home

// The home page while its first load runs: the heading over an activity indicator, centred in the room under the
// heading.
TitledPage {
    id: root

    title: HomeViewTexts.title

    // Above a horizontal hinge the activity is centred in what the heading leaves of the region above it, so that
    // it never sits on the hinge.
    Item {
        id: room
        readonly property real topRegion: RegionQueries.stackedTopLength(root.ZaveloEnvironment.layout)
        width: root.width
        height: room.topRegion >= 0 ? Math.max(activity.implicitHeight, room.topRegion - root.contentTop)
                                    : root.height - root.contentTop

        ZaveloActivity {
            id: activity
            objectName: "homeActivity"
            anchors.centerIn: room
        }
    }
}
