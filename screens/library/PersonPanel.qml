pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// A person's page without titles to show: the headshot and name above the empty or unreachable panel, in a plain
// scroll.
RegionScroll {
    id: root

    required property PersonPageView page

    readonly property zaveloTheme theme: root.page.theme
    readonly property int shown: root.page.shown
    readonly property PersonModel model: root.page.model

    Column {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        spacing: root.theme.section
        bottomPadding: root.paged ? 0 : root.page.bottomInset

        // Before a vertical hinge each part keeps to the region before it; the panels scroll freely.
        LeadingRegion {
            width: parent.width

            PersonHeader {
                width: parent.width
                store: root.page.browse.artwork
                model: root.model
            }
        }

        RegionContinuous {
            visible: root.shown === PersonModel.State.empty
            width: parent.width

            LeadingRegion {
                width: parent.width

                PagePanel {
                    objectName: "personEmptyPanel"
                    width: parent.width

                    ZaveloLabel {
                        objectName: "personEmptyText"
                        width: parent.width
                        text: LibraryPageTexts.personEmpty(root.model.name)
                        font: FontRole.Title
                    }
                }
            }
        }

        RegionContinuous {
            visible: root.shown === PersonModel.State.unreachable
            width: parent.width

            LeadingRegion {
                width: parent.width

                UnreachablePanel {
                    objectName: "personUnreachablePanel"
                    width: parent.width
                    fillsWidth: true
                    onRetry: root.model.tryAgain()
                }
            }
        }
    }
}
