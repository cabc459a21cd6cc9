pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtWebEngine

// A web page in a window of its own over the application's, titled after the page. Closing it ends it.
Window {
    id: root

    required property url url

    objectName: "browserWindow"
    width: 1024
    height: 760
    title: page.title
    color: "black"

    WebEngineView {
        id: page
        objectName: "browserPage"
        anchors.fill: parent
        url: root.url
    }
}
