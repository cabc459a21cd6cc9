pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A channel's name in place of its logo, in the first form that fits this item's height: the whole name, the
// number, or the name cut to two lines. Each form is measured at this item's width whether it shows or not, so
// the choice never feeds back into the measurement.
Item {
    id: root

    required property string name
    required property string number
    required property bool focused

    readonly property int form: LogoTileRules.form(wholeName.implicitHeight, root.number !== "",
                                                   numberText.implicitHeight, root.height)

    component NameText: Text {
        width: root.width
        anchors.verticalCenter: root.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font: root.ZaveloEnvironment.theme.font(LogoTileRules.font(root.ZaveloEnvironment.theme),
                                                root.ZaveloEnvironment.textSize)
        color: root.focused ? root.ZaveloEnvironment.theme.contentPrimary
                            : root.ZaveloEnvironment.theme.contentSecondary
    }

    NameText {
        id: wholeName
        objectName: "logoWholeName"
        visible: root.form === LogoTileForm.WholeName
        text: root.name
    }

    NameText {
        id: numberText
        objectName: "logoNumber"
        visible: root.form === LogoTileForm.Number
        // Qt 6.4 cannot ask the font for tabular figures; a number of a few digits in its own line needs none.
        text: root.number
    }

    NameText {
        objectName: "logoTwoLines"
        visible: root.form === LogoTileForm.TwoLines
        maximumLineCount: 2
        text: root.name
    }
}
