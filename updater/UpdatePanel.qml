pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Updater

// The update dialog's content: what the package manager is doing or found, its own words when something failed
// (plain text), and the buttons the state offers, the one that goes on taking the keyboard focus. Given less height
// than its texts need, the texts scroll above the buttons, by the mouse or by Up and Down.
FocusScope {
    id: root

    required property UpdateOffer offer

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: content.implicitWidth + 2 * root.theme.screenHorizontal
    implicitHeight: content.implicitHeight + 2 * root.theme.screenVertical

    ColumnLayout {
        id: content
        objectName: "updateContent"
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal
        anchors.topMargin: root.theme.screenVertical
        anchors.bottomMargin: root.theme.screenVertical
        spacing: root.theme.cardGap

        // A version or a failure in words of any length, as a package source or the daemon gave them.
        Flickable {
            id: texts
            objectName: "updateTexts"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: textColumn.implicitWidth
            Layout.preferredHeight: textColumn.implicitHeight
            contentWidth: texts.width
            contentHeight: textColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                id: textsBar
                objectName: "updateTextsBar"
            }

            ColumnLayout {
                id: textColumn
                width: texts.width
                spacing: root.theme.cardGap

                RowLayout {
                    Layout.fillWidth: true
                    spacing: root.theme.cardGap

                    ZaveloActivity {
                        objectName: "updateActivity"
                        visible: root.offer.busy
                        running: root.offer.busy
                    }

                    ZaveloLabel {
                        objectName: "updateMessage"
                        Layout.fillWidth: true
                        Layout.preferredWidth: root.theme.cardGap * 40
                        text: root.offer.message
                        font: FontRole.Headline
                        Accessible.role: Accessible.Heading
                    }
                }

                ZaveloLabel {
                    objectName: "updateDetails"
                    Layout.fillWidth: true
                    Layout.preferredWidth: root.theme.cardGap * 40
                    visible: root.offer.details.length > 0
                    text: root.offer.details
                    color: ColorRole.ContentSecondary
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: root.theme.cardGap

            ZaveloButton {
                id: dismissButton
                objectName: "updateDismiss"
                visible: root.offer.dismissText.length > 0
                title: root.offer.dismissText
                emphasis: acceptButton.visible ? Emphasis.Secondary : Emphasis.Primary
                focus: !acceptButton.visible
                activeFocusOnTab: true
                onActivated: root.offer.dismiss()
            }

            ZaveloButton {
                id: acceptButton
                objectName: "updateAccept"
                visible: root.offer.acceptText.length > 0
                title: root.offer.acceptText
                focus: acceptButton.visible
                activeFocusOnTab: true
                onActivated: root.offer.accept()
            }
        }
    }

    Keys.onEscapePressed: root.offer.dismiss()
    Keys.onUpPressed: textsBar.decrease()
    Keys.onDownPressed: textsBar.increase()
}
