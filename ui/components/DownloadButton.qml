pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Starts, shows and cancels the download of a title; what activating it does is the caller's. With a `label` it
// is a glyph beside a title and an optional detail line; without one, a compact column of a boxed glyph over
// the state's caption, and "Download failed" under it when the last attempt failed. Drawn at 40 % while held.
Activated {
    id: root

    property downloadButtonState downloadState
    /// The title of the labelled form, or undefined for the compact form.
    property var label
    /// The labelled form's second line, or undefined.
    property var detail
    /// Keep the detail's room without showing or speaking it.
    property bool detailHidden: false
    property string waitingCaption
    /// In the labelled form, draw the glyph in the glyph box.
    property bool boxedIcon: false

    readonly property actionGlyphMetrics metrics: ButtonStyle.actionGlyphMetrics(1.0, root.ZaveloEnvironment.textSize)
    readonly property bool labelled: root.label !== undefined
    readonly property bool inactive: reader.state.disabled || !root.enabled
    readonly property color foreground: root.theme.roleColor(DownloadRules.foreground(root.downloadState, root.inactive))
    readonly property color secondary: root.inactive ? root.theme.contentDisabled : root.theme.contentSecondary
    readonly property string caption: DownloadRules.caption(root.downloadState, root.waitingCaption)
    readonly property string accessibleValue: DownloadRules.accessibleValue(root.downloadState, root.labelled)
    readonly property string accessibleHint: DownloadRules.accessibleHint(root.detail, root.detailHidden)

    Accessible.name: DownloadRules.accessibleLabel(root.downloadState, root.label, root.waitingCaption)
    // Qt 6.4 gives a button no value text of its own: the value leads the description, the hint follows it.
    Accessible.description: [root.accessibleValue, root.accessibleHint].filter(text => text !== "").join(". ")

    contentItem: InteractionReader {
        id: reader
        target: root
        implicitWidth: root.labelled ? Math.max(root.theme.minTouchTarget, labelledForm.implicitWidth)
                                     : root.metrics.columnWidth(root.theme)
        implicitHeight: Math.max(root.theme.minTouchTarget,
                                 root.labelled ? labelledForm.implicitHeight : compactForm.implicitHeight)
        opacity: ButtonStyle.pressedOpacity(reader.state)

        Row {
            id: labelledForm
            objectName: "labelledForm"
            anchors.centerIn: parent
            visible: root.labelled
            spacing: root.theme.actionGap

            ActionGlyphBox {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.boxedIcon
                metrics: root.metrics
                contentItem: DownloadGlyph { downloadState: root.downloadState; boxed: true; color: root.foreground }
            }

            DownloadGlyph {
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.boxedIcon
                downloadState: root.downloadState
                color: root.foreground
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.theme.lineGap

                CardText {
                    objectName: "downloadLabel"
                    text: root.labelled ? root.label : ""
                    font: FontRole.Headline
                    color: root.foreground
                    lineLimit: 0
                }

                CardText {
                    objectName: "downloadDetail"
                    visible: root.detail !== undefined
                    opacity: root.detailHidden ? 0 : 1
                    text: root.detail === undefined ? "" : root.detail
                    font: FontRole.Caption
                    color: root.secondary
                    lineLimit: 0
                }
            }
        }

        Column {
            id: compactForm
            objectName: "compactForm"
            width: parent.width
            visible: !root.labelled
            spacing: root.theme.lineGap

            ActionGlyphBox {
                anchors.horizontalCenter: parent.horizontalCenter
                metrics: root.metrics
                contentItem: DownloadGlyph { downloadState: root.downloadState; boxed: true; color: root.foreground }
            }

            CardText {
                objectName: "downloadCaption"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.caption
                font: FontRole.Caption
                color: root.foreground
                lineLimit: ButtonStyle.iconButtonCaptionLines(root.ZaveloEnvironment.textSize)
            }

            CardText {
                objectName: "downloadFailed"
                width: parent.width
                visible: root.downloadState.kind === DownloadKind.Failed
                horizontalAlignment: Text.AlignHCenter
                text: DownloadRules.failedText()
                font: FontRole.Caption
                color: root.secondary
                lineLimit: 0
            }
        }
    }
}
