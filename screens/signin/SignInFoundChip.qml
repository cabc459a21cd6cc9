pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The server that answered: the chip "Jellyfin · <name>", which pops in only the first time after a server was
// found, and the server's address under it.
ColumnLayout {
    id: root

    required property SignInScreenController controller
    property bool centred: false

    spacing: root.ZaveloEnvironment.theme.lineGap
    visible: root.controller.state.hasFoundServer || root.controller.state.hasDisplayAddress

    // Made anew for each server found, so that a new chip decides again whether to pop in.
    Repeater {
        model: root.controller.state.hasFoundServer ? 1 : 0

        FoundChip {
            objectName: "foundChip"
            Layout.alignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
            text: root.controller.state.foundServerText
            shown: root.controller.chipPopped
            Component.onCompleted: root.controller.chipPopped = true
        }
    }

    SignInAddressLine {
        Layout.fillWidth: true
        state: root.controller.state
        horizontalAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
    }
}
