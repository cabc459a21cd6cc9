pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.App

// The splash a start opens on, drawing the mark in; the root model hears when its entrance has ended.
Splash {
    id: root

    required property RootModel rootModel

    objectName: "launchSplash"
    initialAppearance: 0
    onFinished: root.rootModel.finishSplash()
}
