pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The cards of one region of a shelf's page: `begin` up to `end`, side by side. It is a still window onto the
// shelf's whole model, exactly as wide as those cards, so each card keeps its own model roles and index, and
// only the cards of this region are built.
ListView {
    id: root

    required property int begin
    required property int end
    required property real cardWidth

    readonly property real step: root.cardWidth + root.spacing

    width: root.end > root.begin ? (root.end - root.begin) * root.step - root.spacing : 0
    height: root.contentItem.childrenRect.height
    orientation: ListView.Horizontal
    spacing: root.ZaveloEnvironment.theme.itemGap
    interactive: false
    cacheBuffer: 0
    // A current item would be built wherever it lies.
    currentIndex: -1

    // A list view starts at its first item whatever it was given, and goes back to it when its model is replaced
    // or reset: the window moves to its own cards once built, and back to them whenever it was moved.
    function showCards() {
        root.positionViewAtIndex(root.begin, ListView.Beginning);
    }
    Component.onCompleted: root.showCards()
    onStepChanged: root.showCards()
    onBeginChanged: root.showCards()
    onContentXChanged: Qt.callLater(root.showCards)
}
