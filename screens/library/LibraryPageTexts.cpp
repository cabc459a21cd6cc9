/*
 * Turns `LibraryView` numbers into pill titles and back, and holds a few fixed texts of the
 * library and person pages.
 */
#include "screens/library/LibraryPageTexts.h"

#include "screens/texts/ItemTexts.h"

#include <array>

namespace zavelo
{

namespace
{

// The views `viewNamed` searches. One that has a title in `viewTitle` but is absent here would
// come back as -1.
constexpr std::array views{LibraryView::browse,
                           LibraryView::collections,
                           LibraryView::categories,
                           LibraryView::folders};

} // namespace

QString LibraryPageTexts::nothingHere()
{
    return QStringLiteral("Nothing here.");
}

QString LibraryPageTexts::showAll()
{
    return QStringLiteral("Show All");
}

QStringList LibraryPageTexts::viewTitles(const QVariantList &values)
{
    QStringList titles;
    // An unknown number adds an empty title instead of being skipped, so titles and values keep
    // the same indexes.
    for (const QVariant &value : values)
        titles.append(viewTitle(value.toInt()));
    return titles;
}

QString LibraryPageTexts::viewTitle(int view)
{
    switch (LibraryView(view)) {
    case LibraryView::browse:
        return QStringLiteral("Browse");
    case LibraryView::collections:
        return QStringLiteral("Collections");
    case LibraryView::categories:
        return QStringLiteral("Categories");
    case LibraryView::folders:
        return QStringLiteral("Folders");
    }
    return {};
}

int LibraryPageTexts::viewNamed(const QString &title)
{
    for (const LibraryView view : views) {
        if (viewTitle(int(view)) == title)
            return int(view);
    }
    return -1;
}

QVariant LibraryPageTexts::folderSubtitle(const QVariant &item)
{
    // Tests whether a count is present, not how large it is: a folder with 0 children still gets
    // its caption.
    if (!item.canConvert<Item>() || !item.value<Item>().childCount)
        return {};
    return itemCountText(*item.value<Item>().childCount);
}

QString LibraryPageTexts::personEmpty(const QString &name)
{
    return QStringLiteral("Nothing with ") + name + QStringLiteral(" in your libraries.");
}

} // namespace zavelo
