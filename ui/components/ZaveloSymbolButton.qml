pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Zavelo.Ui

// A round button that is only a symbol, for controls over a picture: the symbol in the media's content colour,
// its title as the tooltip under the pointer and as what a screen reader says. Its size does not follow the
// title, so a button that changes its symbol keeps its place. Dimmed while held. The tooltip hides while a menu
// opened from the button is open, so that it never covers the menu's entries.
Activated {
    id: root

    property string title
    /// A symbol name of the set, such as "play.fill".
    property string symbol

    readonly property real glyphSide: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize).pixelSize

    implicitWidth: Math.max(root.theme.minTouchTarget, root.glyphSide + 2 * root.theme.lineGap)
    implicitHeight: root.implicitWidth
    cornerRadius: root.width / 2
    containmentMask: DiscMask { item: root }
    Accessible.name: root.title

    InteractionReader {
        id: reader
        target: root
    }

    ToolTip {
        objectName: "symbolToolTip"
        parent: root
        visible: root.hovered && root.title.length > 0 && !root.MenuAnchor.menuOpen
        text: root.title
    }

    contentItem: Item {
        opacity: ButtonStyle.pressedOpacity(reader.state)
        Behavior on opacity { ChromeAnimation { theme: root.theme } }

        IconImage {
            objectName: "symbolGlyph"
            anchors.centerIn: parent
            width: root.glyphSide
            height: root.glyphSide
            sourceSize: Qt.size(root.glyphSide, root.glyphSide)
            source: ZaveloSymbols.source(root.symbol)
            color: root.enabled ? root.theme.contentOnMedia : root.theme.contentOnMediaSecondary
        }
    }
}
