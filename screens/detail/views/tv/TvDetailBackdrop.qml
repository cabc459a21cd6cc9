pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home

// Behind the television title page: the title's backdrop under the theme's scrims, darkened while focus is down
// in a show's seasons, episodes or cast so that those rows stand out from the picture.
Item {
    id: root

    required property ArtworkStore store
    required property var item
    required property bool hasItem
    required property bool dimmed

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    Accessible.ignored: true

    BackdropLayer {
        anchors.fill: parent
        visible: root.hasItem
        store: root.store
        item: root.item
    }

    MediaScrim {
        anchors.fill: parent
    }

    Rectangle {
        objectName: "detailDim"
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 1)
        opacity: root.dimmed ? root.theme.detailDimOpacity : 0

        Behavior on opacity {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                duration: root.theme.detailDimDuration * 1000
                easing.type: Easing.InOutQuad
            }
        }
    }
}
