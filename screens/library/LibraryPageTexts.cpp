#include "screens/library/LibraryPageTexts.h"

#include "screens/browse/texts/ItemTexts.h"

#include <array>

namespace zavelo
{

namespace
{

constexpr std::array views{LibraryView::browse,
                           LibraryView::collections,
                           LibraryView::categories,
                           LibraryView::folders};

} // namespace

QString libraryViewTitle(LibraryView view)
{
    switch (view) {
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

std::optional<LibraryView> libraryViewNamed(const QString &title)
{
    for (const LibraryView view : views) {
        if (libraryViewTitle(view) == title)
            return view;
    }
    return std::nullopt;
}

std::optional<QString> folderPosterSubtitle(const Item &item)
{
    if (!item.childCount)
        return std::nullopt;
    return itemCountText(*item.childCount);
}

QString personEmptyText(const QString &name)
{
    return QStringLiteral("Nothing with ") + name + QStringLiteral(" in your libraries.");
}

QString LibraryPageTexts::nothingHere()
{
    return QStringLiteral("Nothing here.");
}

QString LibraryPageTexts::showAll()
{
    return QStringLiteral("Show All");
}

QStringList LibraryPageTexts::viewTitles(const QVariantList &values) const
{
    QStringList titles;
    for (const QVariant &value : values)
        titles.append(viewTitle(value.toInt()));
    return titles;
}

QString LibraryPageTexts::viewTitle(int view) const
{
    if (view < 0 || view >= int(views.size()))
        return {};
    return libraryViewTitle(LibraryView(view));
}

int LibraryPageTexts::viewNamed(const QString &title) const
{
    const auto view = libraryViewNamed(title);
    return view ? int(*view) : -1;
}

QVariant LibraryPageTexts::folderSubtitle(const QVariant &item) const
{
    if (!item.canConvert<Item>())
        return {};
    const auto subtitle = folderPosterSubtitle(item.value<Item>());
    return subtitle ? QVariant(*subtitle) : QVariant();
}

QString LibraryPageTexts::personEmpty(const QString &name) const
{
    return personEmptyText(name);
}

} // namespace zavelo
