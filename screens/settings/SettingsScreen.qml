pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// The "Settings" page. Until the settings model has read the stored settings (and without one) only the about
// section is there; the other sections come with the load. Rows that open a page ask for it with `opened`,
// naming the account page and its argument ("language" with "audio" or "subtitle", "about" with "privacy" or
// "support"); the navigation around the screen pushes it.
Rectangle {
    id: root

    required property SettingsModel settings

    signal opened(string page, string argument)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas
    ScreenTitle.title: qsTr("Settings")
    ScreenTitle.style: ZaveloTitleStyle.ZaveloTitleStyle.inlineTitle

    Component.onCompleted: screenState.appear()

    SettingsScreenState {
        id: screenState
        settings: root.settings
    }

    Flickable {
        id: scroll
        objectName: "settingsScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: sections.implicitHeight + 2 * root.theme.screenVertical
        boundsBehavior: Flickable.StopAtBounds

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
            width: root.width - 2 * root.theme.screenHorizontal
            spacing: root.theme.section

            SettingsSection {
                objectName: "homeSection"
                Layout.fillWidth: true
                visible: screenState.isLoaded
                title: qsTr("Libraries and Home")

                SettingsSwitchRow {
                    objectName: "hideTodaysPicksRow"
                    title: qsTr("Hide Today's Picks")
                    subtitle: qsTr("Also hides the More like shelves.")
                    checked: screenState.hidesTodaysPicks
                    onToggled: screenState.setHidesTodaysPicks(checked)
                }

                SettingsSwitchRow {
                    objectName: "hideUpNextRow"
                    title: qsTr("Hide Up Next")
                    checked: screenState.hidesUpNext
                    onToggled: screenState.setHidesUpNext(checked)
                }
            }

            SettingsSection {
                objectName: "playbackSection"
                Layout.fillWidth: true
                visible: screenState.isLoaded
                title: qsTr("Playback")

                SettingsLinkRow {
                    objectName: "audioLanguageRow"
                    title: qsTr("Audio Language")
                    value: screenState.audioLanguageName
                    onActivated: root.opened("language", "audio")
                }

                SettingsLinkRow {
                    objectName: "subtitlesRow"
                    title: qsTr("Subtitles")
                    value: screenState.subtitlesTitle
                    onActivated: root.opened("subtitles", "")
                }

                SettingsLinkRow {
                    objectName: "subtitleLanguageRow"
                    visible: screenState.showsSubtitleLanguage
                    title: qsTr("Subtitle Language")
                    value: screenState.subtitleLanguageName
                    onActivated: root.opened("language", "subtitle")
                }

                SettingsSwitchRow {
                    objectName: "autoplayRow"
                    title: qsTr("Next-Episode Autoplay")
                    subtitle: screenState.autoplayDetail
                    checked: screenState.autoplay
                    onToggled: screenState.setAutoplay(checked)
                }

                SettingsSwitchRow {
                    objectName: "rememberRow"
                    title: qsTr("Remember Choices per Series")
                    subtitle: qsTr("Audio and subtitles you pick in an episode are used for the rest of the series.")
                    checked: screenState.rememberPerSeries
                    onToggled: screenState.setRememberPerSeries(checked)
                }

                SettingsLinkRow {
                    objectName: "skipRow"
                    title: qsTr("Skip Intro and Credits")
                    value: screenState.segmentSkipTitle
                    onActivated: root.opened("segmentSkip", "")
                }
            }

            SettingsSection {
                objectName: "appearanceSection"
                Layout.fillWidth: true
                visible: screenState.showsIconSection
                title: qsTr("Appearance")

                SettingsLinkRow {
                    objectName: "appIconRow"
                    title: qsTr("App Icon")
                    value: screenState.iconName
                    onActivated: root.opened("appIcon", "")
                }
            }

            SettingsSection {
                objectName: "aboutSection"
                Layout.fillWidth: true
                title: qsTr("About")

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
                        text: qsTr("Version")
                    }

                    ZaveloRowValue {
                        objectName: "versionValue"
                        text: screenState.versionText
                    }
                }

                SettingsLinkRow {
                    objectName: "privacyRow"
                    title: qsTr("Privacy Policy")
                    onActivated: root.opened("about", "privacy")
                }

                SettingsLinkRow {
                    objectName: "supportRow"
                    title: qsTr("Support")
                    onActivated: root.opened("about", "support")
                }
            }
        }
    }
}
