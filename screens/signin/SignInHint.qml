pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// A secondary line under a field: an optional symbol, in the text's size and colour, then the text.
Item {
    id: root

    property string text
    /// A ZaveloSymbol, or -1 for none.
    property int symbol: -1
    property int horizontalAlignment: Text.AlignLeft

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real glyphSide: root.symbol < 0 ? 0 : label.firstLineHeight
    readonly property real glyphSpace: root.symbol < 0 ? 0 : root.glyphSide + root.theme.lineGap

    implicitWidth: root.glyphSpace + label.implicitWidth
    implicitHeight: label.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    IconImage {
        objectName: "hintSymbol"
        visible: root.symbol >= 0
        x: root.horizontalAlignment === Text.AlignHCenter
           ? (root.width - Math.min(root.width, root.implicitWidth)) / 2 : 0
        width: root.glyphSide
        height: root.glyphSide
        sourceSize: Qt.size(root.glyphSide, root.glyphSide)
        source: root.symbol < 0 ? "" : ZaveloSymbols.symbolSource(root.symbol)
        color: root.theme.contentSecondary
        Accessible.ignored: true
    }

    Text {
        id: label

        readonly property real firstLineHeight: label.font.pixelSize * 1.2

        objectName: "hintText"
        x: root.glyphSpace
        width: root.width - root.glyphSpace
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: root.horizontalAlignment
        font: root.theme.font(FontRole.Metadata, root.ZaveloEnvironment.textSize)
        color: root.theme.contentSecondary
        Accessible.ignored: true
    }
}
