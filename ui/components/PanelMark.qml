pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The brand mark of message panels and empty states, fully drawn in `pose`. Its square reaches past the
// leading edge of its place by the mark's own empty margin, so that the drawing lines up with the texts
// beside it; a layout measures it that much narrower. Decoration: assistive technology skips it.
Item {
    id: root

    property int pose: ZavePose.Play

    readonly property panelMarkGeometry geometry: PanelStyle.panelMarkGeometry(root.ZaveloEnvironment.theme,
                                                                               root.LayoutMirroring.enabled)

    implicitWidth: root.geometry.width
    implicitHeight: root.geometry.side
    Accessible.ignored: true

    ZaveMark {
        objectName: "panelMarkDrawing"
        x: root.geometry.x
        width: root.geometry.side
        height: root.geometry.side
        pose: root.pose
        appearance: 1
    }
}
