pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// A person's page: the headshot and name above the titles of the user's libraries that name the person, their
// placeholders while loading, the "Try Again" row above titles that may be incomplete, or the empty or
// unreachable panel. The person's name is the window's title. The page reads the titles each time it comes on
// screen; titles read before stay while it reads again.
//
// What the page makes only while it is shown comes from a file of its own that takes the page, as Qt 6.4's
// Loader refuses bound components.
Rectangle {
    id: root

    required property BrowseModel browse
    required property PersonModel model

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int shown: root.model.state
    readonly property real bottomInset: Math.max(root.theme.section, root.theme.libraryBottomInset)
    readonly property bool regionPaged: root.ZaveloEnvironment.layout.isStackedFold()

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: root.model.name
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    Component.onCompleted: if (root.visible) root.model.appear()
    Component.onDestruction: root.model.leave()
    onVisibleChanged: root.visible ? root.model.appear() : root.model.leave()

    // The placeholders and the titles are views of their own.
    Item {
        objectName: "titlesState"
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal - root.theme.itemGap

        Loader {
            id: placeholders
            anchors.fill: parent
            active: root.shown === PersonModel.State.loading
            Component.onCompleted: placeholders.setSource("PersonTitles.qml", {page: root, loading: true})
        }

        Loader {
            id: titles
            anchors.fill: parent
            active: root.shown === PersonModel.State.loaded && !root.regionPaged
            Component.onCompleted: titles.setSource("PersonTitles.qml", {page: root, loading: false})
        }
    }

    // Around a horizontal hinge the titles page by region.
    Loader {
        id: titlePages
        anchors.fill: parent
        active: root.shown === PersonModel.State.loaded && root.regionPaged
        Component.onCompleted: titlePages.setSource("PersonRegionPages.qml", {page: root})
    }

    Loader {
        id: panelState
        objectName: "panelState"
        anchors.fill: parent
        active: root.shown === PersonModel.State.empty || root.shown === PersonModel.State.unreachable
        Component.onCompleted: panelState.setSource("PersonPanel.qml", {page: root})
    }
}
