pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// The row of a folder listing's position once its page is read.
FolderRow {
    id: root

    required property FolderListCell cell

    focus: true
    browse: root.cell.browse
    actions: root.cell.actions
    item: root.cell.item
    onActiveFocusChanged: if (root.activeFocus) root.cell.focused(root.cell.index)
}
