pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The browse model's notice as a full-window cover of the television root, over the canvas: "Try Again" when the
// notice has a retry, else "Close". There are two layers, one over the browse layout and one inside the account
// overlay, and a notice shows on the front-most only. Escape closes the cover as the system would: the notice goes
// only when it is still the one this layer showed.
Popup {
    id: root

    required property BrowseModel browse
    /// This is the account overlay's layer.
    required property bool overAccount

    /// Where the focus was before the cover came, to give it back once it goes.
    property Item returnFocus: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    parent: T.Overlay.overlay
    z: 2
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    visible: root.browse.notices.hasNotice && root.browse.navigator.accountShown === root.overAccount

    onAboutToShow: root.returnFocus = root.parent ? root.parent.Window.activeFocusItem : null
    onOpened: shown.record()
    onClosed: {
        // Still due to show: Escape closed it, not the browse model.
        if (root.browse.notices.hasNotice && root.browse.navigator.accountShown === root.overAccount)
            shown.closedFromOutside()
        shown.coverGone()
        // After the popup has let go of the focus itself.
        Qt.callLater(root.giveFocusBack)
    }

    function giveFocusBack() {
        if (root.returnFocus && !root.visible)
            root.returnFocus.forceActiveFocus(Qt.TabFocusReason)
        root.returnFocus = null
    }

    background: Rectangle {
        color: root.theme.canvas
        opacity: root.theme.sheetBackdropOpacity
    }

    T.Overlay.modal: Item {}

    contentItem: Item {
        NoticePanel {
            objectName: "televisionNotice"
            anchors.centerIn: parent
            title: root.browse.notices.notice
            actionTitle: root.browse.notices.hasRetry ? WindowTexts.tryAgain : WindowTexts.close
            focus: true
            focusBound: true
            focusedId: "notice"
            onAction: root.browse.notices.hasRetry ? root.browse.notices.retry() : root.browse.notices.dismiss()
        }
    }

    ShownNotice {
        id: shown
        browse: root.browse
        overAccount: root.overAccount
    }

    Connections {
        target: root.browse.notices
        enabled: root.visible
        function onNoticeIDChanged() {
            shown.record()
        }
    }
}
