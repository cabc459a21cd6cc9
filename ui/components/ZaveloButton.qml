pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui

// The capsule button of every primary and secondary action. `activated` runs on a click, Space or Return,
// except while `busy`: a busy button shows an activity indicator in place of its title, ignores activation and
// keeps its size and its place in the focus order. `destructive` draws the title in the destructive colour.
// `hint` tells a screen reader what the button does, after its title.
//
//     ZaveloButton {
//         title: qsTr("Sign Out")
//         destructive: true
//         busy: model.signingOut
//         onActivated: model.signOut()
//     }
FocusScope {
    id: root

    property string title
    // A ZaveloSymbol or the name of a symbol beyond the set, shown before the title (in place of it with
    // `iconOnly`, the title then naming the button to assistive technology), or undefined for none.
    property var symbol
    property bool iconOnly: false
    property int emphasis: Emphasis.Primary
    property bool holdsAccent: false
    property bool selected: false
    property bool fillsWidth: false
    property real minWidth: 0
    property bool destructive: false
    property bool busy: false
    property bool titleShowsWhileBusy: false
    property string hint
    // How many lines the title may take in a narrow button, and how far it may shrink first.
    property int titleLines: 1
    property real titleMinScale: 1

    signal activated

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    Layout.fillWidth: root.fillsWidth

    // The button's own signal is a gate in front of the control's, so that no way of activating it (pointer,
    // keys, assistive technology) reaches the action while the work runs.
    Activated {
        id: control
        objectName: "buttonControl"
        anchors.fill: parent
        focus: true
        cornerRadius: Math.min(width, height) / 2
        // On tv the grown accent fill shows the focus.
        ringsFocus: control.theme.platform !== ZaveloPlatform.Television
        Accessible.name: root.title
        Accessible.description: ZaveloButtonRules.description(root.busy, root.hint)
        onActivated: if (!root.busy) root.activated()

        contentItem: ZaveloButtonLabel {
            title: root.title
            symbol: root.symbol
            iconOnly: root.iconOnly
            emphasis: root.emphasis
            holdsAccent: root.holdsAccent
            selected: root.selected
            fillsWidth: root.fillsWidth
            minWidth: root.minWidth
            destructive: root.destructive
            busy: root.busy
            titleShowsWhileBusy: root.titleShowsWhileBusy
            titleLines: root.titleLines
            titleMinScale: root.titleMinScale
        }
    }
}
