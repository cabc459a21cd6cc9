pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The rounded drawing of a RoundedClip's content: the content drawn into a layer, hidden where it lies, and the
// layer shown through the rounded shape. The clip makes it only while it rounds on a renderer that can.
Item {
    id: root

    required property RoundedClip owner
    required property Item content

    ShaderEffectSource {
        id: drawing
        // Drawn only through the mask: a source of no size still renders its texture.
        width: 0
        height: 0
        sourceItem: root.content
        hideSource: true
    }

    RoundedMask {
        anchors.fill: parent
        source: drawing
        radius: root.owner.radius
    }
}
