pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The lines under the splash's mark: the greeting, the caption and the activity indicator. The indicator's place
// is kept while it is hidden, so that switching it on moves nothing; without a text there is no block at all. The
// splash speaks for its lines as one element, so none of them is read on its own.
Column {
    id: root

    property string greeting
    property string caption
    property bool showsActivity
    /// The widest a line may be before it wraps.
    property real availableWidth

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    visible: root.greeting !== "" || root.caption !== ""
    spacing: root.theme.actionGap

    ZaveloLabel {
        objectName: "splashGreeting"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.availableWidth)
        visible: root.greeting !== ""
        text: root.greeting
        font: FontRole.Title
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }

    ZaveloLabel {
        objectName: "splashCaption"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.availableWidth)
        visible: root.caption !== ""
        text: root.caption
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }

    ZaveloActivity {
        objectName: "splashActivity"
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: root.showsActivity ? 1 : 0
        Accessible.ignored: true
    }
}
