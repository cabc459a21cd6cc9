pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// An about document ("privacy" or "support") under the program's icon: its headings and paragraphs and, when the
// document has a web page, "View on the Web" last, which asks for that page with `linkRequested`.
Rectangle {
    id: root

    required property string document
    property url webAddress: content.webAddress

    signal linkRequested(url address)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas
    ScreenTitle.title: content.title
    ScreenTitle.style: ZaveloTitleStyle.InlineTitle

    AboutPageContent {
        id: content
        document: root.document
    }

    Flickable {
        id: scroll
        objectName: "aboutScroll"
        // On television the content keeps the account panel's width, in the middle of the screen.
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: SettingsPageWidth.contentWidth(root.theme, root.width)
        contentWidth: width
        contentHeight: blocks.implicitHeight + 2 * root.theme.screenVertical
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ScrollEdge {
            flickable: scroll
        }

        FocusFollower {
            container: blocks
            onFocusedWithin: (child, frame) => scroll.contentY = ScrollRules.leastScroll(
                                 scroll.contentY, scroll.height, frame.y + blocks.y, frame.height, 0,
                                 Math.max(0, scroll.contentHeight - scroll.height))
        }

        ColumnLayout {
            id: blocks
            objectName: "aboutBlocks"
            x: root.theme.screenHorizontal
            y: root.theme.screenVertical
            width: scroll.width - 2 * root.theme.screenHorizontal
            spacing: root.theme.actionGap

            // The program's icon, the picture of its window and launcher, heads the document. The document's
            // first words name the program, so a screen reader passes over the picture.
            ZaveAppIconPainter {
                objectName: "aboutIcon"
                Layout.preferredWidth: root.theme.panelMarkSize
                Layout.preferredHeight: root.theme.panelMarkSize
                Accessible.ignored: true
            }

            // A document has a dozen blocks at most.
            Repeater {
                model: content.blocks

                delegate: AboutBlockView {
                    required property var modelData

                    Layout.fillWidth: true
                    heading: modelData.heading
                    text: modelData.text
                }
            }

            Activated {
                objectName: "webLink"
                // Room around the words for the focus ring, with the words still in line with the text above.
                Layout.topMargin: root.theme.section - root.theme.lineGap
                Layout.leftMargin: -root.theme.lineGap
                padding: root.theme.lineGap
                visible: root.webAddress.toString() !== ""
                cornerRadius: root.theme.lineGap
                Accessible.role: Accessible.Link
                Accessible.name: content.linkTitle
                onActivated: root.linkRequested(root.webAddress)

                contentItem: ZaveloLabel {
                    text: content.linkTitle
                    font: FontRole.Headline
                    color: ColorRole.Accent
                    Accessible.ignored: true
                }
            }
        }
    }
}
