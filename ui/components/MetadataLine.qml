pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The one line of metadata under a title ("2024 · 1h 58m"), already formatted by the caller, on the plain
// background or, with `overMedia`, over a picture. It wraps like any text and sets no line limit or
// truncation: the caller's width, `maximumLineCount` and `elide` apply.
Text {
    id: root

    property bool overMedia: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    // Qt 6.4 cannot ask the font for tabular figures, so digits keep Inter's proportional widths.
    font: root.theme.font(FontRole.Metadata, root.ZaveloEnvironment.textSize)
    color: PanelStyle.metadataLineColor(root.theme, root.overMedia)
}
