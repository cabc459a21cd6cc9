pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// A sign-in text field: the headline font on the field colour, no border, the caret and selection in the field
// edge colour. The placeholder is also its name for assistive technology. It looks the same with or without
// focus.
TextField {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    font: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize)
    color: root.theme.contentPrimary
    placeholderTextColor: root.theme.contentSecondary
    selectionColor: root.theme.fieldEdge
    selectedTextColor: root.theme.contentOnAccent
    topPadding: root.theme.rowInsets.top
    bottomPadding: root.theme.rowInsets.bottom
    leftPadding: root.theme.rowInsets.leading
    rightPadding: root.theme.rowInsets.trailing
    activeFocusOnTab: true
    Accessible.name: root.placeholderText

    background: Rectangle {
        radius: root.theme.artworkRadius
        color: root.theme.field
    }

    cursorDelegate: Rectangle {
        width: 2
        color: root.theme.fieldEdge
        visible: root.cursorVisible
    }
}
