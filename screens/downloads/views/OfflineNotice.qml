pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The banner of the offline downloads pages: the server cannot be reached, and the downloads still play. "Try
// Again" always, "Sign Out" only when the root can ask for one; each shows busy, and ignores clicks, while its
// work runs. The message sits beside the buttons when both fit, else above them; the buttons stack when even
// they do not fit side by side.
Item {
    id: root

    required property OfflineEnvironment offline
    /// The margin outside the banner on either side.
    property real inset: 0

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real padding: root.theme.listRowContentInset
    readonly property real available: Math.max(0, root.width - 2 * root.inset - 2 * root.padding)
    readonly property real buttonRowWidth: retryButton.implicitWidth
                                           + (signOutButton.visible ? root.theme.lineGap + signOutButton.implicitWidth : 0)
    readonly property bool beside: OfflineNoticeRules.messageBesideButtons(root.available, root.buttonRowWidth,
                                                                           root.theme)

    objectName: "offlineNotice"
    implicitHeight: surface.height

    ZaveloSurface {
        id: surface
        objectName: "offlineNoticeSurface"
        x: root.inset
        width: root.width - 2 * root.inset
        height: (root.beside ? Math.max(message.height, buttons.height)
                             : message.height + root.theme.actionGap + buttons.height) + 2 * root.padding
        role: ColorRole.Panel

        ZaveloLabel {
            id: message
            objectName: "offlineNoticeMessage"
            x: root.padding
            y: root.beside ? (surface.height - message.height) / 2 : root.padding
            width: root.beside ? root.available - root.theme.actionGap - buttons.width : root.available
            text: WindowTexts.offlineNotice
            font: OfflineNoticeRules.messageFont(root.ZaveloEnvironment.layout, root.theme)
        }

        Grid {
            id: buttons
            objectName: "offlineNoticeButtons"
            x: root.beside ? root.padding + root.available - buttons.width : root.padding
            y: root.beside ? (surface.height - buttons.height) / 2 : message.y + message.height + root.theme.actionGap
            columns: OfflineNoticeRules.buttonsInRow(root.available, root.buttonRowWidth) ? 2 : 1
            spacing: root.theme.lineGap
            verticalItemAlignment: Grid.AlignVCenter

            ZaveloButton {
                id: retryButton
                objectName: "offlineTryAgain"
                title: WindowTexts.tryAgain
                emphasis: Emphasis.Primary
                holdsAccent: true
                busy: root.offline.retrying
                onActivated: root.offline.retryRequested()
            }

            ZaveloButton {
                id: signOutButton
                objectName: "offlineSignOut"
                visible: root.offline.offersSignOut
                title: WindowTexts.signOut
                emphasis: Emphasis.Secondary
                destructive: true
                busy: root.offline.signingOut
                onActivated: root.offline.signOutRequested()
            }
        }
    }
}
