pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// The vertical scroll container of scrolling pages (download lists, a person's titles, the home, library and
// live TV pages). Its children are stacked top to bottom at the scroll's width (give each `width: parent.width`).
// On a window folded by a horizontal hinge it is to page its content around the hinge; that paged form is not
// built, so it always scrolls plainly and `paged` stays false.
Flickable {
    id: root

    // Whether the content is laid out in pages around a horizontal hinge.
    readonly property bool paged: false
    default property alias content: body.data

    contentWidth: root.width
    contentHeight: body.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {
        objectName: "regionScrollBar"
    }

    Column {
        id: body
        width: root.width
    }

    FocusFollower {
        container: body
        onFocusedWithin: (child, frame) => root.contentY = ScrollRules.leastScroll(root.contentY, root.height, frame.y,
                                                                                   frame.height, 0,
                                                                                   root.contentHeight - root.height)
    }

    ScrollEdge {
        flickable: root
    }
}
