pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The splash as a still picture: the brand mark drawn as far as `appearance`, centred in the window on the
// canvas, with the optional lines under it. An invisible copy of the lines sits above the mark, so the mark
// stays in the middle of the window whatever the lines hold.
Rectangle {
    id: root

    property real appearance: 1
    property string greeting
    property string caption
    property bool showsActivity

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas

    Accessible.role: Accessible.StaticText
    Accessible.name: SplashRules.accessibleName(root.greeting, root.caption, root.showsActivity)

    component Lines: SplashTextBlock {
        anchors.horizontalCenter: parent.horizontalCenter
        greeting: root.greeting
        caption: root.caption
        showsActivity: root.showsActivity
        availableWidth: root.width
        Accessible.ignored: true
    }

    Column {
        objectName: "splashStack"
        anchors.centerIn: parent
        spacing: root.theme.actionGap

        Lines {
            objectName: "splashSpacer"
            opacity: 0
        }

        ZaveMark {
            objectName: "splashMark"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.theme.splashMarkSize
            height: root.theme.splashMarkSize
            pose: ZavePose.Play
            appearance: root.appearance
        }

        Lines {
            objectName: "splashLines"
        }
    }
}
