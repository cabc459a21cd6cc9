pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The title an artwork tile shows when it has neither picture nor symbol. The tile makes it only while it shows,
// from this file that takes the tile, as Qt 6.4's Loader refuses bound components.
Text {
    id: root

    required property ArtworkView tile
    /// The tile's reading of its control, whose focus the title shows.
    required property InteractionReader reader

    readonly property font roleFont: root.tile.theme.font(FontRole.Headline, root.tile.ZaveloEnvironment.textSize)

    objectName: "artworkTitle"
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    maximumLineCount: root.tile.titleLines === undefined ? 2147483647 : root.tile.titleLines
    elide: Text.ElideRight
    fontSizeMode: root.tile.titleLines === undefined ? Text.FixedSize : Text.Fit
    minimumPixelSize: Math.floor(root.roleFont.pixelSize
                                 * ArtworkRules.titleMinimumScale(root.tile.titleLines, root.tile.theme))
    textFormat: Text.PlainText
    font: root.roleFont
    color: root.reader.state.focused ? root.tile.theme.contentPrimary : root.tile.theme.contentSecondary
    text: root.tile.title
}
