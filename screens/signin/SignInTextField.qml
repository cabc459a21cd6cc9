pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// A sign-in text field: the headline font on the field colour, no border, the caret and selection in the field
// edge colour. The placeholder is also its name for assistive technology. On the desktop family it looks the same
// with or without focus; on television, where the remote moves the focus from control to control, the focused
// field is ringed as a focused button is.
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
        objectName: "fieldBackground"
        radius: root.theme.artworkRadius
        color: root.theme.field
        border.color: root.theme.accentTint
        border.width: root.theme.platform === ZaveloPlatform.Television && root.activeFocus ? root.theme.fieldEdgeWidth : 0
    }

    cursorDelegate: Rectangle {
        width: 2
        color: root.theme.fieldEdge
        visible: root.cursorVisible
    }
}
