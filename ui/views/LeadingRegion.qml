pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Content kept to the region before a vertical hinge (on desktop, when that region has room for two margins): at
// most that wide, leading-aligned, and laid out with that region's layout. Elsewhere the content takes the whole
// width and the layout around it. Give each child `width: parent.width`.
Item {
    id: root

    default property alias content: body.data
    readonly property var maxWidth: LayoutBindings.leadingRegionWidth(root.ZaveloEnvironment.layout,
                                                                       root.ZaveloEnvironment.theme)

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Item {
        id: body
        width: root.maxWidth === undefined ? root.width : Math.min(root.width, root.maxWidth)
        height: root.height
        ZaveloEnvironment.layout: LayoutBindings.leadingRegionLayout(root.ZaveloEnvironment.layout,
                                                                      root.ZaveloEnvironment.theme)
    }
}
