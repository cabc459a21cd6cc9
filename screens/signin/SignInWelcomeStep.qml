pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The greeting of a user without a saved server: the mark, the wordmark, the device's tagline, what Zavelo needs,
// "Get Started" and a help link.
ColumnLayout {
    id: root

    required property SignInScreenController controller

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // On television the accent goes with the focus: the main button does not keep it.
    readonly property bool holdsAccent: root.theme.platform === ZaveloPlatform.Desktop

    spacing: root.theme.actionGap

    ZaveMark {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: root.theme.splashMarkSize
        Layout.preferredHeight: root.theme.splashMarkSize
        pose: ZavePose.Play
        appearance: 1
    }

    Wordmark {
        Layout.alignment: Qt.AlignHCenter
        label: SignInTexts.productName
    }

    ZaveloLabel {
        objectName: "tagline"
        Layout.fillWidth: true
        text: root.controller.state.tagline
        color: ColorRole.ContentSecondary
        horizontalAlignment: Text.AlignHCenter
    }

    ZaveloLabel {
        Layout.fillWidth: true
        text: SignInTexts.welcomeCaption
        color: ColorRole.ContentSecondary
        horizontalAlignment: Text.AlignHCenter
    }

    ZaveloButton {
        id: getStarted
        objectName: "getStartedButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: root.theme.actionGap
        title: SignInTexts.getStarted
        holdsAccent: root.holdsAccent
        onActivated: root.controller.getStarted()

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.getStarted
            control: getStarted
        }
    }

    SignInLink {
        objectName: "newToJellyfinLink"
        Layout.alignment: Qt.AlignHCenter
        title: SignInTexts.newToJellyfin
        onActivated: root.controller.showHelp()
    }
}
