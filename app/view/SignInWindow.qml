pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.SignIn
import Zavelo.App

// The sign-in screen, loaded while the root view shows it: a restored account never reads its documents.
SignInScreen {
    id: root

    required property SignInScreenController signInScreen

    objectName: "signInScreen"
    controller: root.signInScreen
}
