pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Ui

// Stands in for content that is still loading: while `active`, the content keeps its size and place but is
// fully transparent and hidden from screen readers, and a rounded block of the placeholder colour covers it.
T.Control {
    id: root

    property bool active: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    padding: 0
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.implicitContentHeight + root.topPadding + root.bottomPadding

    Binding {
        target: root.contentItem
        property: "opacity"
        value: 0
        when: root.active
        restoreMode: Binding.RestoreBindingOrValue
    }

    // Screen readers skip hidden items and everything inside them; transparent ones they would still read.
    // The control keeps its size either way, so the layout around it does not move.
    Binding {
        target: root.contentItem
        property: "visible"
        value: false
        when: root.active
        restoreMode: Binding.RestoreBindingOrValue
    }

    Rectangle {
        objectName: "placeholderBlock"
        anchors.fill: parent
        visible: root.active
        radius: root.theme.artworkRadius
        color: root.theme.placeholder
        Accessible.ignored: true
    }
}
