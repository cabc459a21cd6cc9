pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A titled row of cards that scrolls sideways: the home shelves, the live band, the cast row and the seasons
// row. The cards come from `model` and `delegate`; each card's identity (for reveals) is the model role
// `cardIdRole`. On a window divided by a vertical hinge, a shelf without insets or hanging cards pages its cards
// so that none lies across the hinge; the caller does not see the difference.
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
    // The cards go in pages around a vertical hinge.
    readonly property bool regionForm: ShelfRules.regionForm(root.ZaveloEnvironment.layout, root.leadingInset,
                                                             root.trailingInset, root.cardsHang)
    readonly property real headingGap: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)

    implicitHeight: root.childrenRect.height

    // A change of form builds the row again: its scroll position starts over. (Repeaters, not Loaders: Qt 6.4's
    // Loader refuses to make a component of a bound file.)
    Repeater {
        model: root.regionForm ? 0 : 1

        delegate: Column {
            width: root.width
            spacing: root.headingGap

            ShelfTitle {
                width: parent.width
                leftPadding: root.leadingInset
                text: PrimitiveStyle.labelText(root.title, 0)
            }

            ShelfRow {
                width: parent.width
                leadingInset: root.leadingInset
                trailingInset: root.trailingInset
                cardsHang: root.cardsHang
                reveal: root.reveal
                cardIdRole: root.cardIdRole
                model: root.model
                delegate: root.delegate
            }
        }
    }

    Repeater {
        model: root.regionForm ? 1 : 0

        delegate: RegionShelf {
            objectName: "regionShelf"
            width: root.width
            spacing: root.headingGap
            title: PrimitiveStyle.labelText(root.title, 0)
            reveal: root.reveal
            cardIdRole: root.cardIdRole
            model: root.model
            delegate: root.delegate
        }
    }
}
