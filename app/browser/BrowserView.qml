pragma ComponentBehavior: Bound
import QtQuick
import QtWebEngine
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Browser

// A web page under a bar that says whose page it is and whether the connection to it is private, with the
// page's history, a reload, the desktop's own browser and a close. Escape and Ctrl+W close it as well; the
// window that holds the view does the closing.
FocusScope {
    id: root

    required property url url

    /// The page's own title; empty until it has one.
    readonly property string title: page.title
    readonly property string host: BrowserAddress.host(page.url)
    readonly property int padlock: BrowserAddress.padlock(page.url, root.pageLoaded)
    // Whether the page the view shows finished loading without an error.
    property bool pageLoaded: false

    signal closeRequested

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    // Over the page as well: keys the page would otherwise take for itself.
    Shortcut {
        sequences: ["Escape", "Ctrl+W"]
        onActivated: root.closeRequested()
    }

    Rectangle {
        id: bar
        objectName: "browserBar"
        width: parent.width
        height: Math.max(buttons.implicitHeight, address.implicitHeight) + 2 * root.theme.lineGap
        color: root.theme.roleColor(ColorRole.Surface)

        Row {
            id: buttons
            x: root.theme.cardGap
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.theme.lineGap

            ToolbarButton {
                objectName: "browserBack"
                label: BrowserTexts.back
                tooltip: BrowserTexts.back
                symbolName: "chevron.backward"
                enabled: page.canGoBack
                onClicked: page.goBack()
            }

            ToolbarButton {
                objectName: "browserForward"
                label: BrowserTexts.forward
                tooltip: BrowserTexts.forward
                symbolName: "chevron.right"
                enabled: page.canGoForward
                onClicked: page.goForward()
            }

            ToolbarButton {
                objectName: "browserReload"
                label: BrowserTexts.reload
                tooltip: BrowserTexts.reload
                symbolName: "arrow.clockwise"
                onClicked: page.reload()
            }
        }

        BrowserAddressLabel {
            id: address
            objectName: "browserAddress"
            x: buttons.x + buttons.width + root.theme.cardGap
            width: trailing.x - root.theme.cardGap - x
            anchors.verticalCenter: parent.verticalCenter
            host: root.host
            padlock: root.padlock
        }

        Row {
            id: trailing
            x: parent.width - root.theme.cardGap - trailing.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.theme.lineGap

            ToolbarButton {
                objectName: "browserOpenOutside"
                label: BrowserTexts.openInBrowser
                tooltip: BrowserTexts.openInBrowser
                symbolName: "arrow.up.right"
                enabled: root.host.length > 0
                onClicked: DesktopBrowser.open(page.url)
            }

            ToolbarButton {
                objectName: "browserClose"
                label: BrowserTexts.close
                tooltip: BrowserTexts.close
                symbolName: "xmark"
                onClicked: root.closeRequested()
            }
        }
    }

    WebEngineView {
        id: page
        objectName: "browserPage"
        y: bar.height
        width: parent.width
        height: parent.height - bar.height
        focus: true
        url: root.url
        // Only web pages belong here or in the desktop's browser; a link of any other kind (mail, file shares, a
        // scheme some desktop program claims) would otherwise start that program on one click.
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
        // The engine refuses a certificate that does not check out, and that load then fails.
        onLoadingChanged: loading => root.pageLoaded = loading.status === WebEngineView.LoadSucceededStatus
    }
}
