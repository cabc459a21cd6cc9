pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The address of the server in use, read out as "Server address, …"; nothing without one.
ZaveloLabel {
    id: root

    required property SignInScreenState state

    objectName: "addressLine"
    visible: root.state.hasDisplayAddress
    text: root.state.displayAddress
    font: FontRole.Metadata
    color: ColorRole.ContentSecondary
    Accessible.name: root.state.displayAddressLabel
}
