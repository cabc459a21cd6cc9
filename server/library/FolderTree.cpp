#include "server/library/FolderTree.h"

#include "core/FolderID.h"
#include "core/NaturalCollator.h"
#include "server/wire/WireConversion.h"

#include <QCollatorSortKey>
#include <QHash>
#include <algorithm>

namespace zavelo::FolderTree
{

namespace
{

/// A name ready for sorting: its collation key, and the text that breaks ties between names the collation calls
/// the same.
struct SortName {
    SortName(const QCollator &collator, const QString &name)
        : key(collator.sortKey(name))
        , plain(name.normalized(QString::NormalizationForm_C))
    {
    }

    QCollatorSortKey key;
    QString plain;
};

QString sortDate(const Wire::Item &episode, LibrarySort sort)
{
    switch (sort) {
    case LibrarySort::title:
        return {};
    case LibrarySort::dateAdded:
        return episode.dateCreated.value_or(QString());
    case LibrarySort::releaseDate:
        return episode.premiereDate.value_or(QString());
    }
    return {};
}

/// Less than zero when `left` comes first by date, more when `right` does, zero when the dates decide nothing.
int compareDates(const QString &left, const QString &right, LibrarySort sort, LibrarySortOrder order)
{
    if (sort == LibrarySort::title || left == right)
        return 0;
    const bool leftFirst = order == LibrarySortOrder::descending ? left > right : left < right;
    return leftFirst ? -1 : 1;
}

/// Less than zero when `left` comes first by name, more when `right` does, zero for names the collation calls the
/// same.
int compareNames(const SortName &left, const SortName &right, LibrarySort sort, LibrarySortOrder order)
{
    const int collated = left.key.compare(right.key);
    // Under a date sort the names only break ties, and they always read A to Z.
    const bool reversed = sort == LibrarySort::title && order == LibrarySortOrder::descending;
    return reversed ? -collated : collated;
}

struct ChildFolder {
    QString name;
    SortName sortName;
    Folder folder;
};

struct LooseEpisode {
    const Wire::Item *item;
    SortName sortName;
    QString date;
};

QString episodeSortName(const Wire::Item &episode)
{
    const auto components = pathComponents(episode.path.value_or(QString()));
    return components.isEmpty() ? episode.name : components.last();
}

bool startsWith(const QList<QString> &list, const QList<QString> &prefix)
{
    return list.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), list.begin());
}

Item folderItem(const QString &libraryID, const QList<QString> &folderComponents, const ChildFolder &child)
{
    Item item;
    item.id = FolderID::make(libraryID, QList<QString>(folderComponents) << child.name);
    item.kind = ItemKind::folder;
    item.name = child.name;
    item.childCount = child.folder.episodes + child.folder.subfolders.size();
    return item;
}

} // namespace

QList<QString> pathComponents(const QString &path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return slashed.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QList<QString> relativeDirectory(const QString &path, const QString &rootPath)
{
    QList<QString> directory = pathComponents(path);
    if (!directory.isEmpty())
        directory.removeLast();
    const QList<QString> root = pathComponents(rootPath);
    if (directory.size() < root.size())
        return {};
    for (qsizetype i = 0; i < root.size(); ++i) {
        if (directory[i] != root[i] && directory[i].compare(root[i], Qt::CaseInsensitive) != 0)
            return {};
    }
    return directory.mid(root.size());
}

QList<Item> buildFolderTree(const QString &libraryID,
                            const QList<QString> &folderComponents,
                            const QString &rootPath,
                            const QList<Wire::Item> &episodes,
                            LibrarySort sort,
                            LibrarySortOrder order)
{
    QHash<QString, Folder> folders;
    QList<const Wire::Item *> looseItems;
    for (const auto &episode : episodes) {
        if (!episode.path || episode.path->isEmpty())
            continue;
        const QList<QString> relative = relativeDirectory(*episode.path, rootPath);
        if (!startsWith(relative, folderComponents))
            continue;
        const QList<QString> rest = relative.mid(folderComponents.size());
        if (rest.isEmpty()) {
            looseItems.append(&episode);
            continue;
        }
        Folder &folder = folders[rest.first()];
        if (rest.size() == 1)
            folder.episodes += 1;
        else
            folder.subfolders.insert(rest[1]);
        const QString date = sortDate(episode, sort);
        if (date > folder.newest)
            folder.newest = date;
    }

    // One collator for the whole listing: making one is far dearer than a comparison.
    const QCollator collator = naturalCollator();

    QList<ChildFolder> children;
    children.reserve(folders.size());
    for (auto it = folders.cbegin(); it != folders.cend(); ++it)
        children.append({it.key(), SortName(collator, it.key()), it.value()});
    std::sort(children.begin(), children.end(), [&](const ChildFolder &left, const ChildFolder &right) {
        const int byDate = compareDates(left.folder.newest, right.folder.newest, sort, order);
        if (byDate != 0)
            return byDate < 0;
        const int byName = compareNames(left.sortName, right.sortName, sort, order);
        if (byName != 0)
            return byName < 0;
        return left.sortName.plain < right.sortName.plain;
    });

    QList<LooseEpisode> loose;
    loose.reserve(looseItems.size());
    for (const Wire::Item *item : looseItems)
        loose.append({item, SortName(collator, episodeSortName(*item)), sortDate(*item, sort)});
    std::sort(loose.begin(), loose.end(), [&](const LooseEpisode &left, const LooseEpisode &right) {
        const int byDate = compareDates(left.date, right.date, sort, order);
        if (byDate != 0)
            return byDate < 0;
        const int byName = compareNames(left.sortName, right.sortName, sort, order);
        if (byName != 0)
            return byName < 0;
        const auto leftSeason = left.item->parentIndexNumber.value_or(0);
        const auto rightSeason = right.item->parentIndexNumber.value_or(0);
        if (leftSeason != rightSeason)
            return leftSeason < rightSeason;
        const auto leftNumber = left.item->indexNumber.value_or(0);
        const auto rightNumber = right.item->indexNumber.value_or(0);
        if (leftNumber != rightNumber)
            return leftNumber < rightNumber;
        return left.item->id < right.item->id;
    });

    QList<Item> result;
    result.reserve(children.size() + loose.size());
    for (const auto &child : children)
        result.append(folderItem(libraryID, folderComponents, child));
    for (const auto &episode : loose) {
        if (auto item = makeItem(*episode.item))
            result.append(std::move(*item));
    }
    return result;
}

} // namespace zavelo::FolderTree
