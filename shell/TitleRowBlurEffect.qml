pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Zavelo.Shell

// The blurred copy of the page behind the title row's band, fading out over the band's feather.
Item {
    id: root

    required property TitleRowBlur band

    ShaderEffectSource {
        id: captured
        sourceItem: root.band.source
        // What of the content lies behind the band, wherever the content starts; a page inset below the row has
        // nothing behind the row itself. Measured again when either size changes, as the two do not move apart.
        sourceRect: root.band.source ? root.band.mapToItem(root.band.source, 0, 0, root.band.width, root.band.height)
                                     : Qt.rect(0, 0, root.band.width, root.band.height)
        visible: false
    }

    FastBlur {
        id: blurred
        anchors.fill: parent
        source: captured
        // As far as the row is tall: text under the row reads as a haze of its colours, at any text size.
        radius: root.band.row
        visible: false
    }

    Column {
        id: mask
        anchors.fill: parent
        visible: false

        Rectangle {
            width: parent.width
            height: root.band.row
            color: "black"
        }

        Rectangle {
            width: parent.width
            height: root.band.theme.macTitleRowBlur.feather
            gradient: Gradient {
                GradientStop { position: 0; color: "black" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }

    OpacityMask {
        objectName: "titleRowBlurBand"
        anchors.fill: parent
        source: blurred
        maskSource: mask
    }
}
