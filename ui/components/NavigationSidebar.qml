pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The television family's navigation panel: a floating panel at the leading edge listing the destinations it is
// given and the "Account" entry, under the brand lockup while there are at most six destinations. Collapsed it
// is a rail of glyphs; expanded it shows the titles too. The browse root owns everything it shows: which entries
// are selected, whether it is expanded, whether it holds the focus (`hasFocus`, as `expanded` when left unset)
// and which entry has the focus (`focusedId`, written back as focus moves). Up and Down walk the entries; Return,
// Enter and Space report the focused one through `select`. From outside, only the current destination takes the
// focus, so focus coming in from the content lands on it. A theme without a sidebar width (the desktop preset)
// gets no sidebar: it draws nothing and takes no room.
//
//     NavigationSidebar {
//         destinations: [NavigationSidebarRules.destination("home", "Home", ZaveloSymbol.Home, true)]
//         accountName: session.userName
//         expanded: root.sidebarHasFocus && !root.drawer.held
//         hasFocus: root.sidebarHasFocus
//         focusedId: root.focusedId
//         onFocusedIdChanged: root.focusedId = focusedId
//         onSelect: id => root.open(id)
//     }
FocusScope {
    id: root

    /// The entries above the account entry, in order (libraryDestination values).
    property var destinations: []
    property bool accountSelected: false
    property string accountName
    /// An item that draws the account's picture, or null for the initial.
    property Item accountPicture: null
    property bool hasAccountPicture: false
    property bool expanded: false
    /// Whether the focus is inside the sidebar; undefined reads as `expanded`.
    property var hasFocus
    property string focusedId

    signal select(string id)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool drawn: root.theme.sidebarWidth > 0
    readonly property var entries: NavigationSidebarRules.entries(root.destinations, root.accountSelected)
    readonly property bool holdsFocus: root.hasFocus === undefined ? root.expanded : root.hasFocus
    readonly property var focusable: NavigationSidebarRules.focusable(root.entries, root.holdsFocus)
    /// Where focus coming in from the content lands: the current destination, else the first entry.
    readonly property string landing: NavigationSidebarRules.focusable(root.entries, false)[0]

    visible: root.drawn
    implicitWidth: root.drawn ? root.theme.railMargin + panel.width : 0
    implicitHeight: root.drawn ? panel.height : 0

    // Focus given to the sidebar as a whole goes on to the entry it may land on.
    onActiveFocusChanged: if (root.activeFocus && Window.activeFocusItem === root) root.focusedId = root.landing

    // The glass panel's stand-in: a translucent panel with an outline.
    Rectangle {
        id: panel
        objectName: "sidebarPanel"
        x: root.theme.railMargin
        anchors.verticalCenter: parent.verticalCenter
        width: root.expanded ? root.theme.sidebarWidth : root.theme.railWidth
        height: column.implicitHeight + 2 * root.theme.cardGap
        radius: root.theme.panelRadius
        color: root.theme.panel
        border.color: root.theme.outline
        border.width: root.theme.outlineWidth

        SlideBehavior on width { theme: root.theme }

        Column {
            id: column
            x: root.theme.cardGap
            y: root.theme.cardGap
            width: panel.width - 2 * root.theme.cardGap
            spacing: root.theme.itemGap

            SidebarLockup {
                objectName: "sidebarHeader"
                visible: NavigationSidebarRules.showsHeader(root.destinations.length)
                width: column.width
                expanded: root.expanded
            }

            Repeater {
                id: rows
                model: root.entries

                NavigationSidebarEntry {
                    id: row
                    required property var modelData
                    required property int index

                    objectName: "sidebarEntry-" + row.entry.id
                    width: column.width
                    entry: row.modelData
                    expanded: root.expanded
                    focusable: root.focusable.includes(row.entry.id)
                    accountName: root.accountName
                    accountPicture: root.accountPicture
                    hasAccountPicture: root.hasAccountPicture
                    // Leaving the sidebar forgets the entry, so that coming back lands on the current destination.
                    onActiveFocusChanged: if (!row.activeFocus && !root.activeFocus) row.focus = false
                    onActivated: if (row.focusable) root.select(row.entry.id)
                    Keys.onUpPressed: rows.itemAt(Math.max(row.index - 1, 0)).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onDownPressed: rows.itemAt(Math.min(row.index + 1, rows.count - 1))
                                        .forceActiveFocus(Qt.TabFocusReason)

                    OptionalFocus {
                        target: row
                        focusId: row.entry.id
                        bound: row.focusable
                        value: root.focusedId
                        onMoved: value => root.focusedId = value
                    }
                }
            }
        }
    }
}
