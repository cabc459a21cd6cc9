#include "screens/library/LibraryCells.h"

namespace zavelo
{

LibraryList libraryList(bool librarySource, LibraryView view)
{
    if (librarySource && view == LibraryView::categories)
        return LibraryList::genres;
    if (librarySource && view == LibraryView::collections)
        return LibraryList::collections;
    return LibraryList::slots;
}

int folderRowPictureWidth(bool wideThumbnails)
{
    return wideThumbnails ? 640 : 480;
}

int personPlaceholderCount(int columns)
{
    return 2 * columns;
}

LibraryList LibraryCells::list(bool librarySource, int view) const
{
    return libraryList(librarySource, LibraryView(view));
}

bool LibraryCells::isFolder(const QVariant &item) const
{
    return item.canConvert<Item>() && item.value<Item>().kind == ItemKind::folder;
}

FolderRowContent LibraryCells::rowContent(const QVariant &item) const
{
    return item.canConvert<Item>() ? folderRowContent(item.value<Item>()) : FolderRowContent{};
}

int LibraryCells::rowPictureWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme) const
{
    return folderRowPictureWidth(layout.usesWideRowThumbnails(theme));
}

int LibraryCells::personPlaceholders(int columns) const
{
    return personPlaceholderCount(columns);
}

bool LibraryCells::offersShowAll(bool offersFilter, int filter) const
{
    return offersFilter && LibraryFilter(filter) == LibraryFilter::unwatched;
}

} // namespace zavelo
