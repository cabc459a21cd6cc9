pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A row's trailing value text, coloured for the row's state: greyed when disabled, on-accent while focused,
// secondary otherwise. Screens use it for values of their own rows, like a link row's current choice.
Text {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    textFormat: Text.PlainText
    font: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)
    color: RowStyle.rowValueColor(root.theme, reader.state, root.enabled, root.RowEnvironment.disabledByLift)
    Behavior on color { ChromeAnimation { theme: root.theme } }

    InteractionReader {
        id: reader
        target: root.parent
    }
}
