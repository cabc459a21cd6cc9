pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Downloads

// The edit mode of a downloads page, wrapped around the page's content: the entries inside read it as the
// environment's `downloadsEditing`; while the page offers the mode, its "Edit"/"Done" control is in the window's
// title row, acting on the one state. Editing ends when the page comes to have nothing to edit or stops offering
// the mode.
Item {
    id: root

    property alias showsButton: scope.showsButton
    property alias empty: scope.empty
    readonly property DownloadsEditState state: scope.state
    default property alias content: body.data

    DownloadsEditing {
        id: scope
    }

    // A Repeater of at most one item, as Qt 6.4's Loader refuses bound components.
    Repeater {
        model: DownloadsEditRules.offersTitleItem(scope.showsButton) ? 1 : 0

        TitleRowItem {
            objectName: "editTitleItem"
            kind: TitleRowItem.Kind.edit
            editState: scope.state
            editing: scope.state.editing
            onTriggered: scope.state.toggle()
        }
    }

    Item {
        id: body
        objectName: "editingBody"
        anchors.fill: parent
        ZaveloEnvironment.downloadsEditing: scope.state.editing
    }
}
