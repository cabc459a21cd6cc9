pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.App

// The greeting over the content, its mark already drawn, with the greeting model's texts and activity.
Splash {
    id: root

    required property GreetingModel greeting

    objectName: "greetingOverlay"
    initialAppearance: 1
    greeting: root.greeting.greeting
    caption: root.greeting.statusText
    showsActivity: root.greeting.showsActivity

    // Clicks stop here while the greeting is up.
    MouseArea {
        anchors.fill: parent
        enabled: root.visible
        acceptedButtons: Qt.AllButtons
    }
}
