#pragma once

#include "screens/browse/BrowseModel.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/DownloadRowLook.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// What the download rows and cells show of a record or a show, and what their controls do, for QML. Records
/// and shows come as the list models hand them over.
class DownloadRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static zavelo::DownloadRowLook look(const QVariant &record, bool reservesWidth);
    Q_INVOKABLE static QVariant item(const QVariant &record);
    Q_INVOKABLE static QString itemID(const QVariant &record);
    /// The picture kinds to pin: the kind stored on the device when there is one, else the usual ones.
    Q_INVOKABLE static QStringList kinds(zavelo::DownloadsModel *model, const QVariant &record);
    /// A new pin when a stored picture is found or lost: "-stored" or "-none".
    Q_INVOKABLE static QString pinSalt(zavelo::DownloadsModel *model, const QVariant &record);

    /// The menu's entries (downloadMenuEntry values); `browse` may be null.
    Q_INVOKABLE static QVariantList menu(const QVariant &record, zavelo::BrowseModel *browse, bool reachable);
    /// Runs a menu entry. True when the owner is to ask before cancelling, which the entry never does itself.
    Q_INVOKABLE static bool
    perform(zavelo::DownloadsModel *model, zavelo::BrowseModel *browse, const QVariant &record, int action);
    /// Drops the record, ends its transfer and deletes its files.
    Q_INVOKABLE static void remove(zavelo::DownloadsModel *model, const QVariant &record);

    /// A library section's entry as the wide rows hand it over: a record, or a show.
    Q_INVOKABLE static bool entryIsShow(const QVariant &entry);
    Q_INVOKABLE static QVariant entryRecord(const QVariant &entry);
    Q_INVOKABLE static QVariant entryShow(const QVariant &entry);

    /// The routes a wide cell pushes: a title's page, and a show's downloads.
    Q_INVOKABLE static QVariant detailRoute(const QString &itemID);
    Q_INVOKABLE static QVariant showRoute(const QString &seriesID);
    /// `season` is a season number or undefined.
    Q_INVOKABLE static QVariant seasonRoute(const QString &seriesID, const QVariant &season);

    Q_INVOKABLE static QString showName(const QVariant &show);
    Q_INVOKABLE static QString showSeriesID(const QVariant &show);
    Q_INVOKABLE static QVariant showItem(const QVariant &show);
    /// The episode count and size.
    Q_INVOKABLE static QString showLine(const QVariant &show);
    /// A show's or season's row read as one element: its title, then its line.
    Q_INVOKABLE static QString groupName(const QString &title, const QString &line);
};

} // namespace zavelo
