pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.LiveTV

// The title over a section of the narrow channel list: "Favourites" or "All Channels" by `section`, the
// favourite flag of the section's channels as the list gives it.
Item {
    id: root

    required property string section

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    width: ListView.view.width
    implicitHeight: title.implicitHeight + root.theme.actionGap + root.theme.itemGap

    Text {
        id: title
        objectName: "sectionTitle"
        x: root.theme.screenHorizontal
        y: root.theme.itemGap
        width: root.width - 2 * root.theme.screenHorizontal
        text: root.section === "true" ? LiveTVPageRules.favourites : LiveTVPageRules.allChannels
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
        color: root.theme.roleColor(ColorRole.ContentPrimary)
        Accessible.role: Accessible.Heading
        Accessible.name: title.text
    }
}
