/*
 * Opens a web link in a QML window laid over one of the application's own. handleOpenURL tries
 * open, which checks the scheme, picks the window to cover and builds the browser in that window's
 * QML engine. When open returns false, the link goes to the desktop instead.
 */
#include "app/browser/InAppBrowser.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace zavelo
{

namespace
{

Q_LOGGING_CATEGORY(browserLog, "browser")

const QUrl browserWindow(QStringLiteral("qrc:/qt/qml/Zavelo/Browser/BrowserWindow.qml"));

} // namespace

bool InAppBrowser::takesLink(const QUrl &url)
{
    const auto scheme = url.scheme();
    return scheme == QLatin1String("https") || scheme == QLatin1String("http");
}

QWindow *InAppBrowser::presentingWindow()
{
    QWindow *first = nullptr;
    for (auto *window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() || !qobject_cast<QQuickWindow *>(window))
            continue;
        if (window->isActive())
            return window;
        // Only a fallback: the loop goes on, as a later window may be the active one.
        if (!first)
            first = window;
    }
    return first;
}

bool InAppBrowser::open(const QUrl &url)
{
    if (!takesLink(url))
        return false;
    auto *presenter = presentingWindow();
    // qmlEngine gives null for a window that no QML engine made.
    auto *engine = presenter ? qmlEngine(presenter) : nullptr;
    if (!engine)
        return false;
    QQmlComponent component(engine, browserWindow);
    auto *browser = qobject_cast<QWindow *>(component.createWithInitialProperties({{QStringLiteral("url"), url}}));
    if (!browser) {
        qCWarning(browserLog) << "The browser window did not load:" << component.errorString();
        return false;
    }
    // It covers the window the person is using, as large as they made that one; it goes when closed, or with
    // the window it covers.
    browser->setTransientParent(presenter);
    browser->setGeometry(presenter->geometry());
    // The signal comes from the window itself, so its deletion waits for the event loop.
    QObject::connect(browser, &QWindow::visibleChanged, browser, [browser] {
        if (!browser->isVisible())
            browser->deleteLater();
    });
    QObject::connect(presenter, &QObject::destroyed, browser, &QObject::deleteLater);
    browser->show();
    return true;
}

void InAppBrowser::handleOpenURL(const QUrl &url)
{
    if (!open(url))
        QDesktopServices::openUrl(url);
}

} // namespace zavelo
