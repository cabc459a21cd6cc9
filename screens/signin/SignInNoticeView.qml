pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Zavelo.Ui

// One sign-in notice: a warning glyph beside the title, the detail under it and, for a notice that offers it, a
// button to the system settings. Centred, the glyph and title make one centred row with the rest under it; at an
// accessibility text size the glyph stands above the title. The glyph is never announced.
Item {
    id: root

    property string title
    property string detail
    property bool opensSettings: false
    property string settingsTitle
    property bool centred: false

    signal openSettings

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool stacked: !root.centred && root.ZaveloEnvironment.accessibilityTextSize
    readonly property real glyphSide: titleLabel.font.pixelSize * 1.2
    readonly property real textIndent: root.centred || root.stacked ? 0 : root.glyphSide + root.theme.lineGap
    readonly property int textAlignment: root.centred ? Text.AlignHCenter : Text.AlignLeft

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    IconImage {
        objectName: "noticeGlyph"
        x: root.centred ? (root.width - titleRow.implicitWidth) / 2 : 0
        y: root.stacked ? 0 : titleLabel.y
        width: root.glyphSide
        height: root.glyphSide
        sourceSize: Qt.size(root.glyphSide, root.glyphSide)
        source: ZaveloSymbols.symbolSource(ZaveloSymbol.Warning)
        color: root.theme.destructive
        Accessible.ignored: true
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: root.theme.lineGap

        // The glyph is drawn over this space: beside the title, or above it when stacked.
        Item {
            id: titleRow
            Layout.fillWidth: true
            implicitWidth: root.glyphSide + root.theme.lineGap + titleLabel.implicitWidth
            implicitHeight: root.stacked ? root.glyphSide + root.theme.lineGap + titleLabel.implicitHeight
                                         : titleLabel.implicitHeight

            Text {
                id: titleLabel
                objectName: "noticeTitle"
                x: root.stacked ? 0 : root.glyphSide + root.theme.lineGap
                y: root.stacked ? root.glyphSide + root.theme.lineGap : 0
                width: titleRow.width - x
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: root.textAlignment
                font: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)
                color: root.theme.contentPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: root.title
            }
        }

        ZaveloLabel {
            objectName: "noticeDetail"
            Layout.fillWidth: true
            Layout.leftMargin: root.textIndent
            visible: root.detail.length > 0
            text: root.detail
            font: FontRole.Metadata
            color: ColorRole.ContentSecondary
            horizontalAlignment: root.textAlignment
        }

        ZaveloButton {
            objectName: "openSettingsButton"
            Layout.leftMargin: root.textIndent
            Layout.alignment: root.centred ? Qt.AlignHCenter : Qt.AlignLeft
            visible: root.opensSettings
            title: root.settingsTitle
            emphasis: Emphasis.Secondary
            onActivated: root.openSettings()
        }
    }
}
