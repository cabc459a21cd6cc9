pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The television Live TV page without channels: the unreachable panel, its "Try Again" tied to the page's focus
// key "notice", or "Nothing here.", centred in the page.
FocusScope {
    id: root

    required property TvLiveTVScreen screen

    readonly property LiveTVModel model: root.screen.model

    UnreachablePanel {
        id: notice
        objectName: "unreachablePanel"
        anchors.centerIn: parent
        visible: root.model.unreachable
        focusBound: notice.visible
        onFocusedIdChanged: root.screen.focusState.focused = notice.focusedId
        onRetry: root.model.startLoad()

        Binding {
            notice.focusedId: root.screen.focusState.focused
        }
    }

    ZaveloLabel {
        objectName: "nothingHere"
        anchors.centerIn: parent
        visible: !root.model.unreachable
        text: LiveTVPageRules.nothingHere
        font: FontRole.Title
    }
}
