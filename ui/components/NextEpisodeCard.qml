pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The floating card with which the player offers the next episode: its picture, a caption line (the player's
// countdown), the show's title, a metadata line, a primary action and an optional secondary one. The desktop
// draws the mobile glass as a translucent panel in the theme's dark colours, and its glass buttons as
// ZaveloButtons. A click on the card outside its buttons reports `interact`; keyboard focus moving onto a button
// reports `focusMove` (Qt does not tell where a screen reader's cursor is). At accessibility text sizes the
// picture is left out, the texts scroll, and the buttons stack at full width when they do not fit side by side.
FocusScope {
    id: root

    property string caption
    /// The show's title, or undefined: its line is left out.
    property var showTitle
    property string metadata
    property Item picture: null
    property bool hasPicture: false
    property size pictureSize: Qt.size(0, 0)
    property string primaryTitle
    /// What the primary button does, for a screen reader (desktop look), or undefined.
    property var primaryHint
    /// The widest title the primary button will show, or undefined; the button keeps its width.
    property var widestPrimaryTitle
    /// The secondary button's title, or undefined for no secondary button.
    property var secondaryTitle
    /// The height the player gives the card; at accessibility text sizes the texts scroll within it.
    property real availableHeight: Infinity

    signal action
    signal secondaryAction
    signal interact
    signal focusMove

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool accessible: root.ZaveloEnvironment.accessibilityTextSize
    readonly property real innerWidth: root.width - root.theme.panelInsets.leading - root.theme.panelInsets.trailing
    readonly property real textWidth: Math.min(texts.naturalWidth, root.theme.cardTextWidth)
    // The actions go under the texts unless the texts and the actions both fit beside the picture. Putting them
    // beside the texts when not even the narrower arrangement fits would only push them further out of the card.
    readonly property bool actionsUnderTexts: root.theme.thumbnailWidth + root.theme.actionGap
                                              + Math.max(root.textWidth, actions.implicitWidth) <= root.innerWidth
                                              || root.theme.thumbnailWidth + 2 * root.theme.actionGap + root.textWidth
                                                 + actions.implicitWidth > root.innerWidth
    // The height of what stands beside the picture: the texts, with the actions under them or beside them.
    readonly property real besideHeight: root.actionsUnderTexts
                                         ? textColumn.implicitHeight + root.theme.actionGap + actions.height
                                         : Math.max(textColumn.implicitHeight, actions.height)
    readonly property bool buttonsStacked: root.accessible && actions.implicitWidth > root.innerWidth

    implicitWidth: root.accessible ? 0 : NextEpisodeRules.cardWidth(root.theme, actions.implicitWidth)
    implicitHeight: content.implicitHeight + root.theme.panelInsets.top + root.theme.panelInsets.bottom

    Accessible.role: Accessible.Grouping
    Accessible.name: NextEpisodeRules.label(root.showTitle, root.metadata)

    Rectangle {
        objectName: "nextEpisodePanel"
        anchors.fill: parent
        radius: root.theme.panelRadius
        color: Qt.rgba(root.theme.canvas.r, root.theme.canvas.g, root.theme.canvas.b, 1 - root.theme.cardGlassTintOpacity / 2)
        border.color: root.theme.outline
        border.width: root.theme.outlineWidth
    }

    MouseArea {
        objectName: "nextEpisodeTap"
        anchors.fill: parent
        enabled: root.theme.platform === ZaveloPlatform.Desktop
        onClicked: root.interact()
    }

    Item {
        id: content
        x: root.theme.panelInsets.leading
        y: root.theme.panelInsets.top
        width: root.innerWidth
        implicitHeight: root.accessible ? scroller.height + root.theme.actionGap + actions.height
                                        : Math.max(picture.height, root.besideHeight)

        ArtworkView {
            id: picture
            objectName: "nextEpisodePicture"
            visible: !root.accessible
            anchors.verticalCenter: parent.verticalCenter
            width: root.theme.thumbnailWidth
            shape: ArtworkShape.Thumbnail
            tileWidth: root.theme.thumbnailWidth
            picture: root.picture
            hasPicture: root.hasPicture
            pictureSize: root.pictureSize

            Rectangle {
                anchors.fill: parent
                radius: root.theme.artworkRadius
                color: "transparent"
                border.color: root.theme.outline
                border.width: root.theme.outlineWidth
            }
        }

        Flickable {
            id: scroller
            visible: root.accessible
            width: parent.width
            height: Math.min(texts.implicitHeight, Math.max(0, root.availableHeight - root.theme.panelInsets.top
                                                              - root.theme.panelInsets.bottom - root.theme.actionGap - actions.height))
            contentHeight: texts.implicitHeight
            interactive: contentHeight > height
            clip: true
        }

        Column {
            id: textColumn
            x: root.accessible ? 0 : picture.width + root.theme.actionGap
            y: root.accessible ? 0 : (content.height - root.besideHeight) / 2
            width: root.accessible ? parent.width : root.textWidth
            spacing: root.theme.lineGap
            parent: root.accessible ? scroller.contentItem : content

            NextEpisodeTexts {
                id: texts
                width: parent.width
                caption: root.caption
                showTitle: root.showTitle
                metadata: root.metadata
            }
        }

        NextEpisodeActions {
            id: actions
            x: root.accessible ? 0 : root.actionsUnderTexts ? textColumn.x : textColumn.x + textColumn.width + root.theme.actionGap
            y: root.accessible ? scroller.height + root.theme.actionGap
                               : root.actionsUnderTexts ? textColumn.y + textColumn.height + root.theme.actionGap
                                                        : (parent.height - height) / 2
            width: root.buttonsStacked ? parent.width : implicitWidth
            stacked: root.buttonsStacked
            primaryTitle: root.primaryTitle
            primaryHint: NextEpisodeRules.primaryHint(root.theme, root.primaryHint)
            widestPrimaryTitle: root.widestPrimaryTitle
            secondaryTitle: root.secondaryTitle
            onAction: root.action()
            onSecondaryAction: root.secondaryAction()
            onFocusMove: root.focusMove()
        }
    }
}
