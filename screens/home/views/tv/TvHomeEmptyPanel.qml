pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home

// The television Home's panel when there is nothing to show: the sleepy mark and what to do about it, with one
// button per library under the focus keys "library-0", "library-1", … (`offersLibraries`), or only the note that
// the server has no video libraries.
ZaveloSurface {
    id: root

    required property TvHomeScreenState screen
    required property bool offersLibraries

    signal openLibrary(string libraryID)

    readonly property zaveloInsets insets: root.theme.panelInsets

    implicitWidth: Math.max(mark.implicitWidth, title.implicitWidth, detail.visible ? detail.implicitWidth : 0,
                            buttons.implicitWidth) + root.leftPadding + root.rightPadding
    implicitHeight: column.implicitHeight + root.topPadding + root.bottomPadding
    width: root.implicitWidth
    height: root.implicitHeight
    role: ColorRole.Panel
    leftPadding: root.insets.leading
    rightPadding: root.insets.trailing
    topPadding: root.insets.top
    bottomPadding: root.insets.bottom

    Column {
        id: column
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        spacing: root.theme.actionGap

        PanelMark {
            id: mark
            pose: ZavePose.Sleepy
        }

        Text {
            id: title
            text: root.offersLibraries ? HomeViewTexts.emptyTitle : HomeViewTexts.noLibraries
            font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.ContentPrimary)
            Accessible.role: Accessible.Heading
            Accessible.name: title.text
        }

        Text {
            id: detail
            visible: root.offersLibraries
            text: HomeViewTexts.emptyDetail
            font: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.ContentSecondary)
        }

        Column {
            id: buttons
            visible: root.offersLibraries
            spacing: root.theme.actionGap

            Repeater {
                id: libraries
                model: root.offersLibraries ? root.screen.libraries : 0

                delegate: ActionButton {
                    id: button

                    required property int index
                    required property string libraryId
                    required property string name

                    readonly property string focusKey: "library-" + button.index

                    objectName: "libraryButton"
                    title: button.name
                    emphasis: Emphasis.Secondary
                    onActivated: root.openLibrary(button.libraryId)
                    Keys.onUpPressed: event => button.step(event, -1)
                    Keys.onDownPressed: event => button.step(event, 1)

                    function step(event: KeyEvent, by: int) {
                        const next = button.index + by;
                        event.accepted = next >= 0 && next < libraries.count;
                        if (event.accepted)
                            root.screen.focused = "library-" + next;
                    }

                    OptionalFocus {
                        target: button
                        focusId: button.focusKey
                        bound: true
                        value: root.screen.focused
                        onMoved: value => root.screen.focused = value
                    }
                }
            }
        }
    }
}
