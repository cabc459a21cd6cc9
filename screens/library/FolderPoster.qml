pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A folder as a poster: the folder glyph on the placeholder tile, its name and its child count. No picture is
// ever loaded for a folder.
PosterCard {
    id: root

    required property var item

    title: ItemCards.content(root.item, undefined, false).name
    subtitle: LibraryPageTexts.folderSubtitle(root.item)
    reservesSubtitle: true
    placeholderSymbol: ZaveloSymbol.Folder
}
