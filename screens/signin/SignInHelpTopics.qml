pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.SignIn

// Every help topic, one under another in a scroll.
Flickable {
    id: root

    required property SignInScreenController controller
    /// The help's theme, which lays out the margins around the topics.
    required property zaveloTheme theme

    /// The topic waiting to be scrolled to, or -1 for none.
    property int pendingTopic: -1

    // Scrolls the topic at `index` to the top, or as far as the scroll goes, once the sections are laid out.
    function showTopic(index) {
        root.pendingTopic = index
        root.Window.window?.update()
    }

    // The wrapped texts get their heights in the frame's polish: the sections stand where they stay only after it.
    Connections {
        target: root.Window.window
        enabled: root.pendingTopic >= 0

        function onAfterAnimating() {
            const section = sections.itemAt(root.pendingTopic)
            root.pendingTopic = -1
            if (section)
                root.contentY = Math.min(section.y, Math.max(0, root.contentHeight - root.height))
        }
    }

    clip: true
    contentWidth: root.width
    contentHeight: column.implicitHeight + 2 * root.theme.screenHorizontal
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }

    Column {
        id: column
        x: root.theme.screenHorizontal
        y: root.theme.screenHorizontal
        width: root.width - 2 * root.theme.screenHorizontal
        spacing: root.theme.section

        Repeater {
            id: sections
            model: root.controller.state.helpSections

            SignInHelpSectionView {
                id: sectionView

                required property var modelData

                width: column.width
                section: sectionView.modelData
                controller: root.controller
            }
        }
    }
}
