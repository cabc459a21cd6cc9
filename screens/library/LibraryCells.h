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

/// The stand-in item whose picture is a person's picture: the person's id and name, kind folder, and the person's
/// primary picture when the server has one. It keys the picture; it is never shown or opened.
Item personPictureItem(const QString &personID, const QString &name, const std::optional<QString> &imageTag);

/// The choices of the library and person cells for QML, which holds items as opaque values.
class LibraryCells : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A library lists its genres in the categories view and its collections in the collections view; every
    /// other grid lists its slots. `view` is a LibraryView number.
    Q_INVOKABLE static zavelo::LibraryList list(bool librarySource, int view);
    /// Folders show as folder posters, with their child count and no picture.
    Q_INVOKABLE static bool isFolder(const QVariant &item);
    Q_INVOKABLE static zavelo::FolderRowContent rowContent(const QVariant &item);
    /// The widest a page's panel or heading row grows: the readable width on a wide window, else no bound.
    Q_INVOKABLE static double readableWidth(const zavelo::ui::ZaveloLayout &layout,
                                            const zavelo::ui::ZaveloTheme &theme);
    /// Width in pixels at which a folder row loads its picture.
    Q_INVOKABLE static int rowPictureWidth(bool wideThumbnails);
    /// The columns of a person's poster grid: both regions' columns across a side-by-side fold, else the posters'.
    Q_INVOKABLE static int
    personColumns(const zavelo::ui::ZaveloLayout &layout, const zavelo::ui::ZaveloTheme &theme, bool accessible);
    /// Placeholder posters of a person's page while it loads: two rows.
    Q_INVOKABLE static int personPlaceholders(int columns);
    /// `imageTag` is a string or undefined.
    Q_INVOKABLE static QVariant personPicture(const QString &personID, const QString &name, const QVariant &imageTag);
    /// The television grid's columns: as many cards of `cardWidth` as fit with `gap` after each, at least one.
    Q_INVOKABLE static int adaptiveColumns(double width, double cardWidth, double gap);
    /// The slot a "grid-" focus key names when it is one of `count` slots, else -1.
    Q_INVOKABLE static int focusedSlot(const QString &key, int count);
    /// An empty grid under the unwatched filter offers to show everything. `filter` is a LibraryFilter number.
    Q_INVOKABLE static bool offersShowAll(bool offersFilter, int filter);
};

} // namespace zavelo
