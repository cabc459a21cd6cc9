pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Hands a card's scale to the control around it, so that the control's focus ring grows with the card however
// deep inside the control the card sits.
//
//     Item { id: card; scale: chrome.scale; CardGrowth { card: card } }
Binding {
    id: root

    required property Item card

    target: root.card.ZaveloEnvironment.control
    property: "contentScale"
    value: root.card.scale
}
