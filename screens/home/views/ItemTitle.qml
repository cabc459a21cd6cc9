pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home

// The title block of an item: its logo from the artwork store, pinned and loaded in every fit, or `title` as text
// while there is no logo picture or the fit is text only.
TitleBlock {
    id: root

    enum HeroFit {
        Ideal,      // the logo at `idealHeight`
        Normal,     // the logo at the title block's own size
        TextOnly    // never a logo
    }

    required property ArtworkStore store
    required property var item
    property int heroFit: ItemTitle.HeroFit.Normal
    property real idealHeight: 0

    logoIdealHeight: root.heroFit === ItemTitle.HeroFit.Ideal ? root.idealHeight : undefined
    hasLogo: root.heroFit !== ItemTitle.HeroFit.TextOnly && logoImage.hasPicture
    logoSize: logoImage.pictureSize
    // Lent also for text only, so that the logo is pinned and loaded whatever the fit.
    logo: ArtworkImage {
        id: logoImage
        objectName: "titleLogoImage"
        store: root.store
        item: root.item
        kinds: ["logo"]
        pictureWidth: 800
    }
}
