pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// The top of a library page, scrolling with it: the large title with the sort and filter control, the view pills
// of a library, the overview, and the notice of a list that failed while something is still shown.
Column {
    id: root

    required property LibraryGridModel grid
    /// False while the window's title row holds the sort and filter control.
    property bool showsControls: true

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool reachable: root.grid.visibleState !== GridStates.State.unreachable

    spacing: root.theme.actionGap
    bottomPadding: root.theme.actionGap

    Item {
        width: root.width
        implicitHeight: root.theme.macRootTitleTop + title.implicitHeight + root.theme.cardGap - root.theme.actionGap

        Text {
            id: title
            objectName: "libraryTitle"
            y: root.theme.macRootTitleTop
            width: parent.width - (controls.visible ? controls.width + root.theme.itemGap : 0)
            text: PrimitiveStyle.labelText(root.grid.title, 1)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: root.theme.font(FontRole.Display, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.ContentPrimary)
            Accessible.role: Accessible.Heading
            Accessible.name: root.grid.title
        }

        LibraryControlsMenu {
            id: controls
            objectName: "libraryControls"
            anchors.right: parent.right
            anchors.verticalCenter: title.verticalCenter
            visible: root.showsControls && root.grid.showsSortMenu && root.reachable
            model: root.grid
        }
    }

    // Before a vertical hinge the pills, the overview and the notice keep to the region before it.
    LeadingRegion {
        width: root.width
        visible: root.grid.isLibrarySource

        ChoicePills {
            objectName: "viewPills"
            width: parent.width
            choices: LibraryPageTexts.viewTitles(root.grid.availableViews)
            selected: LibraryPageTexts.viewTitle(root.grid.view)
            onSelect: choice => root.grid.pickView(LibraryPageTexts.viewNamed(choice))
        }
    }

    LeadingRegion {
        width: root.width
        visible: overview.text !== ""

        ZaveloLabel {
            id: overview
            objectName: "libraryOverview"
            width: parent.width
            text: root.grid.overview ?? ""
            font: FontRole.Body
            color: ColorRole.ContentSecondary
        }
    }

    LeadingRegion {
        width: root.width
        visible: root.grid.hasLoadFailure && root.reachable

        UnreachablePanel {
            objectName: "failurePanel"
            width: parent.width
            fillsWidth: true
            onRetry: root.grid.tryAgain()
        }
    }
}
