pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The television Home band of live channels on now: a "What's on" shelf of channel cards that share the page's
// focus keys.
Item {
    id: root

    required property BrowseModel browse
    required property TvHomeScreenState screen
    required property real leadingInset

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: shelf.implicitHeight

    WhatsOnBand {
        id: band
        home: root.browse.homeModel
    }

    Shelf {
        id: shelf
        objectName: "whatsOnShelf"
        width: root.width
        title: band.title
        leadingInset: root.leadingInset
        trailingInset: root.theme.screenHorizontal
        cardIdRole: "channelID"
        model: band.channels
        delegate: TvWhatsOnCard {
            browse: root.browse
            screen: root.screen
        }
    }
}
