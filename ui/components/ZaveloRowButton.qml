pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A button drawn as a list row (see ZaveloRow). Put a ZaveloLinkRowLabel in `label` for a row that opens a page
// or a link.
//
//     ZaveloRowButton {
//         Accessible.name: qsTr("Settings")
//         onActivated: model.openSettings()
//         label: ZaveloLinkRowLabel { content: ZaveloLabel { text: qsTr("Settings") } }
//     }
Activated {
    id: root

    property Item label

    cornerRadius: root.height / 2
    // On tv the grown accent fill shows the focus.
    ringsFocus: root.theme.platform !== ZaveloPlatform.Television

    contentItem: ZaveloRow {
        label: root.label
        isPressed: root.pressed
    }
}
