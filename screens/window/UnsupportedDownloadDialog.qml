pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// Why the title the user asked to download cannot be: shown while the browse model holds the refusal, which
// "OK" and Escape clear.
PhoneAlert {
    id: root

    required property BrowseModel browse

    objectName: "unsupportedDownloadDialog"
    heading: PhoneTexts.unsupportedTitle
    message: root.browse.menuUnsupported === undefined ? "" : PhoneTexts.unsupportedMessage(root.browse.menuUnsupported)
    visible: root.browse.menuUnsupported !== undefined
    initialFocus: ok
    onRejected: root.browse.clearMenuUnsupported()

    ZaveloButton {
        id: ok
        objectName: "unsupportedOK"
        title: PhoneTexts.ok
        onActivated: root.browse.clearMenuUnsupported()
    }
}
