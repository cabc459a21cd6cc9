pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A page's large heading with the screen's margin, and under it the page's content, which takes all the room
// that is left so that a short content still has the heading at the top. Children go into that room; give them
// `anchors.fill: parent` or centre them in it.
//
//     TitledPage {
//         title: HomeViewTexts.title
//         ZaveloActivity { anchors.centerIn: parent }
//     }
Item {
    id: root

    property string title
    default property alias content: body.data
    /// Where the room under the heading starts.
    readonly property real contentTop: body.y

    PageTitle {
        id: heading
        objectName: "pageTitle"
        width: root.width
        text: root.title
        margin: true
    }

    Item {
        id: body
        objectName: "titledPageBody"
        y: heading.height
        width: root.width
        height: Math.max(0, root.height - heading.height)
    }
}
