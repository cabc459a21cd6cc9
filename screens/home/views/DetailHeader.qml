pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home

// The title over the item's backdrop: the picture, as tall as the window's layout allows, reaches past the page
// margins by the bleeds and fades into the page at its bottom; the title (the children) sits at the bottom of the
// picture area, kept to a readable width. The placeholder colour shows until the picture arrives. A title without
// a backdrop stands on the page itself, below the bar.
Item {
    id: root

    required property ArtworkStore store
    required property var item
    required property real barHeight
    property real leadingBleed: 0
    property real trailingBleed: 0
    property bool reservesOverview: true
    property bool showsPicture: true
    default property alias titleData: holder.data

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real pictureHeight: DetailHeaderRules.pictureHeight(root.theme, root.ZaveloEnvironment.layout,
                                                                          root.reservesOverview, root.width,
                                                                          root.barHeight)

    implicitHeight: root.showsPicture ? Math.max(root.barHeight + root.pictureHeight, root.barHeight + holder.height)
                                      : root.barHeight + root.theme.actionGap + holder.height

    Item {
        objectName: "detailPicture"
        x: -DetailHeaderRules.bleed(root.theme, root.leadingBleed)
        width: root.width - x + DetailHeaderRules.bleed(root.theme, root.trailingBleed)
        height: root.height
        clip: true
        visible: root.showsPicture

        Rectangle {
            anchors.fill: parent
            color: root.theme.placeholder
        }

        BackdropLayer {
            anchors.fill: parent
            store: root.store
            item: root.item
        }

        MediaScrim {
            anchors.fill: parent
        }

        Rectangle {
            objectName: "detailFade"
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: root.theme.detailFadeStart; color: "transparent" }
                GradientStop { position: 1.0; color: root.theme.canvas }
            }
        }
    }

    Item {
        id: holder
        x: root.theme.screenHorizontal
        y: root.height - holder.height
        width: DetailHeaderRules.readableWidth(root.theme, root.ZaveloEnvironment.layout,
                                               root.width - 2 * root.theme.screenHorizontal)
        height: holder.childrenRect.height
    }
}
