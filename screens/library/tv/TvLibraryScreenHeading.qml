pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The top of the television library page, scrolling with it: the title in two lines at most with the controls
// menu beside it, the overview, a library's view pills, and the notice of a list that failed while items are
// shown. Each control is tied to the page's focus key.
Column {
    id: root

    required property TvLibraryScreen screen

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property LibraryGridModel grid: root.screen.grid
    readonly property TvLibraryScreenFocus focusState: root.screen.focusState
    readonly property bool reachable: root.grid.visibleState !== GridStates.State.unreachable

    spacing: root.theme.actionGap
    bottomPadding: root.theme.section

    Item {
        width: root.width
        implicitHeight: Math.max(title.implicitHeight, controls.visible ? controls.implicitHeight : 0)

        Text {
            id: title
            objectName: "libraryTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (controls.visible ? controls.width + root.theme.section : 0)
            text: root.grid.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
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
            anchors.verticalCenter: parent.verticalCenter
            visible: root.screen.controlsShown
            model: root.grid

            OptionalFocus {
                target: controls
                focusId: "controls"
                bound: controls.visible
                value: root.focusState.focused
                onMoved: value => root.focusState.focused = value
            }
        }
    }

    ZaveloLabel {
        objectName: "libraryOverview"
        width: Math.min(root.width, root.theme.readableWidth)
        visible: text !== ""
        text: root.grid.overview ?? ""
        font: FontRole.Body
        color: ColorRole.ContentSecondary
    }

    Row {
        id: pills
        objectName: "viewPills"
        visible: root.grid.isLibrarySource
        spacing: root.theme.actionGap

        Repeater {
            model: LibraryPageTexts.viewTitles(root.grid.availableViews)

            ActionButton {
                id: pill
                required property int index
                required property string modelData
                objectName: "pill-" + pill.modelData
                title: pill.modelData
                emphasis: Emphasis.Secondary
                selected: LibraryPageTexts.viewTitle(root.grid.view) === pill.modelData
                onActivated: root.grid.pickView(LibraryPageTexts.viewNamed(pill.modelData))
                Keys.onLeftPressed: event => event.accepted = root.stepPill(pill.index - 1)
                Keys.onRightPressed: event => event.accepted = root.stepPill(pill.index + 1)

                OptionalFocus {
                    target: pill
                    focusId: "view-" + pill.modelData
                    bound: true
                    value: root.focusState.focused
                    onMoved: value => root.focusState.focused = value
                }
            }
        }
    }

    TvLibraryScreenNotice {
        objectName: "failurePanel"
        visible: root.grid.hasLoadFailure && root.reachable
        focusState: root.focusState
        onRetry: root.grid.tryAgain()
    }

    // Left and Right walk the pills; past either end the key is left to the page.
    function stepPill(index: int): bool {
        const titles = LibraryPageTexts.viewTitles(root.grid.availableViews)
        if (index < 0 || index >= titles.length)
            return false
        root.focusState.focused = "view-" + titles[index]
        return true
    }
}
