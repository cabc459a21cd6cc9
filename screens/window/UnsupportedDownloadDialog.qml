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
    readonly property var refusal: root.browse.actions.menuUnsupported

    objectName: "unsupportedDownloadDialog"
    heading: WindowTexts.unsupportedTitle
    message: root.refusal === undefined ? "" : WindowTexts.unsupportedMessage(root.refusal)
    visible: root.refusal !== undefined
    initialFocus: ok
    onRejected: root.browse.actions.clearMenuUnsupported()

    ZaveloButton {
        id: ok
        objectName: "unsupportedOK"
        title: WindowTexts.ok
        onActivated: root.browse.actions.clearMenuUnsupported()
    }
}
