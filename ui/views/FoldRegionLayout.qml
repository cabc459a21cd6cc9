pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Content that measures itself against one region of a side-by-side fold (on desktop): it gets the layout of the
// narrower region, and elsewhere the layout around it. It keeps its own size; give each child
// `width: parent.width`.
Item {
    id: root

    default property alias content: body.data

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height

    Item {
        id: body
        width: root.width
        height: root.height
        ZaveloEnvironment.layout: LayoutBindings.foldRegionLayout(root.ZaveloEnvironment.layout,
                                                                   root.ZaveloEnvironment.theme)
    }
}
