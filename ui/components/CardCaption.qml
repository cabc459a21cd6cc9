pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The title under a card. An empty title still takes a line, and with `reservesLines` every caption of a row
// is as tall as its line limit allows, so the cards line up. Grid cards in a narrow phone window use the
// smaller caption font.
CardText {
    id: root

    property string title
    property bool fillsWidth: false
    property bool focused: false
    /// The line limit, or undefined for the theme's poster title lines.
    property var lines
    property bool reservesLines: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout

    implicitWidth: root.fillsWidth ? 0 : root.layout.posterCardWidth(root.theme)
    objectName: "cardCaption"
    text: CardRules.lineText(root.title)
    font: CardRules.captionRole(root.theme, root.layout, root.fillsWidth)
    lineLimit: root.lines !== undefined
               ? root.lines
               : root.layout.posterTitleLineLimit(root.theme, root.ZaveloEnvironment.accessibilityTextSize)
    reservesSpace: root.reservesLines
}
