pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui

// A slider over a picture: the part before the handle in the progress fill, what is `buffered` ahead of it a
// shade lighter than the rest of the track, and a round handle in the media's content colour. Under the pointer
// it shows `toolTipText`, which the owner words from `hoverValue`, the value under the pointer.
T.Slider {
    id: root

    /// The value up to which the owner holds what the slider stands for; `from` for none.
    property real buffered: root.from
    property string toolTipText

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real handleSide: root.theme.progressHeight * 3
    readonly property real hoverValue: root.valueAt((hover.point.position.x - root.leftPadding) / root.availableWidth)
    readonly property bool showsToolTip: hover.hovered && root.enabled && root.toolTipText.length > 0

    implicitWidth: root.theme.minTouchTarget * 3
    implicitHeight: Math.max(root.theme.minTouchTarget, root.handleSide)
    leftPadding: root.handleSide / 2
    rightPadding: root.handleSide / 2
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Slider

    HoverHandler {
        id: hover
        enabled: root.enabled
    }

    background: Item {
        x: root.leftPadding
        y: (root.height - height) / 2
        width: root.availableWidth
        height: root.theme.progressHeight

        Rectangle {
            objectName: "trackPart"
            anchors.fill: parent
            radius: height / 2
            color: root.theme.progressTrack
        }

        // The same tint again over the track: the buffered part reads lighter than the rest without a colour of
        // its own.
        Rectangle {
            objectName: "bufferedPart"
            width: root.to > root.from
                   ? parent.width * Math.min(1, Math.max(0, (root.buffered - root.from) / (root.to - root.from)))
                   : 0
            height: parent.height
            radius: height / 2
            color: root.theme.progressTrack
        }

        Rectangle {
            objectName: "playedPart"
            width: parent.width * root.visualPosition
            height: parent.height
            radius: height / 2
            color: root.theme.progressFill
        }
    }

    handle: Rectangle {
        objectName: "sliderHandle"
        x: root.leftPadding + root.visualPosition * root.availableWidth - width / 2
        y: (root.height - height) / 2
        width: root.handleSide
        height: root.handleSide
        radius: width / 2
        color: root.enabled ? root.theme.contentOnMedia : root.theme.contentOnMediaSecondary
        border.color: root.theme.accentTint
        border.width: root.visualFocus ? root.theme.fieldEdgeWidth : 0
    }

    ToolTip {
        objectName: "sliderToolTip"
        parent: root
        x: Math.min(Math.max(0, hover.point.position.x - width / 2), root.width - width)
        y: -height - root.theme.lineGap
        visible: root.showsToolTip
        text: root.toolTipText
    }
}
