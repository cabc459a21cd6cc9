#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace zavelo
{

/// The browser window's title, which the desktop shows on one line of a task
/// bar or a window list.
class BrowserWindowTitle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The page's title, or its host until the page has one. A page names itself
    /// as long as it likes, and Qt's scene graph writes the window with its title
    /// into its debug log at every frame: the title is cut as the main window's
    /// is.
    Q_INVOKABLE static QString title(const QString &pageTitle, const QString &host);
};

} // namespace zavelo
