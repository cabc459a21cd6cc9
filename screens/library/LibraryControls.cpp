/*
 * Works out what a grid's sort and filter menu offers, whether it is marked as changed, and the
 * texts that describe it. libraryControlsContent() decides all of this;
 * LibraryControlsRules::content() packs QML's loose values into its two structs and calls it. The
 * option lists use the same title functions, so the menu entries and the described value keep the
 * same wording.
 */
#include "screens/library/LibraryControls.h"

#include "screens/texts/LibraryTexts.h"
#include "ui/symbols/ZaveloSymbol.h"

namespace zavelo
{

QString orderTitle(LibrarySortOrder order)
{
    return order == LibrarySortOrder::ascending ? QStringLiteral("Ascending") : QStringLiteral("Descending");
}

QString foldersLayoutTitle(FoldersLayout layout)
{
    return layout == FoldersLayout::list ? QStringLiteral("List") : QStringLiteral("Posters");
}

LibraryControlsContent libraryControlsContent(const GridFlags &flags, const LibraryChoices &choices)
{
    LibraryControlsContent content;
    content.showsSort = flags.showsSortMenu;
    content.showsFilter = flags.offersFilter;
    content.showsLayout = flags.listsFolders;
    // A filter saved for the library does not count where the grid offers none.
    content.active = choices.sort != LibrarySort::title || choices.order != LibrarySortOrder::ascending
        || (flags.offersFilter && choices.filter != LibraryFilter::all);
    content.label = flags.offersFilter ? QStringLiteral("Sort and Filter") : QStringLiteral("Sort and Layout");
    // The parts come in a fixed order: sort, order, then filter and layout where offered. A folder
    // grid without a filter, sorted descending and shown as posters, ends in "Descending,
    // Posters".
    QStringList texts{sortTitle(choices.sort), orderTitle(choices.order)};
    if (flags.offersFilter)
        texts.append(filterTitle(choices.filter));
    if (flags.listsFolders)
        texts.append(foldersLayoutTitle(choices.layout));
    content.value = texts.join(QStringLiteral(", "));
    return content;
}

LibraryControlsContent LibraryControlsRules::content(bool showsSortMenu,
                                                     bool offersFilter,
                                                     bool listsFolders,
                                                     int sort,
                                                     int order,
                                                     int filter,
                                                     int layout)
{
    // showsFolderList is left at its default because libraryControlsContent() does not read it.
    GridFlags flags;
    flags.listsFolders = listsFolders;
    flags.showsSortMenu = showsSortMenu;
    flags.offersFilter = offersFilter;
    return libraryControlsContent(
        flags,
        {LibrarySort(sort), LibrarySortOrder(order), LibraryFilter(filter), FoldersLayout(layout)});
}

QStringList LibraryControlsRules::sortTitles()
{
    // LibraryGridModel::pickSort() takes releaseDate as the highest value, so a sort added after
    // it needs that bound moved as well.
    return {sortTitle(LibrarySort::title), sortTitle(LibrarySort::dateAdded), sortTitle(LibrarySort::releaseDate)};
}

QStringList LibraryControlsRules::orderTitles()
{
    return {orderTitle(LibrarySortOrder::ascending), orderTitle(LibrarySortOrder::descending)};
}

QStringList LibraryControlsRules::filterTitles()
{
    return {filterTitle(LibraryFilter::all), filterTitle(LibraryFilter::unwatched)};
}

QStringList LibraryControlsRules::layoutTitles()
{
    return {foldersLayoutTitle(FoldersLayout::list), foldersLayoutTitle(FoldersLayout::posters)};
}

QVariantList LibraryControlsRules::layoutSymbols()
{
    // Matched to layoutTitles() by position, so both lists have to change together.
    return {int(ui::ZaveloSymbol::LayoutList), int(ui::ZaveloSymbol::LayoutPosters)};
}

QStringList LibraryControlsRules::sectionTitles()
{
    return {QStringLiteral("Sort"), QStringLiteral("Filter"), QStringLiteral("Layout")};
}

} // namespace zavelo
