pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A download's progress: a track circle, an arc from the top growing clockwise, and a stop square in the middle.
// A transfer that has not begun still shows a short arc. Hidden from screen readers: the button around it speaks.
Item {
    id: root

    property real fraction: 0
    /// The side of the square the ring is drawn in.
    property real size: 0

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    DownloadRingPainter {
        objectName: "ringPainter"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        trim: DownloadRules.ringTrim(root.fraction)
        lineWidth: root.size / 9
        trackColor: root.theme.progressTrack
        arcColor: root.enabled ? root.theme.accent : root.theme.contentDisabled
    }

    Rectangle {
        objectName: "ringStop"
        anchors.centerIn: parent
        width: root.size / 3.2
        height: width
        radius: 2
        color: root.enabled ? root.theme.contentPrimary : root.theme.contentDisabled
    }
}
