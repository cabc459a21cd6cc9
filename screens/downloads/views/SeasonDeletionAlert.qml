pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The confirmation of a season's or a whole show's removal, over the downloads page that is on screen while the
// downloads model has one pending. "Cancel" and Escape keep the downloads; "Remove" removes them and, once they
// are gone, says so to assistive technology through the window's announcer.
Item {
    id: root

    required property DownloadsModel downloads
    /// Only the page on screen shows the alert, so that a stack of downloads pages shows it once.
    property bool shown: true

    SeasonDeletionAlertState {
        id: deletion
        model: root.downloads
        announcer: root.ZaveloEnvironment.announcer
    }

    Alert {
        id: alert
        objectName: "seasonDeletionAlert"
        // Over the whole window rather than this item, which takes no room of its own.
        parent: T.Overlay.overlay
        heading: deletion.title
        message: deletion.message
        visible: root.shown && deletion.presented
        initialFocus: cancelButton
        onClosed: deletion.dismissed()

        ZaveloButton {
            id: cancelButton
            objectName: "seasonDeletionCancel"
            title: deletion.cancelTitle
            emphasis: Emphasis.Secondary
            onActivated: alert.close()
        }

        ZaveloButton {
            objectName: "seasonDeletionRemove"
            title: deletion.confirmTitle
            destructive: true
            onActivated: {
                deletion.confirm()
                alert.close()
            }
        }
    }
}
