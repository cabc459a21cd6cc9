// Not bound: Qt 6.4's list views make their delegates and footer in a context of their own, where a bound
// component refuses to be made.
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The downloaded episodes of one season. An episode is removed at once, by its swipe or in edit mode; the whole
// season by "Remove Season Downloads" after the alert. A season with no downloads left shows no rows and no
// removal until the stack lets it go.
Rectangle {
    id: root

    required property DownloadsModel downloads
    /// Null where the page lives without the server.
    required property BrowseModel browse
    required property string seriesID
    /// A season number, or undefined for the episodes without one.
    required property var season

    signal push(var route)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool wide: ReadableWidth.isWide(root.ZaveloEnvironment.layout)

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: episodes.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    DownloadsEditingScope {
        objectName: "editing"
        anchors.fill: parent
        showsButton: root.wide
        empty: false

        ListView {
            id: list
            objectName: "episodeList"
            anchors.fill: parent
            focus: true
            activeFocusOnTab: true
            rightMargin: ReadableWidth.trailingMargin(root.ZaveloEnvironment.layout, root.theme)
            bottomMargin: Math.max(root.theme.section, root.theme.libraryBottomInset)
            boundsBehavior: Flickable.StopAtBounds
            model: DownloadedEpisodeList {
                id: episodes
                model: root.downloads
                seriesID: root.seriesID
                season: root.season
            }
            header: PageTitle {
                objectName: "pageTitle"
                width: list.width - list.rightMargin
                text: episodes.title
                margin: true
            }
            delegate: DownloadsListRow {
                required property string itemID

                width: list.width - list.rightMargin
                downloads: root.downloads
                browse: root.browse
                entryID: itemID
                isShow: false
                show: undefined
                onPush: route => root.push(route)
            }
            footer: Item {
                width: list.width - list.rightMargin
                height: removeSeason.visible ? removeSeason.height + root.theme.section : 0

                Activated {
                    id: removeSeason
                    objectName: "removeSeasonDownloads"
                    x: root.theme.screenHorizontal
                    y: root.theme.section
                    visible: episodes.found
                    implicitHeight: root.theme.minTouchTarget
                    cornerRadius: root.theme.artworkRadius
                    Accessible.name: DownloadScreenTexts.removeSeasonDownloads
                    onActivated: root.downloads.askToRemoveSeasonOf(root.seriesID, root.season)

                    contentItem: ZaveloLabel {
                        text: DownloadScreenTexts.removeSeasonDownloads
                        font: FontRole.Headline
                        color: ColorRole.Destructive
                    }
                }
            }
        }
    }

    SeasonDeletionAlert {
        downloads: root.downloads
        shown: root.visible
    }
}
