#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace zavelo
{

/// "Open in Browser": the page the in-app browser shows, handed to the desktop's own web browser.
class DesktopBrowser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Hands a web page's address to the desktop; false, doing nothing, for anything but a web page (a blank or
    /// local page is not the desktop's to open) or when the desktop has no handler for it.
    Q_INVOKABLE static bool open(const QUrl &url);
};

} // namespace zavelo
