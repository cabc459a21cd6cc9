pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Content laid out with the home page's card sizes: its layout has `homeShelf` set. Give each child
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
        ZaveloEnvironment.layout: LayoutBindings.homeShelfLayout(root.ZaveloEnvironment.layout)
    }
}
