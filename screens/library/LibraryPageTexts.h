#pragma once

#include "core/Item.h"
#include "core/LibraryPreference.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zavelo
{

/// "Browse", "Collections", "Categories" or "Folders".
QString libraryViewTitle(LibraryView view);
/// The view whose pill has this title; none for any other text.
std::optional<LibraryView> libraryViewNamed(const QString &title);
/// The caption under a folder's poster: its child count, none when the server gave none.
std::optional<QString> folderPosterSubtitle(const Item &item);
QString personEmptyText(const QString &name);

/// The library and person pages' own words for QML.
class LibraryPageTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString nothingHere READ nothingHere CONSTANT)
    Q_PROPERTY(QString showAll READ showAll CONSTANT)

public:
    using QObject::QObject;

    static QString nothingHere();
    static QString showAll();

    /// The pill titles of a list of LibraryView numbers, in that order.
    Q_INVOKABLE QStringList viewTitles(const QVariantList &views) const;
    Q_INVOKABLE QString viewTitle(int view) const;
    /// The LibraryView number of a pill title, or -1.
    Q_INVOKABLE int viewNamed(const QString &title) const;
    /// A string, or undefined for none.
    Q_INVOKABLE QVariant folderSubtitle(const QVariant &item) const;
    Q_INVOKABLE QString personEmpty(const QString &name) const;
};

} // namespace zavelo
