pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Settings

// "Remove All Downloads": asks first, then removes every download on this device through the downloads model,
// whose removal state decides what the row shows. However the question closes without "Remove Downloads", it is
// a cancel. The start and the end of a removal are told to assistive technology through the window's announcer.
Item {
    id: root

    required property BrowseModel browse

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    RemoveAllRowState {
        id: removal
        browse: root.browse
        announcer: root.ZaveloEnvironment.announcer
    }

    ZaveloRowButton {
        id: button
        objectName: "removeAllButton"
        width: root.width
        enabled: removal.enabled
        Accessible.name: removal.title
        Accessible.description: removal.subtitle
        onActivated: removal.ask()

        label: ColumnLayout {
            spacing: root.theme.lineGap

            ZaveloLabel {
                objectName: "removeAllTitle"
                Layout.fillWidth: true
                text: removal.title
                color: removal.titleRole
                Accessible.ignored: true
            }

            ZaveloLabel {
                objectName: "removeAllSubtitle"
                Layout.fillWidth: true
                visible: removal.subtitle !== ""
                text: removal.subtitle
                font: FontRole.Caption
                color: ColorRole.ContentSecondary
                Accessible.ignored: true
            }
        }
    }

    // Beside the row rather than in it: the row is disabled while it turns, and the indicator should not look so.
    ZaveloActivity {
        objectName: "removeAllActivity"
        anchors.right: parent.right
        anchors.rightMargin: root.theme.itemInsets.trailing
        anchors.verticalCenter: parent.verticalCenter
        width: root.theme.minTouchTarget * 0.6
        height: width
        visible: removal.busy
        running: removal.busy
    }

    SettingsAlert {
        id: alert
        objectName: "removeAllAlert"
        heading: removal.alertTitle
        message: removal.alertMessage
        visible: removal.confirming
        initialFocus: cancelButton
        onClosed: removal.alertClosed()

        ZaveloButton {
            id: cancelButton
            objectName: "removeAllCancel"
            title: removal.cancelTitle
            emphasis: Emphasis.Secondary
            onActivated: alert.close()
        }

        ZaveloButton {
            objectName: "removeAllConfirm"
            title: removal.confirmTitle
            destructive: true
            onActivated: {
                removal.confirm()
                alert.close()
            }
        }
    }
}
