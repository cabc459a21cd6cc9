pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home

// The home page while its first load runs: the heading over an activity indicator.
TitledPage {
    id: root

    title: PhoneHomeTexts.title

    TopRegionCentred {
        anchors.centerIn: parent

        ZaveloActivity {
            objectName: "homeActivity"
        }
    }
}
