#pragma once

#include "core/LibraryPreference.h"
#include "screens/library/FolderRowContent.h"
#include "ui/layout/ZaveloLayout.h"
#include "ui/theme/ZaveloTheme.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

namespace LibraryListNamespace
{
Q_NAMESPACE
QML_NAMED_ELEMENT(LibraryList)
/// Which list a library grid lays out.
enum class LibraryList { Slots, Collections, Genres };
Q_ENUM_NS(LibraryList)
} // namespace LibraryListNamespace
using LibraryListNamespace::LibraryList;

/// A library lists its genres in the categories view and its collections in the collections view; every other
/// grid lists its slots.
LibraryList libraryList(bool librarySource, LibraryView view);

/// The stand-in item whose picture is a person's picture: the person's id and name, kind folder, and the person's
/// primary picture when the server has one. It keys the picture; it is never shown or opened.
Item personPictureItem(const QString &personID, const QString &name, const std::optional<QString> &imageTag);

/// Width in pixels at which a folder row loads its picture.
int folderRowPictureWidth(bool wideThumbnails);
/// Placeholder posters of a person's page while it loads: two rows.
int personPlaceholderCount(int columns);

/// The choices of the library and person cells for QML, which holds items as opaque values.
class LibraryCells : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Folders show as folder posters, with their child count and no picture.
    /// `view` is a LibraryView number.
    Q_INVOKABLE zavelo::LibraryList list(bool librarySource, int view) const;
    Q_INVOKABLE bool isFolder(const QVariant &item) const;
    Q_INVOKABLE zavelo::FolderRowContent rowContent(const QVariant &item) const;
    /// The widest a page's panel or heading row grows: the readable width on a wide window, else no bound.
    Q_INVOKABLE double readableWidth(const zavelo::ui::ZaveloLayout &layout,
                                     const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE int rowPictureWidth(const zavelo::ui::ZaveloLayout &layout, const zavelo::ui::ZaveloTheme &theme) const;
    Q_INVOKABLE int personPlaceholders(int columns) const;
    /// `imageTag` is a string or undefined.
    Q_INVOKABLE QVariant personPicture(const QString &personID, const QString &name, const QVariant &imageTag) const;
    /// An empty grid under the unwatched filter offers to show everything. `filter` is a LibraryFilter number.
    Q_INVOKABLE bool offersShowAll(bool offersFilter, int filter) const;
};

} // namespace zavelo
