pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home

// The hero area of the television Home, a frame of fixed height: the title or channel in focus, in the first of
// three forms that fits (the logo at its full height, the logo at its smallest, the title as text), with the
// unreachable row above it while the server cannot be reached.
Item {
    id: root

    required property ArtworkStore store
    required property TvHomeScreenState screen

    signal retry

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // Each form is measured by its own size, which does not depend on the choice.
    readonly property int chosen: full.implicitHeight <= root.height ? 0
                                  : smallest.implicitHeight <= root.height ? 1 : 2

    objectName: "homeHero"
    implicitHeight: root.theme.heroTextHeight
    height: root.theme.heroTextHeight

    TvHomeHeroVariant {
        id: full
        objectName: "heroFull"
        width: root.width
        height: root.height
        visible: root.chosen === 0
        store: root.store
        screen: root.screen
        heroFit: ItemTitle.HeroFit.Ideal
        idealHeight: root.theme.logoHeight
        channelFit: ChannelHeaderFit.Full
        onRetry: root.retry()
    }

    TvHomeHeroVariant {
        id: smallest
        objectName: "heroSmallLogo"
        width: root.width
        height: root.height
        visible: root.chosen === 1
        store: root.store
        screen: root.screen
        heroFit: ItemTitle.HeroFit.Ideal
        idealHeight: root.theme.logoMinHeight
        channelFit: ChannelHeaderFit.ShortOverview
        onRetry: root.retry()
    }

    TvHomeHeroVariant {
        objectName: "heroTextOnly"
        width: root.width
        height: root.height
        visible: root.chosen === 2
        store: root.store
        screen: root.screen
        heroFit: ItemTitle.HeroFit.TextOnly
        idealHeight: 0
        channelFit: ChannelHeaderFit.NameAsText
        onRetry: root.retry()
    }
}
