pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// The top of the television person page as the header of its titles, which make it from this file: the headshot
// and name, the "Try Again" row above titles that may be incomplete, and in place of titles the bare empty text
// or the unreachable panel, whose "Try Again" is tied to the page's focus key "notice".
Column {
    id: root

    readonly property TvPersonScreenTitles view: root.GridView.view as TvPersonScreenTitles
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property PersonModel person: root.view.person
    readonly property TvPersonScreenFocus focusState: root.view.focusState

    width: root.view.width
    spacing: root.theme.section
    bottomPadding: root.theme.section

    Row {
        spacing: root.theme.itemGap

        PersonHeadshotView {
            id: headshot
            objectName: "personHeadshot"
            anchors.verticalCenter: parent.verticalCenter
            store: root.view.screen.browse.artwork
            personID: root.person.personID
            name: root.person.name
            imageTag: root.person.imageTag
        }

        Text {
            objectName: "personName"
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - headshot.width - parent.spacing
            text: root.person.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.theme.font(FontRole.Display, root.ZaveloEnvironment.textSize)
            color: root.theme.roleColor(ColorRole.ContentPrimary)
            Accessible.role: Accessible.Heading
            Accessible.name: root.person.name
        }
    }

    UnreachableRow {
        objectName: "incompleteRow"
        visible: root.person.incomplete && root.person.state === PersonModel.State.loaded
        onRetry: root.person.tryAgain()
    }

    ZaveloLabel {
        objectName: "personEmptyText"
        visible: root.person.state === PersonModel.State.empty
        width: root.width
        text: LibraryPageTexts.personEmpty(root.person.name)
        font: FontRole.Title
    }

    UnreachablePanel {
        id: unreachable
        objectName: "personUnreachablePanel"
        visible: root.person.state === PersonModel.State.unreachable
        focusBound: unreachable.visible
        onFocusedIdChanged: root.focusState.focused = unreachable.focusedId
        onRetry: root.person.tryAgain()

        Binding {
            unreachable.focusedId: root.focusState.focused
        }
    }
}
