/*
 * Holds the fixed English labels for a library's sort and filter choices and for item actions,
 * each depending on nothing but its argument.
 */
#include "screens/texts/LibraryTexts.h"

namespace zavelo
{

QString sortTitle(LibrarySort sort)
{
    switch (sort) {
    case LibrarySort::title:
        return QStringLiteral("Title");
    case LibrarySort::dateAdded:
        return QStringLiteral("Date Added");
    case LibrarySort::releaseDate:
        return QStringLiteral("Release Date");
    }
    Q_UNREACHABLE();
}

QString filterTitle(LibraryFilter filter)
{
    // Every value other than "all" reads "Unwatched", so a further filter needs a branch of its
    // own here.
    return filter == LibraryFilter::all ? QStringLiteral("All") : QStringLiteral("Unwatched");
}

QString goToShowTitle()
{
    return QStringLiteral("Go to Show");
}

QString downloadTitle()
{
    return QStringLiteral("Download");
}

QString markWatchedTitle(bool watched)
{
    return watched ? QStringLiteral("Mark as Unwatched") : QStringLiteral("Mark as Watched");
}

} // namespace zavelo
