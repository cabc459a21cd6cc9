pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The sidebar's brand header: the lockup, its wordmark only when expanded, with the mark standing over the rows'
// glyph column when expanded and centred when collapsed, and a divider through the middle of the gap below it.
// Decoration only: a screen reader skips it.
Item {
    id: root

    required property bool expanded

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: lockup.implicitHeight
    Accessible.ignored: true

    BrandLockup {
        id: lockup
        objectName: "sidebarLockup"
        x: root.expanded ? NavigationSidebarRules.headerLeadingPadding(root.theme, true) : (root.width - lockup.width) / 2
        width: lockup.implicitWidth
        height: lockup.implicitHeight
        placement: LockupPlacement.Decorative
        showsWordmark: root.expanded
    }

    Rectangle {
        objectName: "sidebarDivider"
        x: -root.theme.cardGap / 2
        y: root.height + (root.theme.itemGap - root.theme.outlineWidth) / 2
        width: root.width + root.theme.cardGap
        height: root.theme.outlineWidth
        color: root.theme.outline
    }
}
