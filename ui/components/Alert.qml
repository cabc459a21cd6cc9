pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Zavelo.Ui

// An alert over the window: a title, an optional message and a row of buttons (the alert's children), on the
// panel colour. It opens and closes as its owner's `visible` binding says; Escape rejects it (its cancel
// button's action), and `initialFocus` takes the keyboard focus when it opens. Texts are shown as plain text.
Dialog {
    id: root

    property string heading
    property string message
    default property alias buttons: buttonRow.data
    property Item initialFocus: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    modal: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.min(420, parent ? parent.width - 2 * root.theme.screenHorizontal : 420)
    padding: root.theme.cardGap * 2
    closePolicy: Popup.CloseOnEscape

    onOpened: if (root.initialFocus) root.initialFocus.forceActiveFocus()

    // The panel colour is translucent; the canvas under it keeps the content below from showing through.
    background: Rectangle {
        radius: root.theme.cardGap * 2
        color: root.theme.roleColor(ColorRole.Canvas)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.theme.roleColor(ColorRole.Panel)
        }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    contentItem: ColumnLayout {
        objectName: root.objectName + "Content"
        spacing: root.theme.cardGap * 2

        ZaveloLabel {
            objectName: "alertHeading"
            Layout.fillWidth: true
            text: root.heading
            font: FontRole.Headline
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }

        ZaveloLabel {
            objectName: "alertMessage"
            Layout.fillWidth: true
            visible: root.message.length > 0
            text: root.message
            color: ColorRole.ContentSecondary
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignHCenter
            spacing: root.theme.cardGap
        }
    }
}
