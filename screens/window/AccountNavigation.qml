pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The account sheet's page stack, bound to the sheet's path: the account panel at the bottom and one page per
// account page above it. It keeps no path of its own; it follows the sheet state's changes.
StackView {
    id: root

    required property AccountSheetState sheetState
    required property Item panel

    function follow(keep, push) {
        if (root.depth > keep + 1)
            root.pop(root.get(keep), StackView.Immediate)
        for (const page of push)
            root.push(pushedPage, {kind: page.kind, argument: page.argument, position: root.depth},
                      StackView.Immediate)
    }

    objectName: "accountNavigation"
    initialItem: root.panel

    Connections {
        target: root.sheetState
        function onFollowed(keep, push) {
            root.follow(keep, push)
        }
    }

    Component {
        id: pushedPage

        AccountPageView {
            sheetState: root.sheetState
        }
    }
}
