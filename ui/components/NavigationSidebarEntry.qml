pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// One entry of the navigation sidebar: its glyph (the account's picture for the account entry) and, expanded,
// its title, on a capsule that shows focus and selection. Collapsed, the capsule is a circle behind the glyph.
// An entry that may not take focus cannot be activated either, and looks the same.
Activated {
    id: root

    required property libraryDestination entry
    required property bool expanded
    required property bool focusable
    property string accountName
    property Item accountPicture: null
    property bool hasAccountPicture: false

    readonly property bool isAccount: root.entry.id === NavigationSidebarRules.accountId
    readonly property sidebarChrome chrome: root.theme.sidebarChrome(reader.state)
    /// From the rail's circle (0) to the expanded row's capsule (1).
    property real spread: root.expanded ? 1 : 0

    SlideBehavior on spread { theme: root.theme }

    focusPolicy: root.focusable ? Qt.StrongFocus : Qt.NoFocus
    ringsFocus: false
    topPadding: root.theme.itemInsets.top
    bottomPadding: root.theme.itemInsets.bottom
    leftPadding: root.expanded ? root.theme.itemInsets.leading : 0
    rightPadding: root.expanded ? root.theme.itemInsets.trailing : 0
    scale: root.chrome.scale
    Accessible.name: root.entry.title
    ZaveloEnvironment.interaction: NavigationSidebarRules.selectedState(root.entry.selected)

    Behavior on scale { ChromeAnimation { theme: root.theme } }

    background: Item {
        Rectangle {
            objectName: "sidebarCapsule"
            anchors.centerIn: parent
            width: root.theme.railSelectionDiameter + (root.width - root.theme.railSelectionDiameter) * root.spread
            height: root.theme.railSelectionDiameter + (root.height - root.theme.railSelectionDiameter) * root.spread
            radius: Math.min(width, height) / 2
            color: root.chrome.fill

            Behavior on color { ChromeAnimation { theme: root.theme } }
        }
    }

    contentItem: InteractionReader {
        id: reader
        target: root
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            x: root.expanded ? 0 : (reader.width - row.width) / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.theme.cardGap

            Item {
                width: root.theme.sidebarGlyphColumn
                height: root.theme.sidebarGlyphColumn
                anchors.verticalCenter: parent.verticalCenter

                AccountAvatar {
                    visible: root.isAccount
                    anchors.centerIn: parent
                    picture: root.accountPicture
                    hasPicture: root.hasAccountPicture
                    name: root.accountName
                    size: root.theme.sidebarGlyphColumn
                    initialFont: FontRole.Headline
                }

                ZaveloSymbolView {
                    visible: !root.isAccount
                    anchors.centerIn: parent
                    symbol: root.entry.symbol
                }
            }

            Text {
                objectName: "sidebarTitle"
                anchors.verticalCenter: parent.verticalCenter
                visible: opacity > 0
                opacity: root.expanded ? 1 : 0
                text: root.entry.title
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize)
                color: root.chrome.foreground
                Accessible.ignored: true

                // The title comes and goes as the brand lockup's wordmark does.
                Behavior on opacity {
                    id: fading
                    NumberAnimation {
                        id: fade
                        readonly property lockupFade motion: LockupRules.wordmarkFade(root.theme, Motion.reduceMotion,
                                                                                      fading.targetValue > 0)
                        duration: fade.motion.milliseconds
                        easing: fade.motion.easing
                    }
                }
            }
        }
    }
}
