pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// Why the title the user asked to download cannot be: shown while the browse model holds the refusal, which
// "OK" and Escape clear.
Alert {
    id: root

    required property BrowseModel browse

    objectName: "unsupportedDownloadDialog"
    heading: WindowTexts.unsupportedTitle
    message: root.browse.menuUnsupported === undefined ? "" : WindowTexts.unsupportedMessage(root.browse.menuUnsupported)
    visible: root.browse.menuUnsupported !== undefined
    initialFocus: ok
    onRejected: root.browse.clearMenuUnsupported()

    ZaveloButton {
        id: ok
        objectName: "unsupportedOK"
        title: WindowTexts.ok
        onActivated: root.browse.clearMenuUnsupported()
    }
}
