pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// The "App Icon" page: a row per offered design, then the "Appearance" picker with its explanation. Everything
// it shows comes from the settings model's icon state, and every tap goes to the model; without an icon control
// the page is empty under its title. A refused change is also said to assistive technology.
Rectangle {
    id: root

    required property SettingsModel settings

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas
    ScreenTitle.title: iconState.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    Component.onCompleted: iconState.appear()

    AppIconPageState {
        id: iconState
        settings: root.settings
    }

    // Qt 6.4 has no announcements: a screen reader speaks an alert message whose name changes.
    Item {
        objectName: "iconFailureAlert"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: iconState.announcement
    }

    Flickable {
        id: scroll
        objectName: "appIconScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + root.theme.lineGap + root.theme.screenVertical
        boundsBehavior: Flickable.StopAtBounds

        ScrollEdge {
            flickable: scroll
        }

        // A control that Tab reaches outside the visible part is scrolled into view.
        FocusFollower {
            container: content
            onFocusedWithin: (child, frame) => scroll.contentY = ScrollRules.leastScroll(
                                 scroll.contentY, scroll.height, frame.y + content.y, frame.height, 0,
                                 Math.max(0, scroll.contentHeight - scroll.height))
        }

        ColumnLayout {
            id: content
            x: root.theme.screenHorizontal
            y: root.theme.lineGap
            width: root.width - 2 * root.theme.screenHorizontal
            visible: iconState.hasControl
            spacing: root.theme.section

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: rows.implicitHeight
                radius: root.theme.panelRadius
                color: root.theme.surface
                clip: true

                // The few offered designs: a column holds them all.
                Column {
                    id: rows
                    objectName: "appIconRows"
                    width: parent.width

                    Repeater {
                        model: iconState.rows

                        delegate: AppIconRow {
                            id: row

                            required property int index

                            width: rows.width
                            onChosen: iconState.chooseOption(row.index)
                            onPreviewChosen: dark => iconState.choosePreview(row.index, dark)
                        }
                    }
                }
            }

            SettingsSection {
                objectName: "appearanceSection"
                Layout.fillWidth: true
                title: iconState.appearanceHeader

                AppearanceControl {
                    Layout.fillWidth: true
                    Layout.margins: root.theme.listRowContentInset
                    pageState: iconState
                }
            }

            ZaveloLabel {
                objectName: "appearanceFooter"
                Layout.fillWidth: true
                Layout.topMargin: -root.theme.section + root.theme.lineGap
                Layout.leftMargin: root.theme.itemInsets.leading
                text: iconState.appearanceFooter
                font: FontRole.Caption
                color: ColorRole.ContentSecondary
            }
        }
    }
}
