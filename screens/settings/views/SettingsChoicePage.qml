pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Settings

// A page that picks one value out of a short list: one row per option, the stored one checked. Choosing stores
// the option, even when it already is the stored one, and then asks to go back with `done`.
Rectangle {
    id: root

    required property SettingsChoiceList list

    signal done

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // On television the options keep the account panel's width, in the middle of the screen.
    readonly property real contentWidth: SettingsPageWidth.contentWidth(root.theme, root.width)

    color: root.theme.canvas
    ScreenTitle.title: root.list.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    Component.onCompleted: root.list.load()

    Rectangle {
        objectName: "choicePanel"
        x: (root.width - root.contentWidth) / 2 + root.theme.screenHorizontal
        y: root.theme.screenVertical
        width: root.contentWidth - 2 * root.theme.screenHorizontal
        height: options.implicitHeight
        radius: root.theme.panelRadius
        color: root.theme.surface

        // A few fixed options: a column holds them all.
        Column {
            id: options
            objectName: "choiceList"
            width: parent.width

            Repeater {
                model: root.list.options

                delegate: ZaveloRowButton {
                    id: row

                    required property var modelData
                    required property int index

                    objectName: "choice" + row.index
                    width: options.width
                    Accessible.name: row.modelData.title
                    onActivated: {
                        root.list.choose(row.index)
                        root.done()
                    }

                    label: ChoiceRowLabel {
                        title: row.modelData.title
                        subtitle: row.modelData.detail
                        selected: row.modelData.selected
                    }
                }
            }
        }
    }
}
