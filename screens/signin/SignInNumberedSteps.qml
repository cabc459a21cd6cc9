pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.SignIn

// The three Quick Connect steps on television, each after its number in a column of its own so the texts start
// at the same place; read as one passage.
ColumnLayout {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.lineGap
    Accessible.role: Accessible.StaticText
    Accessible.name: SignInTexts.quickConnectPassage

    Repeater {
        model: SignInTexts.quickConnectSteps

        RowLayout {
            id: row

            required property int index
            required property string modelData

            Layout.fillWidth: true
            spacing: root.theme.actionGap

            ZaveloLabel {
                objectName: "stepNumeral"
                Layout.preferredWidth: SignInLayoutRules.stepNumeralWidth(root.theme)
                Layout.alignment: Qt.AlignTop
                text: Number(row.index + 1).toLocaleString(Qt.locale(), "f", 0)
                Accessible.ignored: true
            }

            ZaveloLabel {
                objectName: "stepText"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: row.modelData
                color: ColorRole.ContentSecondary
                Accessible.ignored: true
            }
        }
    }
}
