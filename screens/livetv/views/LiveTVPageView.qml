pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The live TV page: the user's channels in "Favourites" and "All Channels", as a list in a narrow window and as
// rows on surfaces in columns in a wide one, each playing its channel and flipping its favourite; the activity
// until the first read, "Nothing here." or the unreachable panel without channels. While shown it keeps the
// channels current with the model's refresh loop. Every state comes from the model, so a change of width keeps
// it.
Rectangle {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int shown: LiveTVPageRules.content(root.model.loaded, root.model.channels.count,
                                                         root.model.unreachable, root.ZaveloEnvironment.layout)
    readonly property bool sortShown: LiveTVPageRules.showsSort(root.model.loaded, root.model.channels.count)
    readonly property bool sortInTitleRow: titleSort.item ? (titleSort.item as TitleRowItem).inTitleRow : false
    readonly property bool sortInHeading: root.sortShown && !root.sortInTitleRow

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: LiveTVPageRules.title
    // Above a horizontal hinge the title takes its inline form, leaving the region to the channels.
    ScreenTitle.style: root.ZaveloEnvironment.layout.isStackedFold() ? ZaveloTitleStyle.InlineTitle
                                                                     : ZaveloTitleStyle.Large

    LiveTVRefresh {
        model: root.model
        shown: root.visible
    }

    // Qt 6.4's Loader makes its item in a context of its own, where a component of this bound file refuses to be
    // made: each loader below loads a file, given its inputs as it starts.

    // In the window the title row holds the sort control, which opens its menu under itself; the page's heading
    // then leaves its own control out.
    Loader {
        id: titleSort
        active: root.sortShown
        Component.onCompleted: titleSort.setSource("LiveTVTitleSort.qml", {liveModel: root.model})
    }

    Loader {
        id: loading
        objectName: "loadingState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.Loading
        Component.onCompleted: loading.setSource("LiveTVLoadingState.qml", {
            model: root.model,
            sortInHeading: Qt.binding(() => root.sortInHeading)
        })
    }

    Loader {
        id: empty
        objectName: "emptyState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.NothingHere
                || root.shown === LiveTVPageContent.Unreachable
        Component.onCompleted: empty.setSource("LiveTVEmptyState.qml", {
            model: root.model,
            sortInHeading: Qt.binding(() => root.sortInHeading),
            unreachable: Qt.binding(() => root.shown === LiveTVPageContent.Unreachable)
        })
    }

    Loader {
        id: list
        objectName: "listState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.List
        Component.onCompleted: list.setSource("LiveTVChannelList.qml", {
            browse: root.browse,
            model: root.model,
            sortInHeading: Qt.binding(() => root.sortInHeading)
        })
    }

    Loader {
        id: grid
        objectName: "gridState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.Grid
        Component.onCompleted: grid.setSource("LiveTVChannelGrid.qml", {
            browse: root.browse,
            model: root.model,
            sortInHeading: Qt.binding(() => root.sortInHeading)
        })
    }
}
