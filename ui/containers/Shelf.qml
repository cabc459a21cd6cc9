pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A titled row of cards that scrolls sideways: the home shelves, the live band, the cast row and the seasons
// row. The cards come from `model` and `delegate`; each card's identity (for reveals) is the model role
// `cardIdRole`.
//
//     Shelf {
//         title: "Continue Watching"
//         model: shelfModel
//         delegate: PosterCard {}
//         reveal: ({ id: model.swipedSeasonID, count: model.seasonSwipeCount })   // optional
//     }
Item {
    id: root

    property string title
    // Space before the first card inside the row, and the title's indent.
    property real leadingInset: 0
    // Space after the last card inside the row.
    property real trailingInset: 0
    // How far the row reaches past the title's leading edge.
    property real cardsHang: 0
    // `{ id, count }` or undefined: a changed request scrolls its card into view.
    property var reveal
    property string cardIdRole: "cardId"
    property var model
    property Component delegate

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)

        Text {
            objectName: "shelfTitle"
            width: parent.width
            leftPadding: root.leadingInset
            text: PrimitiveStyle.labelText(root.title, 0)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize)
            color: root.theme.contentPrimary
            Accessible.role: Accessible.Heading
        }

        ListView {
            id: row
            objectName: "shelfRow"
            x: -root.cardsHang
            width: parent.width + root.cardsHang
            height: row.contentItem.childrenRect.height
            orientation: ListView.Horizontal
            spacing: root.theme.itemGap
            leftMargin: root.leadingInset
            rightMargin: root.trailingInset
            // With an inset the row comes to rest with a card at the inset; without one it stops anywhere.
            snapMode: root.leadingInset > 0 ? ListView.SnapToItem : ListView.NoSnap
            preferredHighlightBegin: root.leadingInset
            boundsBehavior: Flickable.StopAtBounds
            model: root.model
            delegate: root.delegate
            onMovementStarted: revealScroll.stop()

            function revealCard(index: int) {
                const from = row.contentX;
                row.positionViewAtIndex(index, ListView.Contain);
                if (Motion.reduceMotion)
                    return;
                revealScroll.to = row.contentX;
                row.contentX = from;
                revealScroll.restart();
            }
        }
    }

    SpringAnimation {
        id: revealScroll
        readonly property qtSpring motion: ShelfRules.revealSpring(root.theme)
        target: row
        property: "contentX"
        spring: revealScroll.motion.spring
        damping: revealScroll.motion.damping
        epsilon: 0.25
    }

    FocusFollower {
        container: row.contentItem
        onFocusedWithin: card => row.positionViewAtIndex(row.indexAt(card.x + 1, card.y + 1), ListView.Contain)
    }

    ShelfRevealTracker {
        reveal: root.reveal
        model: root.model
        idRole: root.cardIdRole
        onRevealRequested: index => row.revealCard(index)
    }
}
