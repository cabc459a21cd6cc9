pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// One design on the App Icon page: its name with the activity indicator or the check mark, its light and dark
// tiles, and the failure line. Behind them the row itself is a button that picks the automatic version. While a
// change to another design runs the row is dimmed, and during any change its buttons take no input; the name
// and the activity indicator stay as they are drawn.
Item {
    id: root

    required property string optionName
    required property bool selected
    required property bool showsActivity
    required property real rowOpacity
    required property bool rowEnabled
    required property string failure
    required property string rowDescription
    required property bool rowHighlighted
    required property real fillOpacity
    required property bool lightSelected
    required property bool darkSelected
    required property string lightLabel
    required property string darkLabel
    required property string lightDescription
    required property string darkDescription
    required property string lightPicture
    required property string darkPicture

    signal chosen
    signal previewChosen(bool dark)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real markSide: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize).pixelSize

    objectName: "appIconRow." + root.optionName
    implicitHeight: parts.implicitHeight + 2 * root.theme.itemGap
    opacity: root.rowOpacity

    Rectangle {
        objectName: "rowFill"
        anchors.fill: parent
        visible: root.rowHighlighted
        color: root.theme.selection
        opacity: root.fillOpacity
    }

    Activated {
        objectName: "rowButton"
        anchors.fill: parent
        enabled: root.rowEnabled
        Accessible.name: root.optionName
        Accessible.description: root.rowDescription
        Accessible.selected: root.selected
        onActivated: root.chosen()
    }

    ColumnLayout {
        id: parts
        x: root.theme.listRowContentInset
        y: root.theme.itemGap
        width: root.width - 2 * root.theme.listRowContentInset
        spacing: root.theme.itemGap

        // Taps go through to the row button behind it; it reads out as the button.
        RowLayout {
            Layout.fillWidth: true
            Accessible.ignored: true

            ZaveloLabel {
                Layout.fillWidth: true
                text: root.optionName
                Accessible.ignored: true
            }

            // One slot for either mark, so that neither moves the name when it comes.
            Item {
                Layout.preferredWidth: root.markSide
                Layout.preferredHeight: root.markSide

                // At its own size: squeezed into the mark's, the indicator has no room left to draw in.
                ZaveloActivity {
                    objectName: "activity"
                    anchors.centerIn: parent
                    visible: root.showsActivity
                    Accessible.ignored: true
                }

                IconImage {
                    objectName: "checkmark"
                    anchors.fill: parent
                    visible: !root.showsActivity && root.selected
                    sourceSize: Qt.size(root.markSide, root.markSide)
                    source: ZaveloSymbols.source("checkmark")
                    color: root.theme.accentTint
                    Accessible.ignored: true
                }
            }
        }

        // The pictures, not their rings, line up with the name.
        Row {
            Layout.leftMargin: -(root.theme.seasonGutter + root.theme.seasonMat)

            AppIconPreview {
                objectName: "lightTile"
                enabled: root.rowEnabled
                picture: root.lightPicture
                selected: root.lightSelected
                label: root.lightLabel
                description: root.lightDescription
                onActivated: root.previewChosen(false)
            }

            AppIconPreview {
                objectName: "darkTile"
                enabled: root.rowEnabled
                picture: root.darkPicture
                selected: root.darkSelected
                label: root.darkLabel
                description: root.darkDescription
                onActivated: root.previewChosen(true)
            }
        }

        ZaveloLabel {
            objectName: "failureLine"
            Layout.fillWidth: true
            visible: root.failure !== ""
            text: root.failure
            font: FontRole.Caption
            color: ColorRole.ContentSecondary
            lineLimit: 0
            Accessible.ignored: true
        }
    }
}
