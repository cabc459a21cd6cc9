#pragma once

#include "core/Item.h"
#include "core/LibraryPreference.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The library and person pages' own words.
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
    Q_INVOKABLE static QStringList viewTitles(const QVariantList &views);
    /// "Browse", "Collections", "Categories" or "Folders" for a LibraryView number; empty for any other.
    Q_INVOKABLE static QString viewTitle(int view);
    /// The LibraryView number whose pill has this title, or -1 for any other text.
    Q_INVOKABLE static int viewNamed(const QString &title);
    /// The caption under a folder's poster: its child count, or undefined when the server gave none.
    Q_INVOKABLE static QVariant folderSubtitle(const QVariant &item);
    Q_INVOKABLE static QString personEmpty(const QString &name);
};

} // namespace zavelo
