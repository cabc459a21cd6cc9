pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// The television family's person page: the headshot and name above the person's titles as posters, their
// placeholders while loading, the "Try Again" row above titles that may be incomplete, the bare empty text or the
// unreachable panel. Its controls are tied to the page's focus key (`focusState`), which moves onto the first
// title when titles come and onto "Try Again" when the server cannot be reached. The page reads the titles each
// time it comes on screen.
//
// The titles are the page's scroller with the heading as its header; the placeholders and the titles each come
// from a file of their own that takes the page, as Qt 6.4's Loader refuses bound components.
FocusScope {
    id: root

    required property BrowseModel browse
    required property PersonModel model

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int shown: root.model.state
    readonly property alias focusState: focusState

    objectName: "personScreen"
    Accessible.role: Accessible.Pane
    Accessible.name: root.model.name
    Component.onCompleted: {
        if (root.visible)
            root.model.appear()
        focusState.shown()
    }
    Component.onDestruction: root.model?.leave()
    onVisibleChanged: root.visible ? root.model?.appear() : root.model?.leave()

    TvPersonScreenFocus {
        id: focusState
        person: root.model
    }

    Rectangle {
        anchors.fill: parent
        color: root.theme.roleColor(ColorRole.Canvas)
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal
        anchors.topMargin: root.theme.rootTitleTop

        Loader {
            id: placeholders
            anchors.fill: parent
            active: root.shown === PersonModel.State.loading
            Component.onCompleted: placeholders.setSource("TvPersonScreenTitles.qml", {screen: root, loading: true})
        }

        Loader {
            id: titles
            anchors.fill: parent
            active: root.shown !== PersonModel.State.loading
            Component.onCompleted: titles.setSource("TvPersonScreenTitles.qml", {screen: root, loading: false})
        }
    }
}
