pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A shelf's title line: the title verbatim, in the theme's title font, over as many lines as it needs.
Text {
    id: root

    objectName: "shelfTitle"
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: root.ZaveloEnvironment.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
    color: root.ZaveloEnvironment.theme.contentPrimary
    Accessible.role: Accessible.Heading
}
