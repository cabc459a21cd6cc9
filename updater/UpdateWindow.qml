pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Zavelo.Ui
import Zavelo.Updater

// The update dialog's window, sized to its content but never taller than the window it shows over (the screen's
// free height without one): longer texts scroll inside it. Closing the window is the same as its closing button.
Window {
    id: root

    required property UpdateOffer offer

    readonly property zaveloTheme theme: panel.ZaveloEnvironment.theme
    // Until the window is on a screen, the screen's free height reads as 0.
    readonly property real tallest: root.transientParent ? root.transientParent.height
                                    : root.Screen.desktopAvailableHeight > 0 ? root.Screen.desktopAvailableHeight
                                                                             : panel.implicitHeight

    objectName: "updateWindow"
    title: qsTr("Software Update")
    flags: Qt.Dialog
    color: root.theme.roleColor(ColorRole.Canvas)
    width: panel.implicitWidth
    height: Math.min(panel.implicitHeight, root.tallest)
    minimumWidth: panel.implicitWidth
    minimumHeight: Math.min(panel.implicitHeight, root.tallest)

    onClosing: root.offer.dismiss()

    UpdatePanel {
        id: panel
        objectName: "updatePanel"
        anchors.fill: parent
        focus: true
        offer: root.offer
    }
}
