pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Settings

// When subtitles come on.
SettingsChoicePage {
    id: root

    required property SettingsModel settings

    list: SettingsChoiceList {
        settings: root.settings
        kind: SettingsChoiceList.Kind.subtitles
    }
}
