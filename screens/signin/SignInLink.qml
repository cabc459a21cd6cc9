pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.SignIn

// A step's link to the help: quiet text on the desktop family; on television a secondary button, which the remote
// can reach and which shows its focus like the step's other buttons.
Item {
    id: root

    property string title

    signal activated

    readonly property bool television: root.ZaveloEnvironment.theme.platform === ZaveloPlatform.Television

    implicitWidth: root.television ? button.implicitWidth : quiet.implicitWidth
    implicitHeight: root.television ? button.implicitHeight : quiet.implicitHeight

    QuietTextButton {
        id: quiet
        anchors.fill: parent
        visible: !root.television
        title: root.title
        onActivated: root.activated()
    }

    ZaveloButton {
        id: button
        objectName: "linkButton"
        anchors.fill: parent
        visible: root.television
        title: root.title
        emphasis: Emphasis.Secondary
        onActivated: root.activated()
    }
}
