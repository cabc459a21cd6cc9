pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A segmented picker of capsule pills, one per choice, the selected one filled. The caller owns the selection:
// activating a pill reports its choice through `select`, also for the pill already selected, and the pills show
// a new selection only when `selected` changes. In a narrow window the pills share the row; in a wide desktop
// window each keeps its own width and the row scrolls sideways when they do not fit; at accessibility text sizes
// on the desktop platform they stack.
Item {
    id: root

    /// The choices' texts, in order; a choice is known by its text.
    property var choices: []
    property string selected

    signal select(string choice)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int arrangement: root.ZaveloEnvironment.layout.pillsArrangement(
                                           root.theme, root.ZaveloEnvironment.accessibilityTextSize)
    readonly property bool stacked: root.arrangement === LayoutChoice.PillsArrangement.stacked
    readonly property bool shared: root.arrangement === LayoutChoice.PillsArrangement.sharedRow
    readonly property int count: root.choices.length

    // Shared pills take the offered width; their own widths would depend on it.
    implicitWidth: root.shared ? 0 : pills.implicitWidth
    implicitHeight: pills.implicitHeight

    Flickable {
        objectName: "pillsScroller"
        anchors.fill: parent
        contentWidth: pills.width
        contentHeight: pills.height
        // Only the own-width row scrolls, and only when it is wider than the room; no indicator shows.
        interactive: !root.stacked && !root.shared && pills.width > width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: pills
            objectName: "pills"
            columns: root.stacked ? 1 : Math.max(root.count, 1)
            spacing: root.theme.lineGap
            verticalItemAlignment: Grid.AlignVCenter

            Repeater {
                id: pillList
                model: root.choices

                // The arrows walk the row; the pill they reach shows its ring as after Tab.
                ChoicePill {
                    id: pill
                    required property string modelData
                    required property int index
                    objectName: "pill-" + modelData
                    choice: modelData
                    isSelected: modelData === root.selected
                    fills: root.shared
                    width: root.shared ? (root.width - (root.count - 1) * root.theme.lineGap) / root.count : implicitWidth
                    onActivated: root.select(modelData)
                    Keys.onLeftPressed: pillList.itemAt(Math.max(pill.index - 1, 0)).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onRightPressed: pillList.itemAt(Math.min(pill.index + 1, root.count - 1))
                                                 .forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
    }
}
