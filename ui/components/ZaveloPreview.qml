pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A development aid: shows its content on the theme's canvas, in `theme` (the desktop preset unless given), with
// every interaction reader inside pinned to `interaction`, so that a component can be looked at focused,
// pressed, selected or disabled without touching it. No shipped screen uses it.
//
//     ZaveloPreview {
//         theme: PreviewStyle.tv()
//         interaction.focused: true
//         ZaveloButton { title: ZaveloSample.title }
//     }
Rectangle {
    id: root

    // A zaveloTheme, or undefined for the desktop preset.
    property var theme
    property interactionState interaction
    default property alias content: pinned.data

    readonly property zaveloTheme shownTheme: PreviewStyle.theme(root.theme)

    implicitWidth: pinned.childrenRect.width + 2 * root.shownTheme.screenHorizontal
    implicitHeight: pinned.childrenRect.height + 2 * root.shownTheme.screenVertical
    color: root.shownTheme.canvas
    ZaveloEnvironment.theme: root.shownTheme

    Item {
        id: pinned
        objectName: "previewContent"
        x: root.shownTheme.screenHorizontal
        y: root.shownTheme.screenVertical
        width: root.width - 2 * root.shownTheme.screenHorizontal
        height: root.height - 2 * root.shownTheme.screenVertical
        ZaveloEnvironment.interaction: root.interaction
        ZaveloEnvironment.interactionLocked: true
    }
}
