/*
 * Offers the button labels to QML as constant properties of a singleton, read through static
 * getters that C++ can call without an instance. Bindings do not watch them, so labels must stay
 * unchanged while running.
 */
#pragma once

#include <QObject>
#include <QQmlEngine>

namespace zavelo
{

/// The in-app browser's own words: its buttons' names.
class BrowserTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString back READ back CONSTANT)
    Q_PROPERTY(QString forward READ forward CONSTANT)
    Q_PROPERTY(QString reload READ reload CONSTANT)
    Q_PROPERTY(QString openInBrowser READ openInBrowser CONSTANT)
    Q_PROPERTY(QString close READ close CONSTANT)

public:
    using QObject::QObject;

    static QString back();
    static QString forward();
    static QString reload();
    static QString openInBrowser();
    static QString close();
};

} // namespace zavelo
