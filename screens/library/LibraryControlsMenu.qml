pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Library

// The control through which a grid is sorted, ordered, filtered and, for folder listings, laid out: the controls
// glyph opening a menu of exclusive groups, each present by the grid's source and view, on the television family
// each under a heading of its name. Every choice goes to the model, which keeps the choices; the menu holds none.
Activated {
    id: root

    required property LibraryGridModel model

    /// The television family heads each group with its name.
    readonly property bool sections: root.theme.platform === ZaveloPlatform.Television
    readonly property libraryControlsContent content: LibraryControlsRules.content(
        root.model.showsSortMenu, root.model.offersFilter, root.model.listsFolders, root.model.sort,
        root.model.order, root.model.filter, root.model.foldersLayout)

    // Opens the menu under the control, as a click does, or under `under`, another control that stands for it.
    function open(under) {
        const anchor = under ?? root
        menu.popup(anchor, 0, anchor.height)
    }

    cornerRadius: root.width / 2
    // On tv the icon's grown accent fill shows the focus.
    ringsFocus: root.theme.platform !== ZaveloPlatform.Television
    Accessible.name: root.content.label
    Accessible.description: root.content.value
    onActivated: root.open()

    contentItem: ControlsIcon {
        active: root.content.active
    }

    // The options read the model through `root?.`: when the page replaces its heading as the grid's state changes,
    // a change of the model can still reach the options of the heading on its way out.
    ZaveloMenu {
        id: menu
        objectName: "libraryControlsMenu"
        theme: root.theme

        ZaveloMenuItem {
            objectName: "sortSection"
            heading: true
            visible: root.sections && root.content.showsSort
            height: visible ? implicitHeight : 0
            text: LibraryControlsRules.sectionTitles[0]
        }

        Repeater {
            model: LibraryControlsRules.sortTitles

            ChoiceMenuItem {
                required property int index
                required property string modelData
                objectName: "sortChoice"
                shown: root.content.showsSort
                text: modelData
                value: index
                current: root?.model.sort ?? -1
                onChosen: value => root.model.pickSort(value)
            }
        }

        MenuSeparator {
            visible: root.content.showsSort
            height: visible ? implicitHeight : 0
        }

        Repeater {
            model: LibraryControlsRules.orderTitles

            ChoiceMenuItem {
                required property int index
                required property string modelData
                objectName: "orderChoice"
                shown: root.content.showsSort
                text: modelData
                value: index
                current: root?.model.order ?? -1
                onChosen: value => root.model.pickOrder(value)
            }
        }

        MenuSeparator {
            visible: root.content.showsSort && (root.content.showsFilter || root.content.showsLayout)
            height: visible ? implicitHeight : 0
        }

        ZaveloMenuItem {
            objectName: "filterSection"
            heading: true
            visible: root.sections && root.content.showsFilter
            height: visible ? implicitHeight : 0
            text: LibraryControlsRules.sectionTitles[1]
        }

        Repeater {
            model: LibraryControlsRules.filterTitles

            ChoiceMenuItem {
                required property int index
                required property string modelData
                objectName: "filterChoice"
                shown: root.content.showsFilter
                text: modelData
                value: index
                current: root?.model.filter ?? -1
                onChosen: value => root.model.pickFilter(value)
            }
        }

        MenuSeparator {
            visible: root.content.showsFilter && root.content.showsLayout
            height: visible ? implicitHeight : 0
        }

        ZaveloMenuItem {
            objectName: "layoutSection"
            heading: true
            visible: root.sections && root.content.showsLayout
            height: visible ? implicitHeight : 0
            text: LibraryControlsRules.sectionTitles[2]
        }

        Repeater {
            model: LibraryControlsRules.layoutTitles

            ChoiceMenuItem {
                required property int index
                required property string modelData
                objectName: "layoutChoice"
                shown: root.content.showsLayout
                text: modelData
                icon.source: ZaveloSymbols.symbolSource(LibraryControlsRules.layoutSymbols[index])
                value: index
                current: root?.model.foldersLayout ?? -1
                onChosen: value => root.model.pickFoldersLayout(value)
            }
        }
    }
}
