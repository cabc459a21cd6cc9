pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Browser

// Whose page this is: a closed padlock before the host of a page that came over an encrypted connection, the
// words "Not Secure" before the host of one that did not, nothing for a page that is not from the web.
Item {
    id: root

    property string host
    property int padlock: BrowserAddress.None

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property string padlockText: BrowserAddress.padlockText(root.padlock)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        width: Math.min(row.implicitWidth, root.width)
        anchors.centerIn: parent
        spacing: root.theme.lineGap

        BrowserPadlock {
            objectName: "browserPadlock"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.padlock === BrowserAddress.Secure
            side: hostText.implicitHeight * 0.8
            color: root.theme.roleColor(ColorRole.ContentSecondary)
            Accessible.role: Accessible.StaticText
            Accessible.name: root.padlockText
        }

        ZaveloLabel {
            objectName: "browserNotSecure"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.padlock === BrowserAddress.NotSecure
            text: root.padlockText
            color: ColorRole.Destructive
            lineLimit: 1
        }

        ZaveloLabel {
            id: hostText
            objectName: "browserHost"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(hostText.implicitWidth, root.width - hostText.x)
            text: root.host
            lineLimit: 1
            truncation: Text.ElideLeft
        }
    }
}
