pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Settings
import Zavelo.Screens.Window

// One page pushed on the account sheet, by its kind: the settings screen and the pages it opens. A page the
// sheet builds gets the canvas and a bar with "Done" and, above the page the sheet came up at, a way back, and the
// bar's blurred band while content has scrolled up under it; one it does not build (the language search, or a page
// that changes a setting while there is no settings model) is empty.
Rectangle {
    id: root

    required property AccountSheetState sheetState
    required property string kind
    required property string argument
    /// The page's place on the sheet's stack, the account panel being 0.
    required property int position

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool built: root.sheetState.buildsPage(root.kind)

    objectName: "accountPage." + root.kind
    color: root.built ? root.theme.canvas : "transparent"

    // The page shown: one slot per kind of page that has a screen.
    readonly property QtObject page: settingsPage.item ?? subtitlesPage.item ?? segmentSkipPage.item
                                     ?? librariesPage.item ?? languagePage.item ?? aboutPage.item ?? appIconPage.item

    AccountSheetBar {
        id: bar
        z: 1
        width: parent.width
        visible: root.built
        title: root.page ? root.page.ScreenTitle.title : ""
        showsBack: root.position > root.sheetState.rootDepth
        onBack: root.sheetState.pop()
        onDone: root.sheetState.close()
    }

    // What scrolls up passes under the bar's lower edge, never behind its buttons.
    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true

        // Each page is read from its file when first opened: read with this file, which the sheet's stack names,
        // the settings' documents would add to every start. A page is made anew for new inputs, so that its models
        // stay while it lives and a page leaving still holds the model it leaves.
        ContentLoader {
            id: settingsPage
            anchors.fill: parent
            wanted: root.built && root.kind === "settings"
            view: Qt.resolvedUrl("../Settings/SettingsScreen.qml")
            inputs: ({
                settings: root.sheetState.settings as SettingsModel,
                browse: root.sheetState.browse
            })
            /// The page untyped: its type is read with its file.
            readonly property var page: settingsPage.item
            onLoaded: settingsPage.page.opened.connect((kind, argument) => root.sheetState.push(kind, argument))
        }

        ContentLoader {
            id: subtitlesPage
            anchors.fill: parent
            wanted: root.built && root.kind === "subtitles"
            view: Qt.resolvedUrl("../Settings/SubtitleModePage.qml")
            inputs: ({
                settings: root.sheetState.settings as SettingsModel
            })
            readonly property var page: subtitlesPage.item
            onLoaded: subtitlesPage.page.done.connect(() => root.sheetState.pop())
        }

        ContentLoader {
            id: segmentSkipPage
            anchors.fill: parent
            wanted: root.built && root.kind === "segmentSkip"
            view: Qt.resolvedUrl("../Settings/SegmentSkipPage.qml")
            inputs: ({
                settings: root.sheetState.settings as SettingsModel
            })
            readonly property var page: segmentSkipPage.item
            onLoaded: segmentSkipPage.page.done.connect(() => root.sheetState.pop())
        }

        ContentLoader {
            id: librariesPage
            anchors.fill: parent
            wanted: root.built && root.kind === "libraries"
            view: Qt.resolvedUrl("../Settings/SettingsLibrariesPage.qml")
            inputs: ({
                browse: root.sheetState.browse
            })
        }

        ContentLoader {
            id: languagePage
            anchors.fill: parent
            wanted: root.built && root.kind === "language"
            view: Qt.resolvedUrl("../Settings/LanguagePickerScreen.qml")
            inputs: ({
                settings: root.sheetState.settings as SettingsModel,
                slot: root.argument
            })
            readonly property var page: languagePage.item
            onLoaded: languagePage.page.done.connect(() => root.sheetState.pop())
        }

        ContentLoader {
            id: appIconPage
            anchors.fill: parent
            wanted: root.built && root.kind === "appIcon"
            view: Qt.resolvedUrl("../Settings/AppIconPage.qml")
            inputs: ({
                settings: root.sheetState.settings as SettingsModel
            })
        }

        ContentLoader {
            id: aboutPage
            anchors.fill: parent
            wanted: root.built && root.kind === "about"
            view: Qt.resolvedUrl("../Settings/AboutPage.qml")
            inputs: ({
                document: root.argument
            })
            readonly property var page: aboutPage.item
            onLoaded: aboutPage.page.linkRequested.connect(address => root.sheetState.browse.openLink(address))
        }
    }

    TitleRowBlur {
        objectName: "sheetBarBlur"
        width: parent.width
        source: body
        row: bar.height
        shown: root.built && root.page !== null && root.page.ScreenTitle.scrolledUnder
    }
}
