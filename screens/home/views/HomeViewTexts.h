/*
 * Offers the home page's fixed wording to QML as a singleton whose properties read static
 * functions.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zavelo
{

/// The home page's own words and the account button's name.
class HomeViewTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT)
    Q_PROPERTY(QString noLibraries READ noLibraries CONSTANT)
    Q_PROPERTY(QString account READ account CONSTANT)

public:
    using QObject::QObject;

    // The properties are CONSTANT, so QML hears of no later change: these texts must stay the same
    // while the program runs.
    static QString title();
    static QString emptyTitle();
    static QString emptyDetail();
    static QString noLibraries();
    static QString account();
};

} // namespace zavelo
