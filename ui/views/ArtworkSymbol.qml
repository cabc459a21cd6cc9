pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The placeholder symbol of an artwork tile, with its optional detail line under it. The tile makes it only while
// it shows, from this file that takes the tile, as Qt 6.4's Loader refuses bound components.
Column {
    id: root

    required property ArtworkView tile

    objectName: "artworkSymbol"
    spacing: root.tile.theme.lineGap

    IconImage {
        readonly property font glyphFont: ArtworkRules.glyphFont(root.tile.shape, root.tile.theme,
                                                                 root.tile.ZaveloEnvironment.textSize)
        anchors.horizontalCenter: parent.horizontalCenter
        source: root.tile.placeholderSymbol === undefined ? ""
                                                          : ZaveloSymbols.symbolSource(root.tile.placeholderSymbol)
        sourceSize: Qt.size(glyphFont.pixelSize, glyphFont.pixelSize)
        color: root.tile.theme.contentSecondary
        Accessible.ignored: true
    }

    Text {
        objectName: "artworkDetail"
        width: parent.width
        visible: root.tile.placeholderDetail !== ""
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font: root.tile.theme.font(FontRole.Caption, root.tile.ZaveloEnvironment.textSize)
        color: root.tile.theme.contentSecondary
        text: root.tile.placeholderDetail
    }
}
