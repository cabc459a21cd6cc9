pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Zavelo.Ui

// The visible part of a button: its title (after an optional symbol) on a capsule coloured for the control's
// state, or, with `iconOnly`, the symbol alone in a square. While `busy` an activity indicator takes the place
// of the title, which keeps its room, so the capsule never changes size. Every change of the chrome is
// animated. The control around the label carries its accessibility.
Item {
    id: root

    property string title
    // A ZaveloSymbol, the name of a symbol beyond the set, or undefined for none.
    property var symbol
    property int emphasis: Emphasis.Primary
    property bool holdsAccent: false
    property bool selected: false
    property bool fillsWidth: false
    property real minWidth: 0
    property bool destructive: false
    property bool busy: false
    property bool titleShowsWhileBusy: false
    property bool iconOnly: false
    property int titleLines: 1
    property real titleMinScale: 1

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property interactionState drawnState: ButtonStyle.labelState(reader.state, root.selected, root.enabled)
    readonly property controlChrome chrome: ButtonStyle.chrome(root.theme, root.emphasis, root.holdsAccent,
                                                               root.destructive, root.drawnState)
    readonly property int content: ButtonStyle.content(root.iconOnly, root.symbol, root.busy,
                                                       root.titleShowsWhileBusy)
    readonly property zaveloInsets insets: root.theme.controlInsets
    readonly property real iconSide: ButtonStyle.iconOnlySide(root.theme, root.ZaveloEnvironment.textSize)
    readonly property font titleFont: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize)
    readonly property real glyphSide: ButtonStyle.symbolSide(root.theme, root.symbol, root.ZaveloEnvironment.textSize)

    implicitWidth: Math.max(root.minWidth, root.iconOnly ? root.iconSide
                            : stack.implicitWidth + root.insets.leading + root.insets.trailing)
    implicitHeight: Math.max(root.theme.minTouchTarget, root.iconOnly ? root.iconSide
                             : stack.implicitHeight + root.insets.top + root.insets.bottom)
    Layout.fillWidth: root.fillsWidth

    // Inside rather than the root, for the same reason as in ZaveloLabel.
    InteractionReader {
        id: reader
        target: root.parent
        anchors.fill: parent

        // The capsule grows with the face by its size, not through the face's scale: Qt Quick's software
        // rasteriser draws a scaled rounded rectangle from pieces, which part along a pixel line and leave its
        // ends ragged. Its implicit size is its size at rest.
        Rectangle {
            objectName: "capsule"
            anchors.centerIn: parent
            implicitWidth: reader.width
            implicitHeight: reader.height
            width: reader.width * face.scale
            height: reader.height * face.scale
            radius: Math.min(width, height) / 2
            color: root.chrome.fill
            border.color: ButtonStyle.outlineColor(root.chrome)
            border.width: root.chrome.outlineWidth
            Behavior on color { ChromeAnimation { theme: root.theme } }
            Behavior on border.color { ChromeAnimation { theme: root.theme } }
        }

        Item {
            id: face
            objectName: "labelFace"
            anchors.fill: parent
            scale: root.chrome.scale
            Behavior on scale { ChromeAnimation { theme: root.theme } }

            // Measured by its children's own sizes, never by the room it is given, so the label's size does not
            // depend on itself; a title longer than that room is shortened.
            RowLayout {
                id: stack
                objectName: "labelContent"
                anchors.centerIn: parent
                // The icon-only square has no horizontal insets: the symbol alone sits in its middle.
                width: root.iconOnly ? stack.implicitWidth
                                     : Math.min(stack.implicitWidth, root.width - root.insets.leading - root.insets.trailing)
                spacing: root.theme.lineGap
                opacity: ButtonStyle.contentCovered(root.content, root.busy) ? 0 : 1

                // The indicators are made only while the button is busy: most buttons never are, and a page
                // holds many. A repeater of at most one, as Qt 6.4's Loader refuses bound components.
                Repeater {
                    model: root.content === ButtonLabelContent.ActivityAndTitle ? 1 : 0

                    ZaveloActivity {
                        objectName: "leadingActivity"
                        padding: 0
                        Layout.preferredWidth: root.titleFont.pixelSize
                        Layout.preferredHeight: root.titleFont.pixelSize
                        Layout.minimumWidth: root.titleFont.pixelSize
                        tint: root.chrome.foreground
                        // The button itself tells a screen reader it is in progress.
                        Accessible.ignored: true
                    }
                }

                IconImage {
                    objectName: "labelSymbol"
                    Layout.preferredWidth: root.glyphSide
                    Layout.preferredHeight: root.glyphSide
                    Layout.minimumWidth: root.glyphSide
                    sourceSize: Qt.size(root.glyphSide, root.glyphSide)
                    visible: root.content === ButtonLabelContent.SymbolAlone
                             || root.content === ButtonLabelContent.SymbolAndTitle
                    source: ButtonStyle.symbolSource(root.symbol)
                    color: root.chrome.foreground
                    fillMode: Image.PreserveAspectFit
                    Accessible.ignored: true
                    Behavior on color { ChromeAnimation { theme: root.theme } }
                }

                Text {
                    objectName: "labelTitle"
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    visible: root.content !== ButtonLabelContent.SymbolAlone
                    text: root.title
                    textFormat: Text.PlainText
                    wrapMode: root.titleLines > 1 ? Text.Wrap : Text.NoWrap
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: root.titleLines
                    fontSizeMode: root.titleMinScale < 1 ? Text.HorizontalFit : Text.FixedSize
                    minimumPixelSize: Math.floor(root.titleFont.pixelSize * root.titleMinScale)
                    elide: Text.ElideRight
                    font: root.titleFont
                    color: root.chrome.foreground
                    Accessible.ignored: true
                    Behavior on color { ChromeAnimation { theme: root.theme } }
                }
            }

            Repeater {
                model: ButtonStyle.contentCovered(root.content, root.busy) ? 1 : 0

                ZaveloActivity {
                    objectName: "coveringActivity"
                    padding: 0
                    anchors.centerIn: face
                    width: root.titleFont.pixelSize
                    height: root.titleFont.pixelSize
                    Accessible.ignored: true
                }
            }
        }
    }
}
