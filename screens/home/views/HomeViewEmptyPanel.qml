pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The panel of a home without anything to show yet: the sleepy mark, what to do about it, and one button per
// library, which reports `openLibrary` with the library's identifier.
PagePanel {
    id: root

    /// libraryId and name per library, in sidebar order.
    required property CountedListModel libraries

    signal openLibrary(string libraryID)

    objectName: "emptyPanel"
    insetsToMargin: true

    PanelMark {
        pose: ZavePose.Sleepy
    }

    ZaveloLabel {
        width: parent.width
        text: HomeViewTexts.emptyTitle
        font: FontRole.Title
        color: ColorRole.ContentPrimary
    }

    ZaveloLabel {
        width: parent.width
        text: HomeViewTexts.emptyDetail
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
    }

    Repeater {
        model: root.libraries

        ActionButton {
            id: button

            required property string libraryId
            required property string name

            objectName: "libraryButton"
            width: parent.width
            title: button.name
            emphasis: Emphasis.Secondary
            fillsWidth: true
            onActivated: root.openLibrary(button.libraryId)
        }
    }
}
