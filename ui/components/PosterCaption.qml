pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A poster card's title over its subtitle line. The card lays an empty, reserving copy under the visible one,
// so that its height is always that of the full caption.
Column {
    id: root

    property string title
    /// The subtitle, or undefined for none: its line then holds a no-break space.
    property var subtitle
    property bool fillsWidth: false
    property color color
    property bool focused: false
    property bool reserves: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout

    spacing: root.theme.lineGap

    CardCaption {
        width: root.width
        title: root.title
        fillsWidth: root.fillsWidth
        color: root.color
        focused: root.focused
        reservesLines: root.reserves
    }

    CardText {
        objectName: "posterSubtitle"
        // The subtitle line keeps the poster's width, or the card's in a grid.
        width: root.fillsWidth ? root.width : Math.min(root.width, root.layout.posterCardWidth(root.theme))
        text: CardRules.lineText(root.subtitle === undefined ? "" : root.subtitle)
        font: FontRole.Caption
        color: root.theme.contentSecondary
        lineLimit: root.layout.posterNoteLineLimit(root.theme, root.ZaveloEnvironment.accessibilityTextSize)
        reservesSpace: root.reserves
    }
}
