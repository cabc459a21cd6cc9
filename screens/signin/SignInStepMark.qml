pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The brand mark above a step, only where the column's region is wide.
Item {
    id: root
    objectName: "stepMark"

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real side: SignInLayoutRules.markSize(root.theme)

    visible: SignInLayoutRules.showsStepMark(root.theme, root.ZaveloEnvironment.layout)
    implicitWidth: root.side
    implicitHeight: root.side
    Accessible.ignored: true

    ZaveMark {
        anchors.fill: parent
        pose: ZavePose.Play
        appearance: 1
    }
}
