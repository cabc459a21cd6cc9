pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A notice at the head of a downloads page: a headline and the system's own words under it, as plain text.
Rectangle {
    id: root

    property string title
    property string detail

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: texts.implicitHeight + 2 * root.theme.actionGap
    radius: root.theme.panelRadius
    color: root.theme.roleColor(ColorRole.Panel)
    border.color: root.theme.outline
    border.width: root.theme.outlineWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: root.detail === "" ? root.title : root.title + ", " + root.detail

    Column {
        id: texts
        x: root.theme.actionGap
        y: root.theme.actionGap
        width: root.width - 2 * root.theme.actionGap
        spacing: root.theme.lineGap

        ZaveloLabel {
            objectName: "noticeTitle"
            width: parent.width
            text: root.title
            font: FontRole.Headline
        }

        ZaveloLabel {
            objectName: "noticeDetail"
            width: parent.width
            visible: root.detail !== ""
            text: root.detail
            font: FontRole.Metadata
            color: ColorRole.ContentSecondary
        }
    }
}
