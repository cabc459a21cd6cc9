pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The brand's name as a picture: the word set in Inter Display semibold, its letters filling the item's
// height, the width following. `label` is what a screen reader says for it.
Item {
    id: root

    property string label

    readonly property wordmarkMetrics metrics: PrimitiveStyle.wordmarkMetrics(root.height)

    implicitHeight: root.ZaveloEnvironment.theme.wordmarkHeight
    implicitWidth: root.metrics.width

    Accessible.role: Accessible.Graphic
    Accessible.name: root.label

    Text {
        id: word
        objectName: "wordmarkText"
        x: (root.width - root.metrics.width) / 2 - root.metrics.left
        y: root.metrics.baseline - word.baselineOffset
        text: root.metrics.text
        textFormat: Text.PlainText
        font: root.metrics.font
        color: root.ZaveloEnvironment.theme.contentPrimary
        Accessible.ignored: true
    }
}
