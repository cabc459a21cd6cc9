pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.App

// What the window says while the saved server cannot be reached and nothing was downloaded, loaded while the
// root view shows it: a start that reaches the server never reads its documents.
MessagePanel {
    id: root

    required property AppModel app
    required property RootModel rootModel

    objectName: "offlinePanel"
    mark: ZavePose.Offline
    title: root.app.offlineMessage
    detail: root.rootModel.offlineDetail
    actionTitle: RootTexts.tryAgain
    secondaryTitle: RootTexts.signOut
    secondaryDestructive: true
    actionBusy: root.rootModel.retrying
    secondaryBusy: root.app.signingOut
    onActionActivated: root.rootModel.retry()
    onSecondaryActivated: root.rootModel.askSignOut()
}
