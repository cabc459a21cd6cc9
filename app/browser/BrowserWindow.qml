pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Zavelo.Ui
import Zavelo.Browser

// A web page in a window of its own over the application's, titled after the page, or after its host until the
// page has a title. Closing it ends it; the opener gives it the place and size of the window it covers.
Window {
    id: root

    required property url url

    readonly property zaveloTheme theme: view.ZaveloEnvironment.theme

    objectName: "browserWindow"
    title: BrowserWindowTitle.title(view.title, view.host)
    color: root.theme.roleColor(ColorRole.Canvas)

    BrowserView {
        id: view
        objectName: "browserView"
        anchors.fill: parent
        focus: true
        url: root.url
        onCloseRequested: root.close()
    }
}
