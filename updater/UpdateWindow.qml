pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Zavelo.Ui
import Zavelo.Updater

// The update dialog's window, sized to its content. Closing the window is the same as its closing button.
Window {
    id: root

    required property UpdateOffer offer

    readonly property zaveloTheme theme: panel.ZaveloEnvironment.theme

    objectName: "updateWindow"
    title: qsTr("Software Update")
    flags: Qt.Dialog
    color: root.theme.roleColor(ColorRole.Canvas)
    width: panel.implicitWidth
    height: panel.implicitHeight
    minimumWidth: panel.implicitWidth
    minimumHeight: panel.implicitHeight

    onClosing: root.offer.dismiss()

    UpdatePanel {
        id: panel
        objectName: "updatePanel"
        anchors.fill: parent
        focus: true
        offer: root.offer
    }
}
