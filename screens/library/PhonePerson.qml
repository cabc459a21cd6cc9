// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// A person's page: the headshot and name above the titles of the user's libraries that name the person, their
// placeholders while loading, the "Try Again" row above titles that may be incomplete, or the empty or
// unreachable panel. The person's name is the window's title. The page reads the titles each time it comes on
// screen; titles read before stay while it reads again.
Rectangle {
    id: root

    required property BrowseModel browse
    required property PersonModel model

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int shown: root.model.state
    readonly property real bottomInset: Math.max(root.theme.section, root.theme.libraryBottomInset)

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: root.model.name
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    Component.onCompleted: if (root.visible) root.model.appear()
    Component.onDestruction: root.model.leave()
    onVisibleChanged: root.visible ? root.model.appear() : root.model.leave()


    Component {
        id: personHeading

        Column {
            width: GridView.view.width - root.theme.itemGap
            spacing: root.theme.section
            bottomPadding: root.theme.section

            PersonHeader {
                width: parent.width
                store: root.browse.artwork
                model: root.model
            }

            UnreachableRow {
                objectName: "incompleteRow"
                visible: root.model.incomplete && root.shown === PersonModel.State.loaded
                onRetry: root.model.tryAgain()
            }
        }
    }

    Loader {
        objectName: "titlesState"
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal - root.theme.itemGap
        active: root.shown === PersonModel.State.loading || root.shown === PersonModel.State.loaded
        sourceComponent: root.shown === PersonModel.State.loading ? placeholders : titles
    }

    Component {
        id: placeholders

        PersonTitles {
            loading: true
            browse: root.browse
            person: root.model
            actions: root.browse.itemActions
            header: personHeading
            interactive: false
        }
    }

    Component {
        id: titles

        PersonTitles {
            loading: false
            browse: root.browse
            person: root.model
            actions: root.browse.itemActions
            header: personHeading
            footer: Item { height: root.bottomInset }
        }
    }

    Loader {
        objectName: "panelState"
        anchors.fill: parent
        active: root.shown === PersonModel.State.empty || root.shown === PersonModel.State.unreachable
        sourceComponent: RegionScroll {
            Column {
                x: root.theme.screenHorizontal
                width: parent.width - 2 * root.theme.screenHorizontal
                spacing: root.theme.section
                bottomPadding: root.bottomInset

                PersonHeader {
                    width: parent.width
                    store: root.browse.artwork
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
    }
}
