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
    heading: root.browse.notices.notice
    visible: root.browse.notices.hasNotice && root.browse.navigator.accountShown === root.overSheet
    initialFocus: root.browse.notices.hasRetry ? tryAgain : close
    onRejected: root.browse.notices.dismiss()

    ZaveloButton {
        id: tryAgain
        objectName: "noticeTryAgain"
        visible: root.browse.notices.hasRetry
        title: WindowTexts.tryAgain
        onActivated: root.browse.notices.retry()
    }

    ZaveloButton {
        id: close
        objectName: "noticeClose"
        title: WindowTexts.close
        emphasis: Emphasis.Secondary
        onActivated: root.browse.notices.dismiss()
    }
}
