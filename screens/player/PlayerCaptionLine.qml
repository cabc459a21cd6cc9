pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Player

// One line of text over the picture, with an activity indicator before it when asked. It takes no clicks.
Row {
    id: root

    property string text
    property bool showsActivity: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.actionGap
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    ZaveloActivity {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showsActivity
        running: root.showsActivity
    }

    ZaveloLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: FontRole.Caption
        color: ColorRole.ContentOnMedia
    }
}
