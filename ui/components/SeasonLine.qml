pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A season card's text line: it shrinks down to the theme's `seasonTitleMinScale` of its size before it is cut.
Text {
    id: root

    property int role: FontRole.Headline

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property font roleFont: root.theme.font(root.role, root.ZaveloEnvironment.textSize)

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    maximumLineCount: root.theme.seasonTitleLines
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.floor(root.roleFont.pixelSize * root.theme.seasonTitleMinScale)
    font: root.roleFont
    Accessible.ignored: true
}
