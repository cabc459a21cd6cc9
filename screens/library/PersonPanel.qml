pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// A person's page without titles to show: the headshot and name above the empty or unreachable panel, in a plain
// scroll.
RegionScroll {
    id: root

    required property PhonePerson page

    readonly property zaveloTheme theme: root.page.theme
    readonly property int shown: root.page.shown
    readonly property PersonModel model: root.page.model

    Column {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        spacing: root.theme.section
        bottomPadding: root.page.bottomInset

        PersonHeader {
            width: parent.width
            store: root.page.browse.artwork
            model: root.model
        }

        PhonePanel {
            objectName: "personEmptyPanel"
            visible: root.shown === PersonModel.State.empty
            width: parent.width

            ZaveloLabel {
                objectName: "personEmptyText"
                width: parent.width
                text: LibraryPageTexts.personEmpty(root.model.name)
                font: FontRole.Title
            }
        }

        UnreachablePanel {
            objectName: "personUnreachablePanel"
            visible: root.shown === PersonModel.State.unreachable
            width: parent.width
            fillsWidth: true
            onRetry: root.model.tryAgain()
        }
    }
}
