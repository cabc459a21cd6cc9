pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui

// The program's one pop-up menu: a panel of the theme that keeps the page's margin from the window's edges, its
// entries in the theme's colours (ZaveloMenuItem; separators take the outline). The arrow keys move between the
// entries and pass over headings, Return and Space choose, Escape closes. However it closes, the focus goes back to
// the item that held it when the menu opened, unless the chosen entry has put it somewhere else.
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
    /// The item that held the focus when the menu opened, while it is open, and why it held it.
    property Item opener: null
    property int openerFocusReason: Qt.OtherFocusReason

    // A closing menu hands the focus to its window's content item. An ApplicationWindow's content item is a focus
    // scope that still leads to the opener, but a plain window's is the root item, which the menu's own focus has
    // cut off from the opener: the focus would stay there, where no key does anything. Either way the opener gets
    // it back without the reason it had, and a control opened from the keyboard would lose its focus ring.
    onAboutToShow: {
        root.opener = root.parent ? root.parent.Window.activeFocusItem : null;
        root.openerFocusReason = (root.opener as T.Control)?.focusReason ?? Qt.OtherFocusReason;
    }
    onClosed: {
        const opener = root.opener;
        root.opener = null;
        if (opener === null || !opener.visible || !opener.enabled)
            return;
        if ([null, opener.Window.contentItem].includes(opener.Window.activeFocusItem))
            opener.forceActiveFocus(root.openerFocusReason);
        const control = opener as T.Control;
        if (control !== null && control.activeFocus)
            control.focusReason = root.openerFocusReason;
    }

    margins: root.chrome.windowMargin
    padding: root.theme.lineGap
    palette.window: root.chrome.background
    palette.windowText: root.chrome.entry
    palette.light: root.chrome.highlight
    palette.midlight: root.chrome.pressed
    palette.dark: root.chrome.edge
    palette.mid: root.chrome.edge

    // While open, the control it opened from keeps its tooltip hidden.
    MenuAnchor.openFrom: root.visible ? root.parent : null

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
