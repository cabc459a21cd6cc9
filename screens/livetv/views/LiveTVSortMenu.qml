pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The control that orders the channel list: the controls glyph, filled once the order is not guide-first,
// opening the "Sort" choices. The mark and the accessible value follow the model, also when the order came from
// the saved choice; choosing only asks the model, which keeps the choice.
Activated {
    id: root

    required property LiveTVModel model
    /// The current order's title, the control's accessible value.
    readonly property string value: LiveTVPageRules.sortTitle(root.model.channelSort)
    /// The order is not the default one.
    readonly property bool active: LiveTVPageRules.sortActive(root.model.channelSort)

    // Opens the menu under the control, as a click does, or under `under`, another control that stands for it.
    function open(under) {
        const anchor = under ?? root
        menu.popup(anchor, 0, anchor.height)
    }

    cornerRadius: root.width / 2
    // On tv the icon's grown accent fill shows the focus.
    ringsFocus: root.theme.platform !== ZaveloPlatform.Television
    Accessible.name: LiveTVPageRules.sortLabel
    Accessible.description: root.value
    onActivated: root.open()

    contentItem: ControlsIcon {
        objectName: "sortIcon"
        active: root.active
    }

    ZaveloMenu {
        id: menu
        objectName: "liveTVSortMenu"
        theme: root.theme
        title: LiveTVPageRules.sortLabel

        Repeater {
            model: LiveTVPageRules.sortTitles

            ChoiceMenuItem {
                required property int index
                required property string modelData
                objectName: "sortChoice"
                text: modelData
                value: index
                current: root?.model.channelSort ?? -1
                onChosen: value => root.model.startChooseSort(value)
            }
        }
    }
}
