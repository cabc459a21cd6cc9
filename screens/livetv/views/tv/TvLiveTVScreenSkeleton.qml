pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The television Live TV page until the channels are first read: bars where the header's logo and texts will be,
// and a section's title over two rows of card skeletons.
Item {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real wide: root.theme.landscapeWidth

    function lineHeight(role: int): real {
        return 1.2 * root.theme.font(role, root.ZaveloEnvironment.textSize).pixelSize
    }

    clip: true
    Accessible.ignored: true

    Column {
        width: root.width

        Item {
            width: parent.width
            height: root.theme.channelHeaderHeight

            Column {
                objectName: "skeletonHeader"
                spacing: root.theme.lineGap
                bottomPadding: root.theme.section

                Repeater {
                    // Width as a share of a landscape card, and the height of the line it stands for.
                    model: [[0.5, root.theme.channelLogoHeight], [1, root.lineHeight(FontRole.Display)],
                        [1.2, root.lineHeight(FontRole.Metadata)], [2.4, root.lineHeight(FontRole.Body)],
                        [1.6, root.lineHeight(FontRole.Body)], [0.9, root.lineHeight(FontRole.Metadata)]]

                    Rectangle {
                        required property var modelData
                        width: root.wide * modelData[0]
                        height: modelData[1]
                        radius: height / 2
                        color: root.theme.roleColor(ColorRole.Placeholder)
                    }
                }
            }
        }

        Column {
            objectName: "skeletonSection"
            width: parent.width
            spacing: root.theme.heading
            topPadding: root.theme.heading

            Rectangle {
                width: root.wide / 2.5
                height: root.lineHeight(FontRole.Title)
                radius: height / 2
                color: root.theme.roleColor(ColorRole.Placeholder)
            }

            Column {
                width: parent.width
                spacing: root.theme.itemGap

                Repeater {
                    model: 2

                    Row {
                        id: line
                        spacing: root.theme.itemGap

                        Repeater {
                            model: Math.max(1, root.theme.gridColumns)

                            ChannelCardSkeleton {
                                width: (root.width - (root.theme.gridColumns - 1) * line.spacing)
                                       / Math.max(1, root.theme.gridColumns)
                            }
                        }
                    }
                }
            }
        }
    }
}
