pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The title block of an item: its logo from the artwork store, pinned and loaded in every fit, or `title` as text.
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
    // Lent so that the logo is pinned and loaded; ArtworkImage does not give the picture's size, which the title
    // block needs to fit a logo, so the title shows as text.
    logo: ArtworkImage {
        objectName: "titleLogoImage"
        store: root.store
        item: root.item
        kinds: ["logo"]
        pictureWidth: 800
    }
}
