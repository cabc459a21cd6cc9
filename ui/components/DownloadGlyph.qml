pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The glyph of a download state: the ring of a transfer, or the state's symbol in the title font.
Item {
    id: root

    property downloadButtonState downloadState
    property bool boxed: false
    property color color

    readonly property bool transferring: root.downloadState.kind === DownloadKind.Progress
    readonly property real side: root.ZaveloEnvironment.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize).pixelSize

    implicitWidth: root.side
    implicitHeight: root.side
    Accessible.ignored: true

    ActionDownloadRing {
        anchors.fill: parent
        visible: root.transferring
        fraction: root.downloadState.fraction
    }

    IconImage {
        objectName: "downloadSymbol"
        anchors.fill: parent
        visible: !root.transferring
        sourceSize: Qt.size(root.side, root.side)
        source: DownloadRules.glyphSource(root.downloadState, root.boxed)
        color: root.color
        fillMode: Image.PreserveAspectFit
    }
}
