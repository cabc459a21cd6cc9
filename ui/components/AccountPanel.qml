pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The account's panel form, as the television family's browse root places it: the identity and server rows
// with a separator between them, the settings entry under another separator when there is one, the sign-out
// button and the footer, on a panel no wider than the theme's account panel width. AccountContent chooses it by
// the theme's family and ties the entry and the button to the screen's focus value.
ZaveloSurface {
    id: root

    required property accountMetrics metrics
    property string userName
    property string signedIn
    property string serverName
    property string serverDetail
    property string settingsTitle
    property string signOutTitle
    property string footer
    property bool signOutBusy: false
    property Item avatar: null
    property bool hasAvatar: false
    property bool offersSettings: false

    signal settingsActivated
    signal signOutActivated

    readonly property alias settingsEntry: settings
    readonly property alias signOutButton: signOut
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real gearSide: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize).pixelSize

    role: ColorRole.Panel
    topPadding: root.theme.panelInsets.top
    leftPadding: root.theme.panelInsets.leading
    bottomPadding: root.theme.panelInsets.bottom
    rightPadding: root.theme.panelInsets.trailing

    contentItem: Column {
        spacing: root.theme.section

        Column {
            width: parent.width

            Item {
                width: parent.width
                implicitHeight: identity.implicitHeight + root.theme.itemInsets.top + root.theme.itemInsets.bottom

                AccountIdentityRow {
                    id: identity
                    objectName: "accountPanelIdentityRow"
                    x: root.theme.itemInsets.leading
                    y: root.theme.itemInsets.top
                    width: parent.width - root.theme.itemInsets.leading - root.theme.itemInsets.trailing
                    metrics: root.metrics
                    userName: root.userName
                    signedIn: root.signedIn
                    avatar: root.avatar
                    hasAvatar: root.hasAvatar
                }
            }

            Rectangle {
                objectName: "accountPanelSeparator"
                width: parent.width
                height: root.theme.outlineWidth
                color: root.theme.outline
            }

            Item {
                width: parent.width
                implicitHeight: server.implicitHeight + root.theme.itemInsets.top + root.theme.itemInsets.bottom

                AccountServerRow {
                    id: server
                    objectName: "accountPanelServerRow"
                    x: root.theme.itemInsets.leading
                    y: root.theme.itemInsets.top
                    width: parent.width - root.theme.itemInsets.leading - root.theme.itemInsets.trailing
                    metrics: root.metrics
                    name: root.serverName
                    detail: root.serverDetail
                }
            }

            Rectangle {
                objectName: "accountPanelSettingsSeparator"
                visible: root.offersSettings
                width: parent.width
                height: root.theme.outlineWidth
                color: root.theme.outline
            }

            Item {
                visible: root.offersSettings
                width: parent.width
                implicitHeight: settings.implicitHeight + 2 * root.theme.lineGap

                ZaveloRowButton {
                    id: settings
                    objectName: "accountPanelSettings"
                    y: root.theme.lineGap
                    width: parent.width
                    Accessible.name: root.settingsTitle
                    KeyNavigation.down: signOut
                    onActivated: root.settingsActivated()
                    label: ZaveloLinkRowLabel {
                        content: Row {
                            spacing: root.theme.actionGap

                            // Unlike the list form, the gear stays at every text size.
                            Item {
                                id: gear
                                objectName: "accountPanelGear"
                                anchors.verticalCenter: parent.verticalCenter
                                width: root.theme.accountPictureColumn
                                height: root.gearSide

                                // The row's colours, which turn to the accent's content while it is focused.
                                IconImage {
                                    objectName: "accountPanelGearImage"
                                    anchors.centerIn: parent
                                    source: ZaveloSymbols.source("gearshape")
                                    sourceSize: Qt.size(root.gearSide, root.gearSide)
                                    color: gear.ZaveloEnvironment.theme.contentSecondary
                                }
                            }

                            ZaveloLabel {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.settingsTitle
                                font: FontRole.Headline
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            implicitHeight: signOut.implicitHeight + root.theme.accountSignOutGap

            ZaveloButton {
                id: signOut
                objectName: "accountPanelSignOut"
                y: root.theme.accountSignOutGap
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, root.metrics.signOutCap)
                title: root.signOutTitle
                emphasis: Emphasis.Secondary
                destructive: true
                fillsWidth: true
                busy: root.signOutBusy
                KeyNavigation.up: root.offersSettings ? settings : null
                onActivated: root.signOutActivated()
            }
        }

        ZaveloLabel {
            objectName: "accountPanelFooter"
            width: parent.width
            text: root.footer
            font: FontRole.Caption
            color: ColorRole.ContentSecondary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
