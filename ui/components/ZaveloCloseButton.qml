pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The round close button of the player: a cross on a translucent disc, dimmed while held. The disc, not its
// square, takes the clicks.
Activated {
    id: root

    readonly property real glyphSide: root.theme.font(FontRole.Headline,
                                                      root.ZaveloEnvironment.textSize).pixelSize

    implicitWidth: root.theme.minTouchTarget
    implicitHeight: root.theme.minTouchTarget
    cornerRadius: root.width / 2
    containmentMask: DiscMask { item: root }
    Accessible.name: qsTr("Close")

    // Beside the content rather than its root: an id inside the content would stop the control deferring it.
    InteractionReader {
        id: reader
        target: root
    }

    contentItem: Item {
        opacity: ButtonStyle.pressedOpacity(reader.state)
        Behavior on opacity { ChromeAnimation { theme: root.theme } }

        Rectangle {
            objectName: "closeBacking"
            anchors.fill: parent
            radius: width / 2
            color: ButtonStyle.closeButtonBacking()
        }

        IconImage {
            objectName: "closeGlyph"
            anchors.centerIn: parent
            width: root.glyphSide
            height: root.glyphSide
            sourceSize: Qt.size(root.glyphSide, root.glyphSide)
            source: ZaveloSymbols.source("xmark")
            color: root.theme.contentPrimary
        }
    }
}
