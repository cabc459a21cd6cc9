pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// The top of a person's page as the header of the person's titles, which make it from this file: the headshot
// and name, and the "Try Again" row above titles that may be incomplete. It reads its inputs from the titles.
Column {
    id: root

    readonly property PersonTitles view: root.GridView.view as PersonTitles
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    width: root.view.width - root.theme.itemGap
    spacing: root.theme.section
    bottomPadding: root.theme.section

    // Before a vertical hinge the header and the row keep to the region before it.
    LeadingRegion {
        width: root.width

        PersonHeader {
            width: parent.width
            store: root.view.browse.artwork
            model: root.view.person
        }
    }

    LeadingRegion {
        width: root.width
        visible: root.view.person.incomplete && root.view.person.state === PersonModel.State.loaded

        UnreachableRow {
            objectName: "incompleteRow"
            onRetry: root.view.person.tryAgain()
        }
    }
}
