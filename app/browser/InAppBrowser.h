#pragma once

#include <QObject>
#include <QUrl>

class QWindow;

namespace zavelo
{

/// Opens web links inside the application: a browser window over the window the person is using. Every other
/// link, and a web link when no window can show it, goes to the desktop's own handler.
///
/// The browser's module imports QtWebEngine only when the first web link opens, so start-up never loads it.
/// Main thread only.
class InAppBrowser : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Whether the link is one the browser shows: "http" or "https" as the URL reports its scheme.
    static bool takesLink(const QUrl &url);
    /// The window a browser goes over: the active window, else the first shown one; null when none is shown.
    static QWindow *presentingWindow();

    /// Shows the browser for a web link; false when it did nothing.
    bool open(const QUrl &url);
    /// Opens the link in the browser, or else hands it to the desktop.
    Q_INVOKABLE void handleOpenURL(const QUrl &url);
};

} // namespace zavelo
