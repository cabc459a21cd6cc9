pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A shelf's ordinary row: its cards side by side, scrolling sideways; a changed `reveal` scrolls its card into
// view.
Item {
    id: root

    property real leadingInset: 0
    property real trailingInset: 0
    property real cardsHang: 0
    property var reveal
    property string cardIdRole
    property var model
    property Component delegate

    implicitHeight: row.height

    ListView {
        id: row
        objectName: "shelfRow"
        x: -root.cardsHang
        width: root.width + root.cardsHang
        height: row.contentItem.childrenRect.height
        orientation: ListView.Horizontal
        spacing: root.ZaveloEnvironment.theme.itemGap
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

    SpringAnimation {
        id: revealScroll
        readonly property qtSpring motion: ShelfRules.revealSpring(root.ZaveloEnvironment.theme)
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
