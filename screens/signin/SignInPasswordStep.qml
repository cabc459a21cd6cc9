pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.SignIn

// User name and password for the server that answered: the found server (or, when the saved server did not
// answer, its address, the notice and "Try Again"), why the user must sign in again, the two fields with their
// messages, "Sign In", Quick Connect instead, and the quiet links. The password is only ever held by the model.
// On television a hint tells that a phone nearby can type, and the quiet links are left out.
ColumnLayout {
    id: root

    required property SignInScreenController controller
    property bool centred: false
    readonly property Item noticeItem: savedNotice.visible ? savedNotice : quickConnectNotice.visible
                                                                           ? quickConnectNotice : null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property SignInModel model: root.controller.model
    readonly property SignInScreenState state: root.controller.state
    readonly property int textAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
    readonly property int itemAlignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
    readonly property bool television: root.theme.platform === ZaveloPlatform.Television

    spacing: root.theme.actionGap

    SignInStepMark {
        Layout.alignment: Qt.AlignHCenter
    }

    ZaveloLabel {
        Layout.fillWidth: true
        text: SignInTexts.signInTitle
        font: FontRole.Display
        horizontalAlignment: root.textAlignment
        Accessible.role: Accessible.Heading
    }

    SignInAddressLine {
        Layout.fillWidth: true
        visible: root.state.showsSavedServerRetry && root.state.hasDisplayAddress
        state: root.state
        horizontalAlignment: root.textAlignment
    }

    SignInNoticeView {
        id: savedNotice
        objectName: "notice"
        Layout.fillWidth: true
        visible: root.state.showsSavedServerRetry
        title: root.state.noticeTitle
        detail: root.state.noticeDetail
        opensSettings: root.state.noticeOpensSettings
        settingsTitle: root.state.openSettingsTitle
        centred: root.centred
        onOpenSettings: root.controller.openSettings()
    }

    ZaveloButton {
        id: tryAgain
        objectName: "tryAgainButton"
        Layout.alignment: root.itemAlignment
        visible: root.state.showsSavedServerRetry
        title: SignInTexts.tryAgain
        emphasis: Emphasis.Secondary
        onActivated: root.controller.tryAgainSaved()

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.tryAgain
            control: tryAgain
        }
    }

    SignInFoundChip {
        Layout.fillWidth: true
        visible: !root.state.showsSavedServerRetry
                 && (root.state.hasFoundServer || root.state.hasDisplayAddress)
        controller: root.controller
        centred: root.centred
    }

    ZaveloLabel {
        objectName: "reasonLine"
        Layout.fillWidth: true
        visible: root.model.rejectedToken
        text: SignInTexts.signInAgainReason
        color: ColorRole.ContentSecondary
        horizontalAlignment: root.textAlignment
    }

    SignInTextField {
        id: username
        objectName: "usernameField"
        Layout.fillWidth: true
        text: root.model.username
        placeholderText: SignInTexts.usernamePlaceholder
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onTextEdited: root.controller.editUsername(username.text)
        onAccepted: root.controller.focusedField = SignInScreenController.SignInField.password
        Keys.onTabPressed: event => event.accepted = root.controller.tab(
                               SignInScreenController.SignInField.username, event.modifiers & Qt.ShiftModifier)
        Keys.onBacktabPressed: event => event.accepted = root.controller.tab(
                                   SignInScreenController.SignInField.username, true)

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.username
            control: username
        }
    }

    SignInNoticeView {
        objectName: "usernameMessage"
        Layout.fillWidth: true
        visible: root.state.hasUsernameMessage
        title: root.state.usernameMessage
        centred: root.centred
    }

    SignInTextField {
        id: password
        objectName: "passwordField"
        Layout.fillWidth: true
        text: root.model.password
        placeholderText: SignInTexts.passwordPlaceholder
        echoMode: TextInput.Password
        inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        onTextEdited: root.model.password = password.text
        onAccepted: root.controller.submitPassword()
        Keys.onTabPressed: event => event.accepted = root.controller.tab(
                               SignInScreenController.SignInField.password, event.modifiers & Qt.ShiftModifier)
        Keys.onBacktabPressed: event => event.accepted = root.controller.tab(
                                   SignInScreenController.SignInField.password, true)

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.password
            control: password
        }
    }

    SignInNoticeView {
        objectName: "passwordNotice"
        Layout.fillWidth: true
        visible: root.state.hasPasswordNotice
        title: root.state.passwordNoticeTitle
        detail: root.state.passwordNoticeDetail
        opensSettings: root.state.passwordNoticeOpensSettings
        settingsTitle: root.state.openSettingsTitle
        centred: root.centred
        onOpenSettings: root.controller.openSettings()
    }

    SignInHint {
        objectName: "nearbyPhoneHint"
        Layout.fillWidth: true
        visible: root.television
        text: SignInTexts.quickConnectFromAnotherDevice
        symbol: ZaveloSymbol.NearbyPhone
        horizontalAlignment: root.textAlignment
    }

    ZaveloButton {
        id: signIn
        objectName: "signInButton"
        Layout.alignment: root.itemAlignment
        Layout.topMargin: root.theme.actionGap
        title: root.state.signInButtonTitle
        // On television the accent goes with the focus.
        holdsAccent: !root.television
        busy: root.model.signingIn
        titleShowsWhileBusy: true
        onActivated: root.controller.submitPassword()

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.signIn
            control: signIn
        }
    }

    SignInNoticeView {
        id: quickConnectNotice
        objectName: "quickConnectNotice"
        Layout.fillWidth: true
        visible: root.state.showsQuickConnectNotice
        title: root.state.noticeTitle
        detail: root.state.noticeDetail
        opensSettings: root.state.noticeOpensSettings
        settingsTitle: root.state.openSettingsTitle
        centred: root.centred
        onOpenSettings: root.controller.openSettings()
    }

    ZaveloButton {
        objectName: "useQuickConnectButton"
        Layout.alignment: root.itemAlignment
        visible: !root.model.quickConnectOff
        title: SignInTexts.useQuickConnect
        emphasis: Emphasis.Secondary
        onActivated: root.controller.useQuickConnect()
    }

    SignInQuietLinks {
        Layout.alignment: root.itemAlignment
        visible: !root.television
        controller: root.controller
        help: SignInTexts.troubleSigningIn
    }
}
