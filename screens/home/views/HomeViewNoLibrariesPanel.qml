pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The panel of a server without video libraries: the sleepy mark and the sentence that says so.
PagePanel {
    id: root

    objectName: "noLibrariesPanel"
    insetsToMargin: true

    PanelMark {
        pose: ZavePose.Sleepy
    }

    ZaveloLabel {
        width: parent.width
        text: HomeViewTexts.noLibraries
        font: FontRole.Title
        color: ColorRole.ContentPrimary
    }
}
