pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// A large glyph with its caption, as a column (the caption centred under the glyph, at most two lines but for
// accessibility text sizes) or as a row (the caption beside the glyph, wrapping freely). Both grow with the
// user's text size. Dimmed while held.
Activated {
    id: root

    property string title
    property int symbol: ZaveloSymbol.Fallback
    property int layout: IconButtonLayout.CaptionBelow

    readonly property actionGlyphMetrics metrics: ButtonStyle.actionGlyphMetrics(1.0, root.ZaveloEnvironment.textSize)
    readonly property bool isRow: root.layout === IconButtonLayout.CaptionBeside
    readonly property color foreground: ButtonStyle.iconButtonForeground(root.theme, reader.state, root.enabled)
    // The row's caption wraps freely; the column's has a line budget.
    readonly property int captionLines: root.isRow ? 0 : ButtonStyle.iconButtonCaptionLines(root.ZaveloEnvironment.textSize)
    readonly property real glyphSide: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize).pixelSize

    Accessible.name: root.title

    InteractionReader {
        id: reader
        target: root
    }

    contentItem: Item {
        implicitWidth: root.isRow ? box.width + root.theme.actionGap + caption.implicitWidth
                                  : root.metrics.columnWidth(root.theme)
        implicitHeight: Math.max(root.theme.minTouchTarget,
                                 root.isRow ? Math.max(box.height, caption.height)
                                            : box.height + root.theme.lineGap + caption.height)
        opacity: ButtonStyle.pressedOpacity(reader.state)
        Behavior on opacity { ChromeAnimation { theme: root.theme } }

        ActionGlyphBox {
            id: box
            objectName: "glyphBox"
            metrics: root.metrics
            x: root.isRow ? 0 : (parent.width - width) / 2
            y: root.isRow ? (parent.height - height) / 2 : 0

            contentItem: IconImage {
                objectName: "actionGlyph"
                sourceSize: Qt.size(root.glyphSide, root.glyphSide)
                scale: ButtonStyle.actionGlyphScale(root.theme, root.symbol)
                source: ZaveloSymbols.symbolSource(root.symbol)
                color: root.foreground
                fillMode: Image.PreserveAspectFit
                Behavior on color { ChromeAnimation { theme: root.theme } }
            }
        }

        Text {
            id: caption
            objectName: "caption"
            x: root.isRow ? box.width + root.theme.actionGap : 0
            y: root.isRow ? (parent.height - height) / 2 : box.height + root.theme.lineGap
            width: parent.width - x
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: PrimitiveStyle.labelMaximumLineCount(root.captionLines)
            elide: Text.ElideRight
            horizontalAlignment: root.isRow ? Text.AlignLeft : Text.AlignHCenter
            font: root.theme.font(root.isRow ? FontRole.Headline : FontRole.Caption,
                                  root.ZaveloEnvironment.textSize)
            color: root.foreground
            Accessible.ignored: true
            Behavior on color { ChromeAnimation { theme: root.theme } }
        }
    }
}
