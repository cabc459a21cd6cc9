pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The large heading under the title row on pages without a navigation bar, with the screen's side margin when
// `margin` is set.
Item {
    id: root

    property string text
    property bool margin: true

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real sidePadding: root.margin ? root.theme.screenHorizontal : 0

    implicitWidth: heading.implicitWidth + 2 * root.sidePadding
    implicitHeight: root.theme.macRootTitleTop + heading.implicitHeight + root.theme.cardGap

    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    Text {
        id: heading
        objectName: "pageTitleText"
        x: root.sidePadding
        y: root.theme.macRootTitleTop
        width: root.width - 2 * root.sidePadding
        text: PrimitiveStyle.labelText(root.text, 1)
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.theme.font(FontRole.Display, root.ZaveloEnvironment.textSize)
        color: root.theme.roleColor(ColorRole.ContentPrimary)
        Accessible.ignored: true
    }
}
