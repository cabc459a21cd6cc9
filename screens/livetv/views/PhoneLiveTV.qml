// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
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

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: LiveTVPageRules.title
    ScreenTitle.style: ZaveloTitleStyle.Large

    LiveTVRefresh {
        model: root.model
        shown: root.visible
    }

    // In the window the title row holds the sort control, which opens this menu under itself; the page's heading
    // then leaves its own control out.
    Loader {
        id: titleSort
        active: root.sortShown
        sourceComponent: TitleRowItem {
            objectName: "liveTVSortTitleItem"
            kind: TitleRowItem.Kind.liveTVSort
            model: root.model
            onActivated: control => titleMenu.open(control)

            LiveTVSortMenu {
                id: titleMenu
                objectName: "titleSortMenu"
                visible: false
                model: root.model
            }
        }
    }

    Component {
        id: pageHeading

        Item {
            implicitHeight: title.implicitHeight

            PageTitle {
                id: title
                objectName: "liveTVTitle"
                width: parent.width
                text: LiveTVPageRules.title
            }

            LiveTVSortMenu {
                objectName: "liveTVSort"
                anchors.right: parent.right
                anchors.rightMargin: root.theme.screenHorizontal
                y: root.theme.macRootTitleTop
                visible: root.sortShown && !root.sortInTitleRow
                model: root.model
            }
        }
    }

    Loader {
        objectName: "loadingState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.Loading
        sourceComponent: Column {
            Loader {
                width: parent.width
                sourceComponent: pageHeading
            }

            Item {
                width: parent.width
                height: Math.max(root.theme.loadingMinHeight, parent.height - y)

                ZaveloActivity {
                    objectName: "liveTVActivity"
                    anchors.centerIn: parent
                }
            }
        }
    }

    Loader {
        objectName: "emptyState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.NothingHere
                || root.shown === LiveTVPageContent.Unreachable
        sourceComponent: LiveTVEmptyState {
            model: root.model
            heading: pageHeading
            unreachable: root.shown === LiveTVPageContent.Unreachable
        }
    }

    Loader {
        objectName: "listState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.List
        sourceComponent: LiveTVChannelList {
            browse: root.browse
            model: root.model
            heading: pageHeading
        }
    }

    Loader {
        objectName: "gridState"
        anchors.fill: parent
        active: root.shown === LiveTVPageContent.Grid
        sourceComponent: LiveTVChannelGrid {
            browse: root.browse
            model: root.model
            heading: pageHeading
        }
    }
}
