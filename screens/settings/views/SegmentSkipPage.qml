pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Settings

// What happens at an intro or the credits.
SettingsChoicePage {
    id: root

    required property SettingsModel settings

    list: SettingsChoiceList {
        settings: root.settings
        kind: SettingsChoiceList.Kind.segmentSkip
    }
}
