pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

// The title page of the television family: the title's backdrop behind a column driven by focus. An activity
// indicator while the title loads, the unreachable panel with its retry when the first load fails, nothing for a
// loaded model without an item. The page starts the title's load when it is built and stops waiting for it when
// it goes; a model already loaded reloads in place.
Rectangle {
    id: root

    required property BrowseModel browse
    required property DetailModel model

    readonly property TvDetailFocus focusState: focusRules

    color: root.ZaveloEnvironment.theme.canvas

    DetailPage {
        id: titlePage
        browse: root.browse
        model: root.model
    }

    TvDetailFocus {
        id: focusRules
        model: root.model
        reduceMotion: Motion.reduceMotion
    }

    TvDetailBackdrop {
        objectName: "detailBackdrop"
        anchors.fill: parent
        store: root.browse.artwork
        item: titlePage.title.item
        hasItem: titlePage.title.hasItem
        dimmed: focusRules.dimmed
    }

    ZaveloActivity {
        objectName: "detailActivity"
        anchors.centerIn: parent
        visible: root.model.state === DetailModel.State.loading
    }

    UnreachablePanel {
        objectName: "detailUnreachable"
        anchors.centerIn: parent
        visible: root.model.state === DetailModel.State.unreachable
        fillsWidth: false
        onRetry: titlePage.retry()
    }

    // Made only while a title is loaded: a Repeater of at most one, as Qt 6.4's Loader refuses bound components.
    Repeater {
        model: root.model.state === DetailModel.State.loaded && titlePage.title.hasItem ? 1 : 0

        TvDetailColumn {
            objectName: "detailColumn"
            width: root.width
            height: root.height
            focus: true
            page: titlePage
            focusState: focusRules
            store: root.browse.artwork
        }
    }
}
