pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.SignIn

// A low-key text-only button for secondary links: the whole frame, at least a touch target tall, takes the click.
Activated {
    id: root

    property string title

    cornerRadius: root.theme.artworkRadius
    Accessible.name: root.title

    contentItem: QuietTextLabel {
        title: root.title
    }
}
