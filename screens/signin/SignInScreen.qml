pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The whole window while signed out: the current step in a centred column that scrolls inside the measured
// window (the region before the hinge of a divided window, from its top leading corner), the focus moves and
// actions of the controller, the notice announcement and scroll, a refused field kept in view, and the help. On
// television the column stands still on the whole screen, in its middle on the welcome step and a fixed distance
// from the top on the others, and the remote's Up and Down walk its controls.
MeasuredLayout {
    id: root

    required property SignInScreenController controller

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property SignInScreenState state: root.controller.state
    readonly property bool welcome: root.state.step === SignInStep.Welcome
    readonly property bool television: root.theme.platform === ZaveloPlatform.Television
    // A television has no hinge: its column has the whole screen.
    readonly property size region: root.television ? Qt.size(root.width, root.height)
                                                   : SignInLayoutRules.columnRegion(root.ZaveloEnvironment.layout)
    readonly property real columnWidth: Math.min(SignInLayoutRules.columnWidth(root.theme), scroller.width)
    readonly property real verticalPadding: SignInLayoutRules.verticalPadding(root.theme, root.welcome,
                                                                         root.ZaveloEnvironment.layout)
    /// The step on show; none while a new one is being made.
    readonly property Item currentStep: (welcomeStep.item ?? addressStep.item ?? codeStep.item
                                         ?? passwordStep.item) as Item
    /// A new notice waits for its step to be laid out before it is scrolled to.
    property bool scrollPending: false
    /// Frames until a refused field is kept in view with the controls under it: the first frame lays out what the
    /// refusal showed (a window polishes its layouts after it animated), the next one scrolls.
    property int revealFrames: 0
    readonly property real topInset: SignInLayoutRules.topInset(root.theme, root.welcome, scroller.width,
                                                           scroller.height,
                                                           root.ZaveloEnvironment.accessibilityTextSize)

    // The remote's Up and Down go to the control above or below, also when an action left none focused; a field
    // leaves them to the screen.
    Keys.enabled: root.television
    Keys.onUpPressed: root.moveFocus(false)
    Keys.onDownPressed: root.moveFocus(true)

    Component.onCompleted: root.controller.appear()
    Component.onDestruction: root.controller.disappear()

    Rectangle {
        anchors.fill: parent
        color: root.theme.roleColor(ColorRole.Canvas)
    }

    // Holds the keyboard focus while no control should: no field keeps it once an action started.
    Item {
        id: focusSink
        objectName: "focusSink"
    }

    Flickable {
        id: scroller
        objectName: "signInScroller"
        width: root.region.width
        height: root.region.height
        // Nothing of the column reaches under a hinge: past its region it scrolls.
        clip: true
        interactive: !root.television
        contentWidth: scroller.width
        contentHeight: root.television ? scroller.height : root.topInset + steps.height + 2 * root.verticalPadding
        boundsBehavior: scroller.contentHeight > scroller.height ? Flickable.DragAndOvershootBounds
                                                                 : Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            policy: root.television ? ScrollBar.AlwaysOff : ScrollBar.AsNeeded
        }

        Behavior on contentY {
            enabled: !Motion.reduceMotion
            NumberAnimation {
                id: scrollAnimation
                duration: root.theme.focusDuration * 1000
                easing.type: Easing.InOutQuad
            }
        }

        // The current step, made afresh each time the step changes. Each step is a file of its own, given its
        // inputs, as Qt 6.4's Loader refuses bound components.
        Item {
            id: steps
            objectName: "stepLoader"
            x: (scroller.width - root.columnWidth) / 2 + root.theme.screenHorizontal
            y: root.television ? SignInLayoutRules.televisionTop(root.theme, root.welcome, scroller.height, steps.height)
                               : root.topInset + root.verticalPadding
            width: root.columnWidth - 2 * root.theme.screenHorizontal
            height: root.currentStep?.implicitHeight ?? 0

            Loader {
                id: welcomeStep
                width: steps.width
                height: steps.height
                active: root.state.step === SignInStep.Welcome
                Component.onCompleted: welcomeStep.setSource("SignInWelcomeStep.qml", {controller: root.controller})
            }

            Loader {
                id: addressStep
                width: steps.width
                height: steps.height
                active: root.state.step === SignInStep.Address
                Component.onCompleted: addressStep.setSource("SignInAddressStep.qml", root.stepInputs())
            }

            Loader {
                id: codeStep
                width: steps.width
                height: steps.height
                active: root.state.step === SignInStep.QuickConnect
                Component.onCompleted: codeStep.setSource("SignInCodeStep.qml", root.stepInputs())
            }

            Loader {
                id: passwordStep
                width: steps.width
                height: steps.height
                active: root.state.step === SignInStep.Password
                Component.onCompleted: passwordStep.setSource("SignInPasswordStep.qml", root.stepInputs())
            }
        }
    }

    SignInHelpDialog {
        controller: root.controller
    }

    Connections {
        target: root.controller

        function onFocusedChanged() {
            if (root.controller.focusedField < 0)
                focusSink.forceActiveFocus()
        }

        function onNoticeArrived(announcement) {
            root.ZaveloEnvironment.announcer?.announce(announcement)
            root.scrollPending = true
            root.Window.window.update()
        }

        function onFieldRefused() {
            root.revealFrames = 2
            root.Window.window.update()
        }
    }

    // After the frame's polish, so that the notice has its place in the column. When a refusal brought a notice,
    // the notice is scrolled to: it stands right under the refused field. A refusal without one keeps its field in
    // view once the column is laid out.
    Connections {
        target: root.Window.window
        enabled: root.scrollPending || root.revealFrames > 0

        function onAfterAnimating() {
            if (root.scrollPending) {
                root.scrollPending = false
                root.revealFrames = 0
                root.scrollToNotice()
            } else if (--root.revealFrames > 0) {
                root.Window.window.update()
            } else {
                root.revealRefusedField()
            }
        }
    }

    // The window's activation after its first state: a check waiting for the system settings runs again.
    Connections {
        target: Qt.application

        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.controller.sceneBecameActive()
        }
    }

    // What the steps after the greeting take, as Loader.setSource wants it.
    function stepInputs() {
        return {controller: root.controller, centred: Qt.binding(() => root.controller.columnCentred)}
    }

    function moveFocus(forward) {
        root.Window.activeFocusItem?.nextItemInFocusChain(forward)?.forceActiveFocus(Qt.TabFocusReason)
    }

    // The refused field holds the keyboard; the user's next move is in it or in a control under it (Sign In,
    // Quick Connect, the links), so the column shows them from the field down, or the field first where they do
    // not all fit.
    function revealRefusedField() {
        const field = root.Window.activeFocusItem
        if (field && steps.contains(field.mapToItem(steps, 0, 0)))
            scroller.contentY = SignInLayoutRules.revealingScroll(
                        field.mapToItem(scroller.contentItem, 0, 0).y - root.verticalPadding,
                        steps.y + steps.height + root.verticalPadding, scroller.contentY, scroller.height,
                        scroller.contentHeight)
    }

    function scrollToNotice() {
        const notice = (addressStep.item as SignInAddressStep)?.noticeItem
                       ?? (codeStep.item as SignInCodeStep)?.noticeItem
                       ?? (passwordStep.item as SignInPasswordStep)?.noticeItem
        if (notice)
            scroller.contentY = SignInLayoutRules.centredScroll(notice.mapToItem(scroller.contentItem, 0, 0).y,
                                                           notice.height, scroller.height, scroller.contentHeight)
    }
}
