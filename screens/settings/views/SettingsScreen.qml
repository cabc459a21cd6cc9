pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Settings

// The "Settings" page. Until the settings model has read the stored settings (and without one) only the
// "Libraries" entry and the about section are there; the other sections and rows come with the load, the
// "Downloads" section only when the browse model has a downloads model. Rows that open a page ask for it with
// `opened`, naming the account page and its argument ("language" with "audio" or "subtitle", "about" with
// "privacy" or "support"); the navigation around the screen pushes it.
Rectangle {
    id: root

    required property SettingsModel settings
    /// The source of the libraries summary and of the downloads; may be absent.
    property BrowseModel browse: null

    signal opened(string page, string argument)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas
    ScreenTitle.title: SettingsScreenTexts.screenTitle
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    Component.onCompleted: screenState.appear()

    SettingsScreenState {
        id: screenState
        settings: root.settings
    }

    SettingsLibrariesPageState {
        id: libraries
        browse: root.browse
        desktopFamily: root.theme.platform === ZaveloPlatform.Desktop
    }

    RemoveAllRowState {
        id: downloads
        browse: root.browse
    }

    Flickable {
        id: scroll
        objectName: "settingsScroll"
        // On television the content keeps the account panel's width, in the middle of the screen.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: SettingsPageWidth.contentWidth(root.theme, root.width)
        contentWidth: width
        contentHeight: sections.implicitHeight + 2 * root.theme.screenVertical
        boundsBehavior: Flickable.StopAtBounds

        ScrollEdge {
            flickable: scroll
        }

        // A control that Tab reaches outside the visible part is scrolled into view.
        FocusFollower {
            container: sections
            onFocusedWithin: (child, frame) => scroll.contentY = ScrollRules.leastScroll(
                                 scroll.contentY, scroll.height, frame.y + sections.y, frame.height, 0,
                                 Math.max(0, scroll.contentHeight - scroll.height))
        }

        ColumnLayout {
            id: sections
            x: root.theme.screenHorizontal
            y: root.theme.screenVertical
            width: scroll.width - 2 * root.theme.screenHorizontal
            spacing: root.theme.section

            SettingsSection {
                objectName: "homeSection"
                Layout.fillWidth: true
                title: SettingsScreenTexts.librariesSection

                SettingsLinkRow {
                    objectName: "librariesRow"
                    title: SettingsScreenTexts.libraries
                    value: libraries.summary
                    onActivated: root.opened("libraries", "")
                }

                SettingsSwitchRow {
                    objectName: "hideTodaysPicksRow"
                    visible: screenState.isLoaded
                    title: SettingsScreenTexts.hideTodaysPicks
                    subtitle: SettingsScreenTexts.hideTodaysPicksDetail
                    checked: screenState.hidesTodaysPicks
                    onToggled: screenState.setHidesTodaysPicks(checked)
                }

                SettingsSwitchRow {
                    objectName: "hideUpNextRow"
                    visible: screenState.isLoaded
                    title: SettingsScreenTexts.hideUpNext
                    checked: screenState.hidesUpNext
                    onToggled: screenState.setHidesUpNext(checked)
                }
            }

            SettingsSection {
                objectName: "playbackSection"
                Layout.fillWidth: true
                visible: screenState.isLoaded
                title: SettingsScreenTexts.playbackSection

                SettingsLinkRow {
                    objectName: "audioLanguageRow"
                    title: SettingsScreenTexts.audioLanguage
                    value: screenState.audioLanguageName
                    onActivated: root.opened("language", "audio")
                }

                SettingsLinkRow {
                    objectName: "subtitlesRow"
                    title: SettingsScreenTexts.subtitles
                    value: screenState.subtitlesTitle
                    onActivated: root.opened("subtitles", "")
                }

                SettingsLinkRow {
                    objectName: "subtitleLanguageRow"
                    visible: screenState.showsSubtitleLanguage
                    title: SettingsScreenTexts.subtitleLanguage
                    value: screenState.subtitleLanguageName
                    onActivated: root.opened("language", "subtitle")
                }

                SettingsSwitchRow {
                    objectName: "autoplayRow"
                    title: SettingsScreenTexts.autoplay
                    subtitle: screenState.autoplayDetail
                    checked: screenState.autoplay
                    onToggled: screenState.setAutoplay(checked)
                }

                SettingsSwitchRow {
                    objectName: "rememberRow"
                    title: SettingsScreenTexts.rememberPerSeries
                    subtitle: SettingsScreenTexts.rememberPerSeriesDetail
                    checked: screenState.rememberPerSeries
                    onToggled: screenState.setRememberPerSeries(checked)
                }

                SettingsLinkRow {
                    objectName: "skipRow"
                    title: SettingsScreenTexts.segmentSkip
                    value: screenState.segmentSkipTitle
                    onActivated: root.opened("segmentSkip", "")
                }
            }

            SettingsSection {
                objectName: "downloadsSection"
                Layout.fillWidth: true
                visible: screenState.isLoaded && downloads.available
                title: SettingsScreenTexts.downloadsSection

                RemoveAllRow {
                    objectName: "removeAllRow"
                    Layout.fillWidth: true
                    browse: root.browse
                }
            }

            SettingsSection {
                objectName: "appearanceSection"
                Layout.fillWidth: true
                visible: screenState.showsIconSection
                title: SettingsScreenTexts.appearanceSection

                SettingsLinkRow {
                    objectName: "appIconRow"
                    title: SettingsScreenTexts.appIcon
                    value: screenState.iconName
                    onActivated: root.opened("appIcon", "")
                }
            }

            SettingsSection {
                objectName: "aboutSection"
                Layout.fillWidth: true
                // The television sets the About header further apart from the settings above it.
                Layout.topMargin: root.theme.platform === ZaveloPlatform.Television ? root.theme.section : 0
                title: SettingsScreenTexts.aboutSection

                RowLayout {
                    objectName: "versionRow"
                    Layout.fillWidth: true
                    Layout.leftMargin: root.theme.itemInsets.leading
                    Layout.rightMargin: root.theme.itemInsets.trailing
                    Layout.topMargin: root.theme.itemInsets.top
                    Layout.bottomMargin: root.theme.itemInsets.bottom
                    spacing: root.theme.lineGap

                    ZaveloLabel {
                        Layout.fillWidth: true
                        text: SettingsScreenTexts.version
                    }

                    ZaveloRowValue {
                        objectName: "versionValue"
                        text: screenState.versionText
                    }
                }

                SettingsLinkRow {
                    objectName: "privacyRow"
                    title: SettingsScreenTexts.privacyPolicy
                    onActivated: root.opened("about", "privacy")
                }

                SettingsLinkRow {
                    objectName: "supportRow"
                    title: SettingsScreenTexts.support
                    onActivated: root.opened("about", "support")
                }
            }
        }
    }
}
