pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects

// A marquee's moving line drawn through a mask that fades it out at both edges, over `fadeStop` of its width. A
// file of its own so that the graphical effects it draws with load with the first line that fades: most captions
// never fade, and the effects' modules and the shader compiler under them are memory in every process that loads
// them.
Item {
    id: root

    /// What fades; hidden while this draws it.
    required property Item content
    required property real fadeStop

    ShaderEffectSource {
        id: captured
        anchors.fill: parent
        sourceItem: root.content
        hideSource: true
        visible: false
    }

    Rectangle {
        id: fade
        anchors.fill: parent
        visible: false
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: root.fadeStop; color: "black" }
            GradientStop { position: 1 - root.fadeStop; color: "black" }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    OpacityMask {
        objectName: "marqueeFade"
        anchors.fill: parent
        source: captured
        maskSource: fade
    }
}
