pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.App

// The window's toolbar: the first row of the window's content, drawn over the top of the page. Its positions
// come from the toolbar model in order; the separator keeps the back button past the sidebar's edge, the
// flexible space pushes the trailing controls to the right, and a fixed space stands between edit and account.
Item {
    id: root

    required property WindowToolbar toolbar
    /// Where the sidebar's trailing edge is while it shows.
    property real sidebarWidth: 0
    /// The window's browse model, whose artwork store holds the account's picture; null without one.
    property BrowseModel browse: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    // Without trailing controls the row has no flexible space, and the back button must still stay at the start.
    property int flexibleSpaces: 0

    implicitHeight: root.theme.minTouchTarget + root.theme.cardGap

    RowLayout {
        objectName: "toolbarPositions"
        anchors.fill: parent
        anchors.leftMargin: root.theme.cardGap
        anchors.rightMargin: root.theme.cardGap
        spacing: 0

        Repeater {
            model: root.toolbar

            delegate: Item {
                id: position

                required property int index
                required property string identifier
                required property string slotKind
                required property string trailingKind
                required property bool hasItem
                required property string label
                required property string tooltip
                required property string title
                required property bool itemEnabled
                required property string accountName
                required property bool itemActive
                required property string value
                required property string symbol

                readonly property bool isAccount: position.trailingKind === "account"
                /// The separator and the spaces never hold an item.
                readonly property bool holdsItems: position.slotKind === "sidebar" || position.slotKind === "back"
                                                   || position.slotKind === "trailing"
                /// The button of a position that holds items other than the account, else null.
                property Item itemButton: null
                /// The account button while this is the account's position, else null.
                property Item accountButton: null

                objectName: position.identifier
                Component.onCompleted: if (position.slotKind === "flexibleSpace") ++root.flexibleSpaces
                Component.onDestruction: if (position.slotKind === "flexibleSpace") --root.flexibleSpaces
                Layout.fillHeight: true
                Layout.fillWidth: position.slotKind === "flexibleSpace"
                Layout.preferredWidth: {
                    if (position.slotKind === "sidebarSeparator")
                        return Math.max(0, root.sidebarWidth - root.theme.cardGap - root.theme.minTouchTarget)
                    if (position.slotKind === "space")
                        return root.theme.cardGap
                    if (!position.hasItem)
                        return 0
                    return (position.isAccount ? position.accountButton : position.itemButton)?.implicitWidth ?? 0
                }

                // Only a position that holds items makes a button: one in each space would never show.
                Repeater {
                    model: position.holdsItems && !position.isAccount ? 1 : 0
                    onItemAdded: (index, item) => position.itemButton = item
                    onItemRemoved: position.itemButton = null

                    ToolbarButton {
                        id: button
                        objectName: position.identifier + ".button"
                        anchors.verticalCenter: position.verticalCenter
                        visible: position.hasItem
                        enabled: position.itemEnabled
                        label: position.label
                        tooltip: position.tooltip
                        title: position.title
                        active: position.itemActive
                        value: position.value
                        symbolName: position.symbol
                        // A menu control's page opens its menu under the button.
                        onClicked: root.toolbar.activate(position.index, button)
                    }
                }

                // Only the account's position makes the account button: a button made in every position and
                // hidden would hold its picture loader and avatar for nothing.
                Repeater {
                    model: position.isAccount ? 1 : 0
                    onItemAdded: (index, item) => position.accountButton = item
                    onItemRemoved: position.accountButton = null

                    ToolbarAccountButton {
                        id: account
                        objectName: position.identifier + ".button"
                        anchors.verticalCenter: position.verticalCenter
                        visible: position.hasItem
                        enabled: position.itemEnabled
                        browse: root.browse
                        name: position.accountName
                        label: position.label
                        tooltip: position.tooltip
                        onActivated: root.toolbar.activate(position.index, account)
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            visible: root.flexibleSpaces === 0
        }
    }
}
