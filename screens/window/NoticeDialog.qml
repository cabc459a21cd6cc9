pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The browse model's notice as an alert: "Try Again" only when the notice has a retry, then "Close". Only its
// buttons (and Escape, which is "Close") clear the notice. There are two of it: the window's, shown while the
// account sheet is closed, and the sheet's, shown over the sheet while it is up; a notice still there when the
// sheet closes moves to the window's.
Alert {
    id: root

    required property BrowseModel browse
    /// This is the account sheet's alert.
    required property bool overSheet

    z: 2
    heading: root.browse.notice
    visible: root.browse.hasNotice && root.browse.accountShown === root.overSheet
    initialFocus: root.browse.hasNoticeRetry ? tryAgain : close
    onRejected: root.browse.dismissNotice()

    ZaveloButton {
        id: tryAgain
        objectName: "noticeTryAgain"
        visible: root.browse.hasNoticeRetry
        title: WindowTexts.tryAgain
        onActivated: root.browse.retryNotice()
    }

    ZaveloButton {
        id: close
        objectName: "noticeClose"
        title: WindowTexts.close
        emphasis: Emphasis.Secondary
        onActivated: root.browse.dismissNotice()
    }
}
