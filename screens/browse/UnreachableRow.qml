pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse

// The unreachable message in one line, for placing over artwork: the message in the colour for text on media,
// then a secondary "Try Again" that reports `retry`, both centred on one line. With `focusBound` the button
// follows and reports the screen's `focusedId` under the identifier "retry".
Item {
    id: root

    property bool focusBound: false
    property string focusedId

    signal retry

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: message.implicitWidth + root.theme.actionGap + button.implicitWidth
    implicitHeight: Math.max(message.implicitHeight, button.implicitHeight)

    ZaveloLabel {
        id: message
        objectName: "unreachableMessage"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - root.theme.actionGap - button.width)
        text: StatePanelTexts.unreachableTitle
        font: FontRole.Headline
        color: ColorRole.ContentOnMedia
    }

    ZaveloButton {
        id: button
        objectName: "retryButton"
        x: message.width + root.theme.actionGap
        anchors.verticalCenter: parent.verticalCenter
        width: button.implicitWidth
        height: button.implicitHeight
        title: StatePanelTexts.tryAgain
        emphasis: Emphasis.Secondary
        onActivated: root.retry()
    }

    OptionalFocus {
        target: button
        focusId: StatePanelTexts.retryFocusId
        bound: root.focusBound
        value: root.focusedId
        onMoved: value => root.focusedId = value
    }
}
