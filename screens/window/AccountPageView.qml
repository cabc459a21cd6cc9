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

        PageSlot {
            id: settingsPage
            anchors.fill: parent
            active: root.built && root.kind === "settings"
            sourceComponent: SettingsScreen {
                anchors.fill: parent
                settings: root.sheetState.settings as SettingsModel
                browse: root.sheetState.browse
                onOpened: (kind, argument) => root.sheetState.push(kind, argument)
            }
        }

        PageSlot {
            id: subtitlesPage
            anchors.fill: parent
            active: root.built && root.kind === "subtitles"
            sourceComponent: SubtitleModePage {
                anchors.fill: parent
                settings: root.sheetState.settings as SettingsModel
                onDone: root.sheetState.pop()
            }
        }

        PageSlot {
            id: segmentSkipPage
            anchors.fill: parent
            active: root.built && root.kind === "segmentSkip"
            sourceComponent: SegmentSkipPage {
                anchors.fill: parent
                settings: root.sheetState.settings as SettingsModel
                onDone: root.sheetState.pop()
            }
        }

        PageSlot {
            id: librariesPage
            anchors.fill: parent
            active: root.built && root.kind === "libraries"
            sourceComponent: SettingsLibrariesPage {
                anchors.fill: parent
                browse: root.sheetState.browse
            }
        }

        PageSlot {
            id: languagePage
            anchors.fill: parent
            active: root.built && root.kind === "language"
            sourceComponent: LanguagePickerScreen {
                anchors.fill: parent
                settings: root.sheetState.settings as SettingsModel
                slot: root.argument
                onDone: root.sheetState.pop()
            }
        }

        PageSlot {
            id: appIconPage
            anchors.fill: parent
            active: root.built && root.kind === "appIcon"
            sourceComponent: AppIconPage {
                anchors.fill: parent
                settings: root.sheetState.settings as SettingsModel
            }
        }

        PageSlot {
            id: aboutPage
            anchors.fill: parent
            active: root.built && root.kind === "about"
            sourceComponent: AboutPage {
                anchors.fill: parent
                document: root.argument
                onLinkRequested: address => root.sheetState.browse.openLink(address)
            }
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
