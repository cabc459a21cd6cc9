pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.SignIn

// Ties a control to one of the screen's focus targets: the control takes the keyboard focus when the controller
// moves it there, and tells the controller when the user moves it there by click or Tab. A refused field's text
// is selected.
Item {
    id: root

    required property SignInScreenController controller
    /// A SignInScreenController.SignInField.
    required property int field
    required property Item control

    Connections {
        target: root.controller

        function onFocusedChanged() {
            // On television a focus the screen moved is shown as one the remote moved.
            if (root.controller.focusedField === root.field)
                root.control.forceActiveFocus(root.ZaveloEnvironment.theme.platform === ZaveloPlatform.Television
                                              ? Qt.TabFocusReason : Qt.OtherFocusReason)
        }
    }

    Connections {
        target: root.controller

        function onFieldRefused(field: int) {
            // Typing replaces the refused text.
            if (field === root.field)
                (root.control as TextInput)?.selectAll()
        }
    }

    Connections {
        target: root.control

        function onActiveFocusChanged() {
            if (root.control.activeFocus)
                root.controller.focusedField = root.field
        }
    }
}
