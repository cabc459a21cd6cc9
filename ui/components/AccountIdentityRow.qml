pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Who is signed in: the account's picture, the name and the line under it, and on themes that have one the
// brand mark at the trailing edge. A screen reader hears the row as one element.
AccountRowLayout {
    id: root

    required property accountMetrics metrics
    property string userName
    property string signedIn
    /// An item that draws the account's picture, lent to the row; null for none.
    property Item avatar: null
    /// Whether `avatar` has its picture to draw; the initial shows until it has.
    property bool hasAvatar: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool hasMark: root.theme.headerMarkSize > 0
    // What the row leaves for its texts beside the picture (and the mark, after a spacer).
    readonly property real textWidth: root.stacked ? root.width
        : root.width - root.metrics.pictureColumn - root.gap
          - (root.hasMark ? 2 * root.gap + root.theme.headerMarkSize : 0)

    stacked: root.metrics.accessible
    gap: root.theme.actionGap

    Accessible.role: Accessible.StaticText
    Accessible.name: AccountRules.rowName([root.userName, root.signedIn])

    Item {
        implicitWidth: root.metrics.pictureColumn
        implicitHeight: avatarView.implicitHeight

        AccountAvatar {
            id: avatarView
            objectName: "accountAvatar"
            anchors.horizontalCenter: parent.horizontalCenter
            picture: root.avatar
            hasPicture: root.hasAvatar
            name: root.userName
            size: root.metrics.avatarSize
            initialFont: FontRole.Title
        }
    }

    Column {
        width: root.textWidth
        spacing: root.theme.lineGap

        ZaveloLabel {
            objectName: "accountUserName"
            width: parent.width
            text: root.userName
            font: FontRole.Headline
            lineLimit: root.theme.accountNameLines
            Accessible.ignored: true
        }

        ZaveloLabel {
            objectName: "accountSignedIn"
            width: parent.width
            text: root.signedIn
            font: FontRole.Caption
            color: ColorRole.ContentSecondary
            Accessible.ignored: true
        }
    }

    Item {
        visible: root.hasMark
    }

    ZaveMark {
        visible: root.hasMark
        width: root.theme.headerMarkSize
        height: root.theme.headerMarkSize
        pose: ZavePose.Play
        appearance: 1
    }
}
