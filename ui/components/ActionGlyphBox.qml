pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Ui

// A glyph centred in the square that the glyph-and-caption button and the download button share, sized by
// their metrics. Hidden from accessibility: the caption beside it carries the meaning.
//
//     ActionGlyphBox { metrics: button.metrics; contentItem: IconImage { ... } }
T.Control {
    id: root

    property actionGlyphMetrics metrics

    readonly property real side: root.metrics.box(root.ZaveloEnvironment.theme)

    implicitWidth: root.side
    implicitHeight: root.side
    // The glyph keeps its own size in the middle of the square.
    leftPadding: (root.width - root.implicitContentWidth) / 2
    rightPadding: root.leftPadding
    topPadding: (root.height - root.implicitContentHeight) / 2
    bottomPadding: root.topPadding
    Accessible.ignored: true
}
