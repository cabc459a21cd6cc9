pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// Which server the account is on: a server tile, the server's name and its detail line. At accessibility sizes
// the detail wraps, but only between its parts and after colons. A screen reader hears the row as one element.
AccountRowLayout {
    id: root

    required property accountMetrics metrics
    property string name
    property string detail

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real textWidth: root.stacked ? root.width : root.width - root.metrics.pictureColumn - root.gap
    // The detail carries the server's own words (its version): at accessibility sizes, where it wraps, no more
    // lines of them than leave the sign-out button in view.
    readonly property int detailLines: root.metrics.accessible ? 4 : 1

    stacked: root.metrics.accessible
    gap: root.theme.actionGap

    Accessible.role: Accessible.StaticText
    Accessible.name: AccountRules.rowName([root.name, root.detail])

    Item {
        implicitWidth: root.metrics.pictureColumn
        implicitHeight: root.metrics.serverTileSize

        Rectangle {
            objectName: "accountServerTile"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.metrics.serverTileSize
            height: root.metrics.serverTileSize
            radius: root.theme.artworkRadius
            color: root.theme.placeholder

            IconImage {
                readonly property font glyphFont: root.theme.font(FontRole.Headline,
                                                                  root.ZaveloEnvironment.textSize)
                anchors.centerIn: parent
                source: ZaveloSymbols.source("server.rack")
                sourceSize: Qt.size(glyphFont.pixelSize, glyphFont.pixelSize)
                color: root.theme.contentSecondary
            }
        }
    }

    Column {
        width: root.textWidth
        spacing: root.theme.lineGap

        ZaveloLabel {
            objectName: "accountServerName"
            width: parent.width
            text: root.name
            font: FontRole.Headline
            lineLimit: root.theme.accountNameLines
            Accessible.ignored: true
        }

        // A plain text rather than a label: a label wraps, and wrapped text can only be cut at its end, while the
        // detail keeps both its start and its end on one line.
        Text {
            objectName: "accountServerDetail"
            width: parent.width
            text: AccountRules.serverDetail(PrimitiveStyle.labelText(root.detail, root.detailLines),
                                            root.metrics.accessible)
            textFormat: Text.PlainText
            wrapMode: root.metrics.accessible ? Text.Wrap : Text.NoWrap
            maximumLineCount: root.detailLines
            // Only a single line can be cut in its middle.
            elide: root.metrics.accessible ? Text.ElideRight : Text.ElideMiddle
            font: root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize)
            color: root.theme.contentSecondary
            Accessible.ignored: true
        }
    }
}
