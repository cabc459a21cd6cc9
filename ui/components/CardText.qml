pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A line of card or row text in a font role and a colour the card's chrome chose, shown as plain text. With
// `reservesSpace` it is as tall as `lineLimit` lines even when the text needs fewer; `lineLimit` 0 means none.
Item {
    id: root

    property string text
    property int font: FontRole.Body
    property color color: root.ZaveloEnvironment.theme.contentPrimary
    property int lineLimit: 1
    property bool reservesSpace: false
    property alias horizontalAlignment: label.horizontalAlignment
    property alias truncated: label.truncated

    implicitWidth: label.implicitWidth
    implicitHeight: PrimitiveStyle.labelHeight(label.font, root.lineLimit, root.reservesSpace, label.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    Text {
        id: label
        objectName: "cardText"
        width: root.width
        text: PrimitiveStyle.labelText(root.text, root.lineLimit)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: PrimitiveStyle.labelMaximumLineCount(root.lineLimit)
        elide: Text.ElideRight
        // Qt 6.4 cannot ask the font for tabular figures, so numbers keep the font's own digit widths.
        font: root.ZaveloEnvironment.theme.font(root.font, root.ZaveloEnvironment.textSize)
        color: root.color
        Accessible.ignored: true
    }
}
