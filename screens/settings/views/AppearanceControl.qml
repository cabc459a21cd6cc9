pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// The picker of the selected design's version: three buttons of one group, the chosen one filled, or at the
// accessibility text sizes a menu, whose label would not fit beside it. It shows the version being set while a
// change runs, and then takes no input; under it, the failure of a change to the selected design.
ColumnLayout {
    id: root

    required property AppIconPageState pageState

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool menu: root.ZaveloEnvironment.accessibilityTextSize

    spacing: root.theme.itemGap

    Item {
        Layout.fillWidth: true
        implicitHeight: root.menu ? picker.implicitHeight : segments.implicitHeight
        opacity: root.pageState.appearanceOpacity
        enabled: root.pageState.appearanceEnabled

        RowLayout {
            id: segments
            objectName: "appearanceSegments"
            width: parent.width
            visible: !root.menu
            spacing: root.theme.lineGap

            ButtonGroup {
                id: group
            }

            Repeater {
                model: root.pageState.appearanceLabels

                delegate: Activated {
                    id: segment

                    required property string modelData
                    required property int index

                    objectName: "appearance." + segment.modelData
                    Layout.fillWidth: true
                    cornerRadius: root.theme.panelRadius
                    // The model's choice, not the click, decides which one shows as chosen.
                    checked: segment.index === root.pageState.appearance
                    ButtonGroup.group: group
                    Accessible.name: segment.modelData
                    Accessible.description: root.pageState.pickerDescription
                    Accessible.checkable: true
                    Accessible.checked: segment.checked
                    onActivated: root.pageState.chooseAppearance(segment.index)

                    contentItem: Rectangle {
                        implicitWidth: label.implicitWidth + 2 * root.theme.itemGap
                        implicitHeight: label.implicitHeight + 2 * root.theme.lineGap
                        radius: root.theme.panelRadius
                        color: segment.checked ? root.theme.selection : root.theme.control

                        ZaveloLabel {
                            id: label
                            anchors.centerIn: parent
                            text: segment.modelData
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        ComboBox {
            id: picker
            objectName: "appearanceMenu"
            width: parent.width
            visible: root.menu
            model: root.pageState.appearanceLabels
            currentIndex: root.pageState.appearance
            font: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)
            palette.button: root.theme.control
            palette.buttonText: root.theme.contentPrimary
            palette.text: root.theme.contentPrimary
            palette.window: root.theme.surface
            // The design system's chevron in place of the style's own picture, which Qt's shared picture cache
            // would keep until the process ends.
            indicator: IconImage {
                x: picker.width - width - picker.rightPadding
                y: (picker.height - height) / 2
                width: picker.font.pixelSize
                height: picker.font.pixelSize
                sourceSize: Qt.size(picker.font.pixelSize, picker.font.pixelSize)
                source: ZaveloSymbols.source("chevron.down")
                color: root.theme.contentSecondary
                cache: false
                Accessible.ignored: true
            }
            Accessible.name: root.pageState.appearanceHeader
            Accessible.description: root.pageState.pickerDescription
            onActivated: index => root.pageState.chooseAppearance(index)
        }
    }

    ZaveloLabel {
        objectName: "appearanceFailure"
        Layout.fillWidth: true
        visible: root.pageState.appearanceFailure !== ""
        text: root.pageState.appearanceFailure
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
    }
}
