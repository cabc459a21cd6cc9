pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The two quiet links under the code and password steps: the step's help, and back to the server address.
Column {
    id: root

    required property SignInScreenController controller
    required property string help

    spacing: root.ZaveloEnvironment.theme.lineGap

    QuietTextButton {
        objectName: "helpLink"
        title: root.help
        onActivated: root.controller.showHelp()
    }

    QuietTextButton {
        objectName: "changeServerLink"
        title: SignInTexts.changeServer
        onActivated: root.controller.changeServer()
    }
}
