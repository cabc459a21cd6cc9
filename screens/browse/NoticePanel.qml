pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Browse

// A panel that asks for the user's attention: an optional brand mark, a title, an optional detail and one
// primary button, from the leading edge. It hugs its content, or with `fillsWidth` stretches across the width its
// layout gives it (the button too). With `focusBound` the button follows and reports the screen's `focusedId`
// under the identifier "notice". The title and detail may come from the server: they are shown as plain text.
//
//     NoticePanel {
//         title: browse.notices.notice
//         actionTitle: qsTr("OK")
//         onAction: browse.notices.dismiss()
//     }
ZaveloSurface {
    id: root

    /// A ZavePose shown at the top, or undefined for none.
    property var mark
    property string title
    /// The line under the title, or undefined (or empty) for none.
    property var detail
    property string actionTitle
    property bool fillsWidth: false
    property bool focusBound: false
    property string focusedId

    signal action

    readonly property zaveloInsets insets: root.theme.panelInsets
    readonly property bool hasDetail: root.detail !== undefined && root.detail !== ""

    // Hugs the widest element rather than the column's laid-out width, which the texts take from the panel.
    implicitWidth: Math.max(mark.visible ? mark.implicitWidth : 0, title.implicitWidth,
                            detail.visible ? detail.implicitWidth : 0, button.implicitWidth)
                   + root.leftPadding + root.rightPadding
    implicitHeight: column.implicitHeight + root.topPadding + root.bottomPadding
    role: ColorRole.Panel
    leftPadding: root.insets.leading
    rightPadding: root.insets.trailing
    topPadding: root.insets.top
    bottomPadding: root.insets.bottom
    Layout.fillWidth: root.fillsWidth

    // A child rather than the control's content item, whose assignment Qt defers, which the ids inside undo.
    Column {
        id: column
        x: root.leftPadding
        y: root.topPadding
        width: root.availableWidth
        spacing: root.theme.actionGap

        PanelMark {
            id: mark
            objectName: "noticeMark"
            visible: root.mark !== undefined
            pose: root.mark === undefined ? ZavePose.Play : root.mark
        }

        ZaveloLabel {
            id: title
            objectName: "noticeTitle"
            width: root.availableWidth
            text: root.title
            font: FontRole.Title
            Accessible.role: Accessible.Heading
        }

        ZaveloLabel {
            id: detail
            objectName: "noticeDetail"
            visible: root.hasDetail
            width: root.availableWidth
            text: root.hasDetail ? root.detail : ""
            font: FontRole.Caption
            color: ColorRole.ContentSecondary
        }

        ZaveloButton {
            id: button
            objectName: "noticeButton"
            width: root.fillsWidth ? root.availableWidth : button.implicitWidth
            title: root.actionTitle
            emphasis: Emphasis.Primary
            holdsAccent: root.theme.primaryHoldsAccent
            fillsWidth: root.fillsWidth
            onActivated: root.action()
        }
    }

    OptionalFocus {
        target: button
        focusId: StatePanelTexts.noticeFocusId
        bound: root.focusBound
        value: root.focusedId
        onMoved: value => root.focusedId = value
    }
}
