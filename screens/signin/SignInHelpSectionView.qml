pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.SignIn

// One help topic: its title as a header, its paragraphs and bullet lists, and its outside links.
ColumnLayout {
    id: root

    required property var section
    required property SignInScreenController controller

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.actionGap

    ZaveloLabel {
        objectName: "helpSectionTitle"
        Layout.fillWidth: true
        text: root.section.title
        font: FontRole.Title
        Accessible.role: Accessible.Heading
    }

    Repeater {
        model: root.section.blocks

        ColumnLayout {
            id: block

            required property var modelData

            Layout.fillWidth: true
            spacing: root.theme.lineGap

            ZaveloLabel {
                Layout.fillWidth: true
                visible: block.modelData.paragraph !== undefined
                text: block.modelData.paragraph ?? ""
                color: ColorRole.ContentSecondary
            }

            Repeater {
                model: block.modelData.bullets ?? []

                RowLayout {
                    id: bullet

                    required property string modelData

                    Layout.fillWidth: true
                    spacing: root.theme.lineGap

                    ZaveloLabel {
                        Layout.alignment: Qt.AlignTop
                        text: "•"
                        color: ColorRole.ContentSecondary
                        Accessible.ignored: true
                    }

                    ZaveloLabel {
                        Layout.fillWidth: true
                        text: bullet.modelData
                        color: ColorRole.ContentSecondary
                    }
                }
            }
        }
    }

    Repeater {
        model: root.section.links

        SignInHelpLinkButton {
            id: link

            required property var modelData

            objectName: "helpLink"
            title: link.modelData.title
            onActivated: root.controller.openLink(link.modelData.url)
        }
    }
}
