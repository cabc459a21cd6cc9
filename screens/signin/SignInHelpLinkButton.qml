pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.SignIn

// An outside page of the help: its title underlined, then the external-link glyph, which is not announced.
Activated {
    id: root

    required property string title

    Accessible.role: Accessible.Link
    Accessible.name: root.title

    contentItem: SignInLinkTitle {
        title: root.title
    }
}
