pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail
import Zavelo.Screens.Downloads

// The title page of a movie, show, season or episode: an activity indicator while the title loads, the title's
// scrolling page once it has (two panes on a window divided by a hinge), or, when the server cannot be reached,
// the downloaded copy of the title if there is one, else the unreachable panel with its retry. The page starts the
// title's load when it is built and stops waiting for it when it goes, and keeps its place among the episodes
// while the fold comes and goes.
Rectangle {
    id: root

    required property BrowseModel browse
    required property DetailModel model
    /// The height of the window's title row that the page scrolls under.
    property real barHeight: 0
    /// Whether the title has scrolled under the title row.
    property bool titleBehindBar: false
    /// The name the window's title row shows: the title's, none before it has loaded; the downloaded copy's while
    /// that is shown.
    readonly property string windowTitle: titlePage.download.showsDownloaded ? root.downloadedTitle : titlePage.title.name
    /// The downloaded copy's title-row name, which it gives while it is shown.
    property string downloadedTitle: ""
    /// The window is divided by a hinge: the title is laid out in two panes.
    readonly property bool foldPresent: !!root.ZaveloEnvironment.layout.fold

    color: root.ZaveloEnvironment.theme.canvas
    onFoldPresentChanged: titlePage.scrollPlace.foldChanged(root.foldPresent)
    Component.onCompleted: titlePage.scrollPlace.foldChanged(root.foldPresent)

    DetailPage {
        id: titlePage
        browse: root.browse
        model: root.model
    }

    // While the title loads: the activity indicator in the middle, or in the middle of the region before the
    // hinge of a divided window.
    FoldPanes {
        anchors.fill: parent
        visible: root.model.state === DetailModel.State.loading
        plain: Component {
            Item {
                ZaveloActivity {
                    objectName: "detailActivity"
                    anchors.centerIn: parent
                }
            }
        }
        first: Component {
            Item {
                required property foldPane pane

                ZaveloActivity {
                    objectName: "detailActivity"
                    anchors.centerIn: parent
                }
            }
        }
    }

    // Made only while the title is loaded: a Repeater of at most one, as Qt 6.4's Loader refuses bound components.
    // A divided window shows the title in two panes, the second only when the title has something to put there.
    Repeater {
        model: root.model.state === DetailModel.State.loaded && titlePage.title.hasItem ? 1 : 0

        FoldPanes {
            objectName: "detailPanes"
            width: root.width
            height: root.height
            hasSecond: titlePage.title.hasSecondPane
            plain: Component {
                DetailSinglePane {
                    id: loadedPage
                    focus: true
                    page: titlePage
                    store: root.browse.artwork
                    barHeight: root.barHeight
                    onTitleBehindBarChanged: root.titleBehindBar = loadedPage.titleBehindBar
                }
            }
            first: Component {
                DetailFirstPane {
                    id: firstPane
                    focus: true
                    page: titlePage
                    store: root.browse.artwork
                    barHeight: root.barHeight
                    onTitleBehindBarChanged: root.titleBehindBar = firstPane.titleBehindBar
                }
            }
            second: Component {
                DetailSecondPane {
                    page: titlePage
                    store: root.browse.artwork
                    barHeight: root.barHeight
                }
            }
        }
    }

    // The downloaded copy stands in for the title while the server cannot be reached.
    Repeater {
        model: titlePage.download.showsDownloaded ? 1 : 0

        DownloadedDetail {
            id: copy
            objectName: "downloadedDetail"
            width: root.width
            height: root.height
            focus: true
            downloads: titlePage.download.downloads
            itemID: titlePage.download.itemID
            barHeight: root.barHeight
            onRemoved: titlePage.download.downloadedRemoved()

            Binding {
                target: root
                property: "downloadedTitle"
                value: copy.windowTitle
            }
        }
    }

    // The dialogs are made when first wanted: most visits to a title never ask for one.
    Connections {
        target: titlePage.download
        function onConfirmRequested() {
            downloadDialogs.active = true;
            (downloadDialogs.object as DetailDialog).open()
        }
    }

    Instantiator {
        id: downloadDialogs
        active: false

        DetailDialog {
            objectName: "downloadDialog"
            parent: root
            heading: titlePage.download.downloadWording.title
            destructiveTitle: titlePage.download.downloadWording.destructive
            cancelTitle: titlePage.download.downloadWording.cancel
            onConfirmed: titlePage.download.removeDownload()
        }
    }

    // Shown while the downloads model holds the alert for this title; closing it clears the alert. Kept once made,
    // so that an alert withdrawn while it shows closes it as a dismissal would.
    Binding {
        target: unsupportedDialogs
        property: "active"
        when: titlePage.download.unsupportedMessage !== ""
        value: true
        restoreMode: Binding.RestoreNone
    }

    Instantiator {
        id: unsupportedDialogs
        active: false

        DetailDialog {
            objectName: "unsupportedDialog"
            parent: root
            heading: titlePage.download.unsupportedTitle
            message: titlePage.download.unsupportedMessage
            cancelTitle: DetailPageTexts.ok
            visible: titlePage.download.unsupportedMessage !== ""
            onClosed: titlePage.download.dismissUnsupported()
        }
    }

    // The server could not be reached and no downloaded copy stands in: the panel with its retry, in the middle
    // of the window or of the region before the hinge. Made the first time the title cannot be read, and kept.
    Binding {
        target: unreachable
        property: "model"
        when: root.model.state === DetailModel.State.unreachable
        value: 1
        restoreMode: Binding.RestoreNone
    }

    Repeater {
        id: unreachable
        model: 0

        FoldPanes {
            width: root.width
            height: root.height
            visible: root.model.state === DetailModel.State.unreachable && !titlePage.download.showsDownloaded
            plain: Component {
                Item {
                    UnreachablePanel {
                        objectName: "detailUnreachable"
                        anchors.centerIn: parent
                        width: parent.width - 2 * root.ZaveloEnvironment.theme.screenHorizontal
                        fillsWidth: true
                        onRetry: titlePage.retry()
                    }
                }
            }
            first: Component {
                Item {
                    required property foldPane pane

                    UnreachablePanel {
                        objectName: "detailUnreachable"
                        anchors.centerIn: parent
                        width: parent.width - 2 * root.ZaveloEnvironment.theme.screenHorizontal
                        fillsWidth: true
                        onRetry: titlePage.retry()
                    }
                }
            }
        }
    }
}
