// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Settings
import Zavelo.Screens.Window

// One page pushed on the account sheet, by its kind: the settings screen and the pages it opens. A page the
// sheet builds gets the canvas and a bar with a way back and "Done"; one it does not build (the language search,
// or a page that changes a setting while there is no settings model) is empty. The app-icon page has no screen
// in this build: it shows the canvas under the bar.
Rectangle {
    id: root

    required property AccountSheetState sheetState
    required property string kind
    required property string argument

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool built: root.sheetState.buildsPage(root.kind)

    objectName: "accountPage." + root.kind
    color: root.built ? root.theme.canvas : "transparent"

    // The page shown: one loader per kind of page that has a screen.
    readonly property QtObject page: settingsLoader.item ?? subtitlesLoader.item ?? segmentSkipLoader.item
                                     ?? librariesLoader.item ?? languageLoader.item ?? aboutLoader.item

    AccountSheetBar {
        id: bar
        width: parent.width
        visible: root.built
        title: root.page ? root.page.ScreenTitle.title : ""
        showsBack: true
        onBack: root.sheetState.pop()
        onDone: root.sheetState.close()
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Loader {
            id: settingsLoader
            anchors.fill: parent
            active: root.built && root.kind === "settings"
            sourceComponent: SettingsScreen {
                settings: root.sheetState.settings
                browse: root.sheetState.browse
                onOpened: (kind, argument) => root.sheetState.push(kind, argument)
            }
        }

        Loader {
            id: subtitlesLoader
            anchors.fill: parent
            active: root.built && root.kind === "subtitles"
            sourceComponent: SubtitleModePage {
                settings: root.sheetState.settings
                onDone: root.sheetState.pop()
            }
        }

        Loader {
            id: segmentSkipLoader
            anchors.fill: parent
            active: root.built && root.kind === "segmentSkip"
            sourceComponent: SegmentSkipPage {
                settings: root.sheetState.settings
                onDone: root.sheetState.pop()
            }
        }

        Loader {
            id: librariesLoader
            anchors.fill: parent
            active: root.built && root.kind === "libraries"
            sourceComponent: SettingsLibrariesPage {
                browse: root.sheetState.browse
            }
        }

        Loader {
            id: languageLoader
            anchors.fill: parent
            active: root.built && root.kind === "language"
            sourceComponent: LanguagePickerScreen {
                settings: root.sheetState.settings
                slot: root.argument
                onDone: root.sheetState.pop()
            }
        }

        Loader {
            id: aboutLoader
            anchors.fill: parent
            active: root.built && root.kind === "about"
            sourceComponent: AboutPage {
                document: root.argument
                onLinkRequested: address => root.sheetState.browse.openLink(address)
            }
        }
    }
}
