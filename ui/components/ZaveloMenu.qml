pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// The program's one pop-up menu: a panel of the theme that keeps the page's margin from the window's edges, its
// entries in the theme's colours (ZaveloMenuItem; separators take the outline). The arrow keys move between the
// entries and pass over headings, Return and Space choose, Escape closes and gives the focus back.
//
//     ZaveloMenu {
//         theme: root.theme
//         ZaveloMenuItem { text: "Audio"; heading: true }
//         ZaveloMenuItem { text: "English"; onTriggered: model.choose(0) }
//     }
Menu {
    id: root

    /// The theme of the item the menu belongs to: a menu is drawn above the window's content, outside that item's
    /// environment.
    property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property menuChrome chrome: MenuStyle.menuChrome(root.theme)

    margins: root.chrome.windowMargin
    padding: root.theme.lineGap
    palette.window: root.chrome.background
    palette.windowText: root.chrome.entry
    palette.light: root.chrome.highlight
    palette.midlight: root.chrome.pressed
    palette.dark: root.chrome.edge
    palette.mid: root.chrome.edge

    // The entries read the menu's theme from here, their parent.
    contentItem: ListView {
        ZaveloEnvironment.theme: root.theme
        implicitHeight: contentHeight
        model: root.contentModel
        interactive: Window.window ? contentHeight + root.topPadding + root.bottomPadding > Window.window.height
                                   : false
        clip: true
        currentIndex: root.currentIndex

        ScrollIndicator.vertical: ScrollIndicator {}
    }

    // As wide as its widest entry.
    background: Rectangle {
        objectName: "menuBackground"
        implicitWidth: Array.from({length: root.count}, (_, i) => root.itemAt(i)?.implicitWidth ?? 0)
                            .reduce((widest, width) => Math.max(widest, width), 0) + root.leftPadding + root.rightPadding
        radius: root.chrome.radius
        color: root.chrome.background
        border.color: root.chrome.edge
        border.width: root.chrome.edgeWidth
    }
}
