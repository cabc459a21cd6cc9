pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// One symbol of the set, drawn as a template in the colour of the surrounding control's state and sized with
// the headline text. Hidden from accessibility: the control around it carries the label.
Item {
    id: root

    property int symbol: ZaveloSymbol.Fallback

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real side: PrimitiveStyle.symbolSide(root.theme, root.symbol, root.ZaveloEnvironment.textSize)
    readonly property color tint: PrimitiveStyle.symbolColor(root.theme, reader.state, root.enabled)

    implicitWidth: root.side
    implicitHeight: root.side
    Accessible.ignored: true

    // Inside rather than the root, for the same reason as in ZaveloLabel.
    InteractionReader {
        id: reader
        target: root.parent
        anchors.fill: parent

        IconImage {
            objectName: "symbolImage"
            anchors.centerIn: parent
            width: root.side
            height: root.side
            sourceSize: Qt.size(root.side, root.side)
            source: ZaveloSymbols.symbolSource(root.symbol)
            color: root.tint
            fillMode: Image.PreserveAspectFit
        }
    }
}
