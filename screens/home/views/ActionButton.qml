pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The capsule button of an item action, without a symbol; a primary one holds the accent where the theme says so.
ZaveloButton {
    id: root

    holdsAccent: root.emphasis === Emphasis.Primary && root.ZaveloEnvironment.theme.primaryHoldsAccent
    minWidth: 0
}
