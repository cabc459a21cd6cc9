pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// One episode, or any title listed the same way: a 16:9 thumbnail with an optional badge and progress bar, the
// title, a metadata line with the downloaded mark, and an optional summary. With `selectable` the whole row is
// one control that runs `select`; with `playable` a play button covers the thumbnail on the desktop platform. At
// accessibility text sizes on the desktop platform the thumbnail moves above the text; the row's items stay the
// same, so keyboard focus and state survive the switch. A screen reader offers the row's `accessibilityActions` by
// name, and "Play" where the play button shows; it reaches the play button on its own too.
Activated {
    id: root

    property string title
    property string metadata
    /// The overview under the metadata, or undefined; empty counts as none.
    property var summary
    property Item picture: null
    property bool hasPicture: false
    property size pictureSize: Qt.size(0, 0)
    /// The watched fraction, or undefined for no bar.
    property var progress
    /// A badgeContent, or undefined for none.
    property var badge
    property bool inset: false
    property bool downloaded: false
    property bool playable: false
    property bool selectable: false
    property bool resuming: false
    /// A ZaveloSymbol for the empty tile, or undefined.
    property var placeholderSymbol
    /// The title's line limit, or undefined for the layout's default.
    property var titleLines
    /// Names of extra accessibility actions, in order; running one reports `accessibilityAction` with its name.
    property var accessibilityActions: []

    signal play
    signal select
    signal accessibilityAction(string name)

    readonly property bool hasSummary: root.summary !== undefined && root.summary !== ""
    readonly property episodeRowLayout row: EpisodeRowRules.layout(root.theme, root.ZaveloEnvironment.layout,
                                                                   root.ZaveloEnvironment.accessibilityTextSize,
                                                                   root.titleLines, root.hasSummary, root.playable)
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property zaveloInsets rowPadding: EpisodeRowRules.padding(root.theme, root.inset)
    readonly property real textHeight: Math.max(root.row.textMinimumHeight, texts.implicitHeight)
    readonly property real bodyHeight: root.row.stacked ? root.row.thumbnailHeight + root.row.spacing + root.textHeight
                                                        : Math.max(root.row.thumbnailHeight, root.textHeight)

    implicitWidth: root.row.thumbnailWidth + root.row.spacing + texts.implicitWidth + root.rowPadding.leading + root.rowPadding.trailing
    implicitHeight: root.bodyHeight + root.rowPadding.top + root.rowPadding.bottom
    cornerRadius: root.theme.artworkRadius
    focusPolicy: root.selectable ? Qt.StrongFocus : Qt.NoFocus

    Accessible.role: root.selectable ? Accessible.Button : Accessible.Grouping
    Accessible.name: root.metadata === "" ? root.title : root.title + ", " + root.metadata
    Accessible.description: root.hasSummary ? root.summary : ""

    onActivated: {
        if (root.selectable)
            root.select()
    }

    EpisodeRowActions {
        names: root.accessibilityActions
        pressable: root.selectable
        playable: root.row.showsPlayButton
        onPress: root.select()
        onPlay: root.play()
        onTriggered: name => root.accessibilityAction(name)
    }

    contentItem: InteractionReader {
        id: reader
        target: root

        Rectangle {
            objectName: "rowBackground"
            anchors.fill: parent
            radius: root.theme.artworkRadius
            color: root.theme.interactionFill(reader.state)

            ChromeShadow {
                z: -1
                anchors.fill: parent
                shadow: root.chrome.shadow
                radius: parent.radius
            }
        }

        // One container whose kind changes with the text size, so the thumbnail and the text stay the same items.
        Grid {
            objectName: "rowArrangement"
            x: root.rowPadding.leading
            y: root.rowPadding.top
            width: parent.width - root.rowPadding.leading - root.rowPadding.trailing
            columns: root.row.stacked ? 1 : 2
            columnSpacing: root.row.spacing
            rowSpacing: root.row.spacing

            Item {
                objectName: "rowThumbnail"
                width: root.row.thumbnailWidth
                height: root.row.thumbnailHeight

                ChromeShadow {
                    anchors.fill: parent
                    shadow: root.chrome.shadow
                    radius: root.theme.artworkRadius
                }

                ArtworkView {
                    id: artwork
                    anchors.fill: parent
                    transformOrigin: Item.Left
                    scale: root.chrome.scale
                    shape: ArtworkShape.Thumbnail
                    tileWidth: root.row.thumbnailWidth
                    picture: root.picture
                    hasPicture: root.hasPicture
                    pictureSize: root.pictureSize
                    placeholderSymbol: root.row.showsPlaceholderSymbol ? root.placeholderSymbol : undefined

                    CardFocusBehavior on scale { theme: root.theme }

                    // Most rows show neither a badge nor a bar: each is made only while its row shows it. A
                    // repeater of at most one, as Qt 6.4's Loader refuses bound components. The marks anchor to
                    // the picture by name: a repeater's item can be without its parent for a moment.
                    Repeater {
                        model: root.badge === undefined ? 0 : 1

                        CountBadge {
                            objectName: "rowBadge"
                            anchors.top: artwork.top
                            anchors.right: artwork.right
                            anchors.margins: root.theme.lineGap
                            content: root.badge === undefined ? BadgeRules.watched() : root.badge
                            // Text over a thumbnail stops growing at the theme's largest overlay size.
                            ZaveloEnvironment.textSize: Math.min(root.ZaveloEnvironment.textSize,
                                                                 root.theme.thumbnailOverlayMaxTextSize)
                        }
                    }

                    Repeater {
                        model: root.progress === undefined ? 0 : 1

                        ProgressBar {
                            objectName: "rowProgress"
                            anchors.left: artwork.left
                            anchors.right: artwork.right
                            anchors.bottom: artwork.bottom
                            inset: true
                            fraction: root.progress === undefined ? 0 : root.progress
                        }
                    }
                }
            }

            Item {
                width: root.row.stacked ? parent.width : parent.width - root.row.thumbnailWidth - root.row.spacing
                height: root.textHeight

                EpisodeRowTexts {
                    id: texts
                    width: parent.width
                    y: root.row.centred ? (parent.height - implicitHeight) / 2 : 0
                    title: root.title
                    metadata: root.metadata
                    summary: root.hasSummary ? root.summary : ""
                    downloaded: root.downloaded
                    titleLines: root.row.titleLines
                    metadataLines: root.row.metadataLines
                    chrome: root.chrome
                }
            }
        }

        EpisodePlayButton {
            objectName: "rowPlay"
            x: root.rowPadding.leading + (root.row.thumbnailWidth - width) / 2
            y: root.rowPadding.top + (root.row.thumbnailHeight - height) / 2
            visible: root.row.showsPlayButton
            enabled: root.row.showsPlayButton
            title: root.title
            resuming: root.resuming
            onActivated: root.play()
        }
    }
}
