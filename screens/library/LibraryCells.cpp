/*
 * Answers small layout and content questions of library and person cells, such as which list a
 * grid shows and how many columns fit. The methods are static and keep no state between calls.
 * Items cross from QML inside a QVariant and are unwrapped here, while enums cross as plain
 * numbers.
 */
#include "screens/library/LibraryCells.h"

#include "core/Person.h"
#include "screens/library/LibraryFocus.h"

#include <algorithm>
#include <cmath>

namespace zavelo
{

Item personPictureItem(const QString &personID, const QString &name, const std::optional<QString> &imageTag)
{
    Item item;
    item.id = personID;
    item.kind = ItemKind::folder;
    item.name = name;
    item.artwork = Person{personID, name, {}, std::nullopt, imageTag}.artwork();
    return item;
}

LibraryList LibraryCells::list(bool librarySource, int view)
{
    if (librarySource && LibraryView(view) == LibraryView::categories)
        return LibraryList::Genres;
    if (librarySource && LibraryView(view) == LibraryView::collections)
        return LibraryList::Collections;
    return LibraryList::Slots;
}

bool LibraryCells::isFolder(const QVariant &item)
{
    return item.canConvert<Item>() && item.value<Item>().kind == ItemKind::folder;
}

FolderRowContent LibraryCells::rowContent(const QVariant &item)
{
    return item.canConvert<Item>() ? folderRowContent(item.value<Item>()) : FolderRowContent{};
}

double LibraryCells::readableWidth(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme)
{
    return layout.readableMaxWidth(theme);
}

int LibraryCells::rowPictureWidth(bool wideThumbnails)
{
    return wideThumbnails ? 640 : 480;
}

int LibraryCells::personColumns(const ui::ZaveloLayout &layout, const ui::ZaveloTheme &theme, bool accessible)
{
    // perRegion counts one side of the fold, so it is doubled: 3 per region make 6 columns.
    if (const auto folded = layout.foldedPosterColumns(theme, accessible))
        return 2 * folded->perRegion;
    return layout.posterColumns(theme, accessible);
}

int LibraryCells::personPlaceholders(int columns)
{
    return 2 * columns;
}

QVariant LibraryCells::personPicture(const QString &personID, const QString &name, const QVariant &imageTag)
{
    // Undefined and null both mean no picture; toString() alone would turn them into an empty tag
    // that counts as present.
    const std::optional<QString> tag =
        imageTag.isValid() && !imageTag.isNull() ? std::optional(imageTag.toString()) : std::nullopt;
    return QVariant::fromValue(personPictureItem(personID, name, tag));
}

bool LibraryCells::offersShowAll(bool offersFilter, int filter)
{
    return offersFilter && LibraryFilter(filter) == LibraryFilter::unwatched;
}

int LibraryCells::adaptiveColumns(double width, double cardWidth, double gap)
{
    if (cardWidth + gap <= 0)
        return 1;
    // n cards need only n - 1 gaps, so one gap is added to the width: cards of 200 with gaps of 40
    // in 920 give 960 / 240 = 4 columns.
    return std::max(1, int(std::floor((width + gap) / (cardWidth + gap))));
}

int LibraryCells::focusedSlot(const QString &key, int count)
{
    const auto slot = LibraryFocus::gridSlot(key);
    // The key holds a 64-bit number; checking it against count first keeps the cast to int
    // lossless.
    return slot && *slot >= 0 && *slot < count ? int(*slot) : -1;
}

} // namespace zavelo
