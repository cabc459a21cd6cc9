pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui
import Zavelo.Shell

// The window's sidebar: a column of places on the panel colour. It reports itself to the sidebar controller when
// it is made, shows or hides as its panel says, and dragging its trailing edge closed is the user's own way of
// hiding it, which the controller reports back to the application. Rows come from the page that owns the
// places; their fill, glyph and text colours are the controller's fixed ones. The owner may put a header item
// above the rows and a footer item at the bottom, each at the sidebar's width; the rows scroll between them.
Item {
    id: root

    required property SidebarController controller
    /// A list model with the roles `title`, `symbol` (a symbol name) and `selected`.
    required property var rows
    /// Fourteen times the body text's size: room for a place's name of twenty-odd letters at any text size.
    property real expandedWidth: Math.round(14 * root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize).pixelSize)
    property Item header: null
    property Item footer: null

    signal rowActivated(int index)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool hidden: panel.hidden

    clip: true
    implicitWidth: panel.hidden ? 0 : root.expandedWidth
    width: root.implicitWidth

    Behavior on width {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: root.theme.reducedMotionFade * 1000
            easing.type: Easing.InOutQuad
        }
    }

    SidebarPanel {
        id: panel
        objectName: "sidebarPanel"
    }

    Component.onCompleted: root.controller.attach(panel)

    Rectangle {
        objectName: "sidebarBackground"
        width: root.expandedWidth
        height: parent.height
        color: root.theme.roleColor(ColorRole.Surface)
    }

    // Below the toolbar row, which is drawn over the top of the window's content.
    Item {
        id: headerSlot
        objectName: "sidebarHeader"
        x: root.theme.cardGap
        y: root.theme.minTouchTarget + root.theme.cardGap
        width: root.expandedWidth - 2 * root.theme.cardGap
        height: root.header ? root.header.height : 0
        children: root.header ? [root.header] : []
    }

    Binding {
        target: root.header
        property: "width"
        value: headerSlot.width
        when: root.header !== null
    }

    ListView {
        id: list
        objectName: "sidebarRows"
        x: root.theme.cardGap
        y: headerSlot.y + headerSlot.height
        width: root.expandedWidth - 2 * root.theme.cardGap
        height: footerSlot.y - y
        clip: true
        model: root.rows
        activeFocusOnTab: true
        keyNavigationEnabled: true
        spacing: 2
        Accessible.role: Accessible.List
        Accessible.name: "Sidebar"

        delegate: SidebarPlaceRow {
            required property int index
            width: list.width
            controller: root.controller
            current: list.activeFocus && ListView.isCurrentItem
            onActivated: root.rowActivated(index)
        }

        // The keyboard comes in at the place shown now, wherever it left the list.
        onActiveFocusChanged: {
            if (list.activeFocus)
                list.currentIndex = root.controller.selectedRow(root.rows);
        }
        Keys.onReturnPressed: root.rowActivated(list.currentIndex)
        Keys.onSpacePressed: root.rowActivated(list.currentIndex)
    }

    Item {
        id: footerSlot
        objectName: "sidebarFooter"
        width: root.expandedWidth
        height: root.footer ? root.footer.height : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.footer ? root.theme.cardGap : 0
        children: root.footer ? [root.footer] : []
    }

    Binding {
        target: root.footer
        property: "width"
        value: footerSlot.width
        when: root.footer !== null
    }

    // The trailing edge: dragged far enough to the left, the sidebar closes.
    Item {
        objectName: "sidebarEdge"
        x: root.expandedWidth - root.theme.cardGap
        width: root.theme.cardGap
        height: parent.height
        visible: !panel.hidden

        DragHandler {
            id: edgeDrag
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: {
                if (!edgeDrag.active && edgeDrag.centroid.pressPosition.x - edgeDrag.centroid.position.x > root.expandedWidth / 3)
                    panel.hidden = true
            }
        }
    }
}
