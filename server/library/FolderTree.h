#pragma once

// Browsing a library as the folders its episode files lie in. The server knows no such folders: they are grouped
// here from the file paths of every episode of the library.

#include "core/Item.h"
#include "core/LibraryPreference.h"
#include "server/wire/Item.h"

#include <QList>
#include <QSet>
#include <QString>

namespace zavelo::FolderTree
{

/// What grouping learns about one child folder of the folder being listed.
struct Folder {
    /// Names of its own direct subfolders.
    QSet<QString> subfolders;
    /// Episodes lying directly in it.
    qint64 episodes = 0;
    /// The greatest sort date of any episode below it; empty when there is none.
    QString newest;
};

/// Backslashes count as "/"; empty pieces (doubled, leading and trailing separators) are dropped.
QList<QString> pathComponents(const QString &path);

/// The components of the directory holding the file, below the root; empty for a file lying directly in the root
/// and for one outside it. The root may differ from the path in letter case.
QList<QString> relativeDirectory(const QString &path, const QString &rootPath);

/// The listing of the folder that `folderComponents` names below the library's folder: its child folders first,
/// then the episodes lying directly in it, each part in the order of the sort.
QList<Item> buildFolderTree(const QString &libraryID,
                            const QList<QString> &folderComponents,
                            const QString &rootPath,
                            const QList<Wire::Item> &episodes,
                            LibrarySort sort,
                            LibrarySortOrder order);

} // namespace zavelo::FolderTree
