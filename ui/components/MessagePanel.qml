pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// Tells the user about a state that stops the normal flow and offers one or two ways on. The panel is as wide as
// the theme allows for the window's width class, or as the space it is given when that is narrower; when it is
// taller than the space it is given, it scrolls instead of being cut. The choice reads the panel's implicit
// height, which depends on its width alone, so it never feeds back into itself.
//
//     MessagePanel {
//         mark: ZavePose.Offline
//         title: qsTr("You're offline")
//         actionTitle: qsTr("Try Again")
//         onActionActivated: model.retry()
//     }
Item {
    id: root

    /// A ZavePose shown at the top, or undefined for none.
    property var mark
    property string title
    /// The explanation under the title; empty for none.
    property string detail
    property string actionTitle
    /// The secondary button's title; empty for no secondary button.
    property string secondaryTitle
    property bool secondaryDestructive: false
    property bool actionBusy: false
    property bool secondaryBusy: false

    signal actionActivated
    signal secondaryActivated

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real maximumWidth: root.ZaveloEnvironment.layout.messagePanelWidth(root.theme)
    readonly property bool scrolls: FirstFit.index([body.implicitHeight, 0], root.height) === 1

    implicitWidth: root.maximumWidth
    implicitHeight: body.implicitHeight

    Flickable {
        id: scroller
        objectName: "messagePanelScroll"
        anchors.fill: parent
        clip: root.scrolls
        interactive: root.scrolls
        contentWidth: scroller.width
        contentHeight: root.scrolls ? body.implicitHeight : scroller.height

        ScrollBar.vertical: ScrollBar {
            objectName: "messagePanelScrollBar"
            policy: root.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        MessagePanelBody {
            id: body
            objectName: "messagePanelBody"
            x: (scroller.width - body.width) / 2
            y: root.scrolls ? 0 : (scroller.height - body.height) / 2
            width: Math.min(root.maximumWidth, scroller.width)
            height: body.implicitHeight
            mark: root.mark
            title: root.title
            detail: root.detail
            actionTitle: root.actionTitle
            secondaryTitle: root.secondaryTitle
            secondaryDestructive: root.secondaryDestructive
            actionBusy: root.actionBusy
            secondaryBusy: root.secondaryBusy
            onActionActivated: root.actionActivated()
            onSecondaryActivated: root.secondaryActivated()
        }

        // A button that Tab reaches below the visible part is scrolled into view.
        FocusFollower {
            container: body
            onFocusedWithin: (child, frame) => scroller.contentY = ScrollRules.leastScroll(
                                 scroller.contentY, scroller.height, frame.y, frame.height, 0,
                                 Math.max(0, scroller.contentHeight - scroller.height))
        }
    }
}
