pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Ui

// Content on a rounded fill of a colour role; a negative `radius` takes the theme's panel radius. The surface
// is as large as its `contentItem` wants to be.
T.Control {
    id: root

    property int role: ColorRole.Surface
    property real radius: -1

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    padding: 0
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.implicitContentHeight + root.topPadding + root.bottomPadding

    background: Rectangle {
        objectName: "surfaceFill"
        color: root.theme.roleColor(root.role)
        radius: PrimitiveStyle.surfaceRadius(root.theme, root.radius)
    }
}
