pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Library

// The top of a person's page, scrolling with it: the headshot and the name, at most a readable width wide on a
// wide window.
Item {
    id: root

    required property ArtworkStore store
    required property PersonModel model

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: root.theme.macRootTitleTop + row.height

    Row {
        id: row
        y: root.theme.macRootTitleTop
        width: Math.min(root.width, LibraryCells.readableWidth(root.ZaveloEnvironment.layout, root.theme))
        spacing: root.theme.itemGap

        PersonHeadshotView {
            id: headshot
            objectName: "personHeadshot"
            anchors.verticalCenter: parent.verticalCenter
            store: root.store
            personID: root.model.personID
            name: root.model.name
            imageTag: root.model.imageTag
        }

        Text {
            objectName: "personName"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - headshot.width - row.spacing
            text: PrimitiveStyle.labelText(root.model.name, 0)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.theme.font(FontRole.Display, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.ContentPrimary)
            Accessible.role: Accessible.Heading
            Accessible.name: root.model.name
        }
    }
}
