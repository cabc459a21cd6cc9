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
    readonly property int subtitleLines: root.layout.posterNoteLineLimit(root.theme,
                                                                        root.ZaveloEnvironment.accessibilityTextSize)
    // On tv a one-line subtitle scrolls while the card is focused instead of being cut.
    readonly property bool subtitleScrolls: CardRules.lineScrolls(root.theme, root.subtitleLines)
    readonly property string subtitleText: CardRules.lineText(root.subtitle === undefined ? "" : root.subtitle)
    // The subtitle line keeps the poster's width, or the card's in a grid.
    readonly property real subtitleWidth: root.fillsWidth ? root.width
                                                          : Math.min(root.width, root.layout.posterCardWidth(root.theme))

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
        visible: !root.subtitleScrolls
        width: root.subtitleWidth
        text: root.subtitleText
        font: FontRole.Caption
        color: root.theme.contentSecondary
        lineLimit: root.subtitleLines
        reservesSpace: root.reserves
    }

    MarqueeText {
        objectName: "posterMarqueeSubtitle"
        visible: root.subtitleScrolls
        width: root.subtitleWidth
        // Hidden, it holds no text: it would still measure it as one unbroken line.
        text: root.subtitleScrolls ? root.subtitleText : ""
        font: FontRole.Caption
        color: root.theme.contentSecondary
        focused: root.focused
        lines: 1
    }
}
