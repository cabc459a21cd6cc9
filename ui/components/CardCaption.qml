pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The title under a card. An empty title still takes a line, and with `reservesLines` every caption of a row
// is as tall as its line limit allows, so the cards line up. Grid cards in a narrow desktop window use the
// smaller caption font. On tv a one-line title scrolls while the card is focused instead of being cut.
Item {
    id: root

    property string title
    property bool fillsWidth: false
    property color color
    property bool focused: false
    /// The line limit, or undefined for the theme's poster title lines.
    property var lines
    property bool reservesLines: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout
    readonly property int lineLimit: root.lines !== undefined
                                     ? root.lines
                                     : root.layout.posterTitleLineLimit(root.theme,
                                                                        root.ZaveloEnvironment.accessibilityTextSize)
    readonly property bool scrolls: CardRules.lineScrolls(root.theme, root.lineLimit)
    readonly property string text: CardRules.lineText(root.title)
    readonly property int fontRole: CardRules.captionRole(root.theme, root.layout, root.fillsWidth)

    implicitWidth: root.fillsWidth ? 0 : root.layout.posterCardWidth(root.theme)
    implicitHeight: root.scrolls ? marquee.implicitHeight
                                 : PrimitiveStyle.labelHeight(label.font, root.lineLimit, root.reservesLines,
                                                              label.implicitHeight)
    objectName: "cardCaption"

    Accessible.role: Accessible.StaticText
    Accessible.name: root.scrolls ? "" : root.text

    // The text itself rather than a CardText: a grid makes a caption for every cell that scrolls into view, and
    // the wrapper's item and environment were a fair part of a cell.
    Text {
        id: label
        objectName: "cardText"
        width: root.width
        visible: !root.scrolls
        text: root.scrolls ? "" : PrimitiveStyle.labelText(root.text, root.lineLimit)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: PrimitiveStyle.labelMaximumLineCount(root.lineLimit)
        elide: Text.ElideRight
        font: root.theme.font(root.fontRole, root.ZaveloEnvironment.textSize)
        color: root.color
        Accessible.ignored: true
    }

    // Only the form shown is made: a marquee would measure the title as one unbroken line on every card, which
    // a very long title makes slow, and most cards never scroll.
    Loader {
        id: marquee
        width: root.width
        active: root.scrolls
        Component.onCompleted: marquee.setSource("CardCaptionMarquee.qml", {caption: root})
    }
}
