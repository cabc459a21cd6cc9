pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// The primary button of the television title page, under the focus key "primary". While a show has not settled
// what it plays, the button reads "Play" beside an activity indicator, tells a screen reader it is loading and
// does nothing when pressed.
Row {
    id: root

    required property string title
    required property bool loading
    required property TvDetailFocus focusState

    signal activated

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property Item button: button

    spacing: root.theme.actionGap

    ActionButton {
        id: button
        objectName: "detailPrimary"
        anchors.verticalCenter: parent.verticalCenter
        title: root.title
        emphasis: Emphasis.Primary
        hint: root.loading ? DetailPageTexts.loading : ""
        onActivated: root.activated()
    }

    ZaveloActivity {
        objectName: "detailPrimaryActivity"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.loading
        Accessible.ignored: true
    }

    OptionalFocus {
        target: button
        focusId: root.focusState.primaryKey
        bound: true
        value: root.focusState.focused
        onMoved: value => root.focusState.moved(value)
    }
}
