pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The application's brand mark: a small television set whose screen shows the pose. Callers that want the
// entrance animate `appearance` from 0 to 1; 1 shows the settled mark. Without a label the mark is decoration
// and hidden from assistive technology.
ZaveMarkPainter {
    id: root

    property string label

    Accessible.role: Accessible.Graphic
    Accessible.name: root.label
    Accessible.ignored: root.label.length === 0
}
