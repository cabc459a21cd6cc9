pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The space below the last row of a library or person page's grid, as the grid's footer.
Item {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    height: Math.max(root.theme.section, root.theme.libraryBottomInset)
}
