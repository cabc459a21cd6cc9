pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The window's one alert message, which a screen reader speaks when its name changes: its name is what the
// announcer said last. It takes no room and draws nothing.
Item {
    id: root

    required property Announcer announcer

    objectName: "announcements"
    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.announcer.text

    Component.onCompleted: root.announcer.item = root
}
