pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The Quick Connect code to approve on another device: the found server, the notice of a failure, the code tiles
// with their instruction and the waiting line (or "Try Again" after a failure), the way to a password, and the
// quiet links. On television the numbered steps stand in for the instruction (alone while no code has come), and
// the quiet links are left out.
ColumnLayout {
    id: root

    required property SignInScreenController controller
    property bool centred: false
    readonly property Item noticeItem: notice.visible ? notice : null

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

    SignInFoundChip {
        Layout.fillWidth: true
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

    CodeTiles {
        objectName: "codeTiles"
        Layout.alignment: root.itemAlignment
        visible: root.state.codeBlock === SignInScreenState.CodeBlock.code
        code: root.state.code
    }

    ZaveloLabel {
        objectName: "codeCaption"
        Layout.fillWidth: true
        visible: !root.television && root.state.codeBlock === SignInScreenState.CodeBlock.code
        text: SignInTexts.codeCaption
        color: ColorRole.ContentSecondary
        horizontalAlignment: root.textAlignment
    }

    SignInNumberedSteps {
        objectName: "numberedSteps"
        // The passage is as wide as its longest step, placed as the column's other parts are.
        Layout.fillWidth: false
        Layout.alignment: root.itemAlignment
        Layout.maximumWidth: root.width
        visible: root.television && root.state.codeBlock !== SignInScreenState.CodeBlock.tryAgain
    }

    Row {
        objectName: "waitingLine"
        Layout.alignment: root.itemAlignment
        visible: root.state.codeBlock === SignInScreenState.CodeBlock.code && !root.state.hasNotice
        spacing: root.theme.lineGap

        ZaveloActivity {
            anchors.verticalCenter: parent.verticalCenter
            width: waiting.implicitHeight
            height: waiting.implicitHeight
            padding: 0
        }

        ZaveloLabel {
            id: waiting
            anchors.verticalCenter: parent.verticalCenter
            text: SignInTexts.waitingForApproval
            font: FontRole.Metadata
            color: ColorRole.ContentSecondary
        }
    }

    ZaveloButton {
        id: tryAgain
        objectName: "tryAgainButton"
        Layout.alignment: root.itemAlignment
        visible: root.state.codeBlock === SignInScreenState.CodeBlock.tryAgain
        title: SignInTexts.tryAgain
        // On television the accent goes with the focus.
        holdsAccent: !root.television
        busy: root.model.busy
        onActivated: root.controller.useQuickConnect()

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.tryAgain
            control: tryAgain
        }
    }

    ZaveloButton {
        id: usePassword
        objectName: "usePasswordButton"
        Layout.alignment: root.itemAlignment
        title: root.state.usePasswordTitle
        emphasis: Emphasis.Secondary
        onActivated: root.controller.usePassword()

        SignInFocusLink {
            controller: root.controller
            field: SignInScreenController.SignInField.usePassword
            control: usePassword
        }
    }

    SignInQuietLinks {
        Layout.alignment: root.itemAlignment
        visible: !root.television
        controller: root.controller
        help: SignInTexts.whereToEnterCode
    }
}
