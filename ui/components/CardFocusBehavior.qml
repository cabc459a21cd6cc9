pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Eases a card's scale when its focus changes, over the theme's `focusDuration`. Only the television family
// scales a focused card; a pressed desktop card shrinks at once, and Reduce Motion drops the movement.
//
//     Item { id: card; scale: chrome.scale; CardFocusBehavior on scale { theme: card.ZaveloEnvironment.theme } }
Behavior {
    id: root

    required property zaveloTheme theme

    enabled: root.theme.platform === ZaveloPlatform.Television && !Motion.reduceMotion

    NumberAnimation {
        duration: root.theme.focusDuration * 1000
        easing.type: Easing.OutCubic
    }
}
