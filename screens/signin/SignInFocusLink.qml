pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.SignIn

// Ties a control to one of the screen's focus targets: the control takes the keyboard focus when the controller
// moves it there, and tells the controller when the user moves it there by click or Tab.
Item {
    id: root

    required property SignInScreenController controller
    /// A SignInScreenController.SignInField.
    required property int field
    required property Item control

    Connections {
        target: root.controller

        function onFocusedChanged() {
            if (root.controller.focusedField === root.field)
                root.control.forceActiveFocus()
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
