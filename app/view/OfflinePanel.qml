pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.App

// What the window shows while the server cannot be reached: the model's message, the unreachable-server detail,
// "Try Again" and a destructive "Sign Out", each showing when its action runs.
Item {
    id: root

    required property string title
    required property string detail
    required property bool retrying
    required property bool signingOut

    signal tryAgain
    signal signOut

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * root.theme.screenHorizontal, 480)
        spacing: root.theme.cardGap * 2

        ZaveloLabel {
            objectName: "offlineTitle"
            Layout.fillWidth: true
            text: root.title
            font: FontRole.FontRole.title
            horizontalAlignment: Text.AlignHCenter
        }

        ZaveloLabel {
            objectName: "offlineDetail"
            Layout.fillWidth: true
            text: root.detail
            color: ColorRole.ColorRole.contentSecondary
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: root.theme.cardGap

            PanelButton {
                objectName: "tryAgainButton"
                text: RootTexts.tryAgain
                busy: root.retrying
                onClicked: root.tryAgain()
            }

            PanelButton {
                objectName: "signOutButton"
                text: RootTexts.signOut
                destructive: true
                busy: root.signingOut
                onClicked: root.signOut()
            }
        }
    }
}
