pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.SignIn

// Asks for the server's address and checks it: the field, the slow-check hint and the check's notice, the example
// addresses, the local-network hint, "Continue" (which reads "Checking…" while the check runs) and a help link.
// On television the hints come first (the examples, then that a phone nearby can type), the status lines after
// them, and while the check runs "Cancel" takes the help link's place.
ColumnLayout {
    id: root

    required property SignInScreenController controller
    property bool centred: false
    /// The notice on show, for the screen to scroll to; null while there is none.
    readonly property Item noticeItem: notice.visible ? notice : null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property SignInModel model: root.controller.model
    readonly property SignInScreenState state: root.controller.state
    readonly property int textAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft
    readonly property bool television: root.theme.platform === ZaveloPlatform.Television

    spacing: root.theme.actionGap

    SignInStepMark {
        Layout.alignment: Qt.AlignHCenter
    }

    ZaveloLabel {
        Layout.fillWidth: true
        text: SignInTexts.connectTitle
        font: FontRole.Display
        horizontalAlignment: root.textAlignment
        Accessible.role: Accessible.Heading
    }

    ZaveloLabel {
        Layout.fillWidth: true
        text: SignInTexts.connectCaption
        color: ColorRole.ContentSecondary
        horizontalAlignment: root.textAlignment
    }

    SignInTextField {
        id: address
        objectName: "addressField"
        Layout.fillWidth: true
        text: root.model.address
        placeholderText: SignInTexts.addressPlaceholder
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onTextEdited: root.model.address = address.text
        onAccepted: root.controller.submitAddress()

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.address
            control: address
        }
    }

    SignInHint {
        objectName: "exampleHint"
        Layout.fillWidth: true
        visible: root.television
        text: SignInTexts.addressExampleText
        horizontalAlignment: root.textAlignment
    }

    SignInHint {
        objectName: "nearbyPhoneHint"
        Layout.fillWidth: true
        visible: root.television
        text: SignInTexts.addressOnAnotherDevice
        symbol: ZaveloSymbol.NearbyPhone
        horizontalAlignment: root.textAlignment
    }

    SignInHint {
        objectName: "stillCheckingHint"
        Layout.fillWidth: true
        visible: root.model.stillChecking
        text: SignInTexts.stillChecking
        horizontalAlignment: root.textAlignment
    }

    SignInNoticeView {
        id: notice
        objectName: "notice"
        Layout.fillWidth: true
        visible: root.state.hasNotice
        title: root.state.noticeTitle
        detail: root.state.noticeDetail
        opensSettings: root.state.noticeOpensSettings
        settingsTitle: root.state.openSettingsTitle
        centred: root.centred
        onOpenSettings: root.controller.openSettings()
    }

    SignInHint {
        objectName: "exampleHint"
        Layout.fillWidth: true
        visible: !root.television
        text: SignInTexts.addressExampleText
        horizontalAlignment: root.textAlignment
    }

    SignInHint {
        objectName: "localNetworkHint"
        Layout.fillWidth: true
        visible: !root.television && root.model.showsLocalNetworkHint
        text: root.state.localNetworkAsk
        symbol: ZaveloSymbol.LocalNetwork
        horizontalAlignment: root.textAlignment
    }

    ZaveloButton {
        id: continueButton
        objectName: "continueButton"
        Layout.alignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
        Layout.topMargin: root.theme.actionGap
        title: root.state.continueTitle
        // On television the accent goes with the focus.
        holdsAccent: !root.television
        busy: root.model.busy
        titleShowsWhileBusy: true
        onActivated: root.controller.submitAddress()

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.continueButton
            control: continueButton
        }
    }

    SignInLink {
        objectName: "findAddressLink"
        Layout.alignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
        visible: !root.television || !root.model.busy
        title: SignInTexts.whereToFindAddress
        onActivated: root.controller.showHelp()
    }

    ZaveloButton {
        objectName: "cancelCheckButton"
        Layout.alignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
        visible: root.television && root.model.busy
        title: SignInTexts.cancel
        emphasis: Emphasis.Secondary
        onActivated: root.controller.cancelCheck()
    }
}
