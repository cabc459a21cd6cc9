pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A live TV channel over its backdrop: the channel's logo or name, the programme on now with its metadata and
// overview, and what comes next. `fit` says how much room there is: the overview takes two lines only when
// everything fits, and the channel is named by its text instead of its logo when even that does not. A name
// without a logo stands in the logo's box, so the rows below keep their place when a logo comes later. It loads
// nothing: the caller lends the logo.
//
//     ChannelHeader {
//         content: ChannelHeaderRules.content(channel.name, programme.title, programme.metadata,
//                                             programme.overview, "Up Next", next.line)
//         logo: ArtworkImage { id: logo; ... }
//         hasLogo: logo.hasPicture
//         logoSize: logo.pictureSize
//         fit: ChannelHeaderFit.ShortOverview
//     }
Column {
    id: root

    property channelHeaderContent content
    property Item logo: null
    property bool hasLogo: false
    /// The logo picture's own size, for its proportions.
    property size logoSize: Qt.size(0, 0)
    property int fit: ChannelHeaderFit.Full

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property channelHeaderRows rows: ChannelHeaderRules.rows(root.content, root.logo !== null && root.hasLogo,
                                                                      root.fit)
    readonly property font nameFont: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)

    spacing: root.theme.lineGap

    Item {
        objectName: "channelIdentity"
        visible: root.rows.identity !== ChannelIdentity.None
        width: root.width
        height: root.rows.identity === ChannelIdentity.Name ? name.implicitHeight : root.theme.channelLogoHeight

        Item {
            objectName: "channelLogo"
            visible: root.rows.identity === ChannelIdentity.Logo
            anchors.bottom: parent.bottom
            height: root.theme.channelLogoHeight
            width: root.logoSize.height > 0
                   ? Math.min(root.width, height * root.logoSize.width / root.logoSize.height) : height
            Accessible.ignored: true

            LentItem {
                anchors.fill: parent
                item: root.logo
            }
        }

        Text {
            id: name
            objectName: "channelName"
            visible: root.rows.identity === ChannelIdentity.Name || root.rows.identity === ChannelIdentity.NameInLogoBox
            anchors.bottom: parent.bottom
            width: parent.width
            text: root.content.channelLine ?? ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: root.nameFont
            color: root.theme.contentOnMediaSecondary
        }
    }

    Text {
        objectName: "channelNameUnderLogo"
        visible: root.rows.nameUnderLogo
        width: root.width
        text: root.content.channelLine ?? ""
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font: root.nameFont
        color: root.theme.contentOnMediaSecondary
    }

    // One line that shrinks to 0.6 of its size before it is cut.
    Text {
        id: title
        objectName: "channelTitle"
        visible: root.rows.title
        width: root.width
        text: root.content.title ?? ""
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(0.6 * title.font.pixelSize)
        font: root.theme.font(FontRole.Display, root.ZaveloEnvironment.textSize)
        color: root.theme.contentOnMedia
    }

    MetadataLine {
        objectName: "channelMetadata"
        visible: root.rows.metadata
        width: root.width
        overMedia: true
        text: root.content.metadata ?? ""
    }

    Text {
        objectName: "channelOverview"
        visible: root.rows.overviewLines > 0
        width: Math.min(root.width, root.theme.readableWidth)
        text: root.content.overview ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: Math.max(root.rows.overviewLines, 1)
        elide: Text.ElideRight
        font: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)
        color: root.theme.contentOnMedia
    }

    Row {
        id: upNext
        objectName: "channelUpNext"
        visible: root.rows.upNext
        width: root.width
        spacing: root.theme.lineGap

        readonly property font lineFont: root.theme.font(FontRole.Metadata, root.ZaveloEnvironment.textSize)

        Text {
            objectName: "channelUpNextLabel"
            visible: root.content.upNextLabel !== undefined
            text: root.content.upNextLabel ?? ""
            textFormat: Text.PlainText
            font.family: upNext.lineFont.family
            font.pixelSize: upNext.lineFont.pixelSize
            font.weight: Font.DemiBold
            color: root.theme.contentOnMediaSecondary
        }

        Text {
            text: root.content.upNext ?? ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: upNext.lineFont
            color: root.theme.contentOnMediaSecondary
        }
    }
}
