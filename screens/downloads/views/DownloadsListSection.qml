pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// A library's heading in the narrow downloads list, above the library's downloads.
Item {
    id: root

    required property string section

    readonly property ListView list: root.ListView.view as ListView
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    width: root.list.width - root.list.rightMargin
    height: sectionHeader.implicitHeight + root.theme.section + root.theme.lineGap

    ZaveloLabel {
        id: sectionHeader
        objectName: "sectionHeader"
        x: root.theme.screenHorizontal
        y: root.theme.section
        width: root.width - 2 * root.theme.screenHorizontal
        text: root.section
        font: FontRole.Headline
        color: ColorRole.ContentSecondary
        Accessible.role: Accessible.Heading
    }
}
