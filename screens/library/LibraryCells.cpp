#include "screens/library/LibraryCells.h"

#include "core/Person.h"

namespace zavelo
{

LibraryList libraryList(bool librarySource, LibraryView view)
{
    if (librarySource && view == LibraryView::categories)
        return LibraryList::Genres;
    if (librarySource && view == LibraryView::collections)
        return LibraryList::Collections;
    return LibraryList::Slots;
}

Item personPictureItem(const QString &personID, const QString &name, const std::optional<QString> &imageTag)
{
    Item item;
    item.id = personID;
    item.kind = ItemKind::folder;
    item.name = name;
    item.artwork = Person{personID, name, {}, std::nullopt, imageTag}.artwork();
    return item;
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

double LibraryCells::readableWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme) const
{
    return layout.readableMaxWidth(theme);
}

int LibraryCells::rowPictureWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme) const
{
    return folderRowPictureWidth(layout.usesWideRowThumbnails(theme));
}

int LibraryCells::personPlaceholders(int columns) const
{
    return personPlaceholderCount(columns);
}

QVariant LibraryCells::personPicture(const QString &personID, const QString &name, const QVariant &imageTag) const
{
    const std::optional<QString> tag =
        imageTag.isValid() && !imageTag.isNull() ? std::optional(imageTag.toString()) : std::nullopt;
    return QVariant::fromValue(personPictureItem(personID, name, tag));
}

bool LibraryCells::offersShowAll(bool offersFilter, int filter) const
{
    return offersFilter && LibraryFilter(filter) == LibraryFilter::unwatched;
}

} // namespace zavelo
