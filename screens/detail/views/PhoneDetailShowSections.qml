pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

// A show's seasons shelf above the episodes of the selected season.
Column {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.actionGap

    PhoneDetailSeasons {
        width: root.width
        page: root.page
        store: root.store
    }

    PhoneDetailEpisodes {
        width: root.width
        page: root.page
        store: root.store
        scroller: root.scroller
        barHeight: root.barHeight
    }
}
