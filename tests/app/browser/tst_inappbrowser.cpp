// Which links the in-app browser takes, what its bar says about a page, and the browser window it shows over the
// application's.

#include "app/browser/BrowserAddress.h"
#include "app/browser/DesktopBrowser.h"
#include "app/browser/InAppBrowser.h"
#include "tests/support/AllottedDisplay.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <unistd.h>

using namespace zavelo;

namespace
{

/// The browser windows shown now.
QList<QWindow *> browsers()
{
    // Gathered anew on every call, so a QTRY check that calls this sees windows come and go while
    // the event loop runs.
    QList<QWindow *> found;
    for (auto *window : QGuiApplication::topLevelWindows()) {
        // A closed window stays in the application's list until it is deleted, so the name alone
        // would still count it.
        if (window->objectName() == QLatin1String("browserWindow") && window->isVisible())
            found.append(window);
    }
    return found;
}

/// Stands in for the desktop's handler of a scheme.
class DesktopStandIn : public QObject
{
    Q_OBJECT

public:
    // Every address handed over, in order, so one comparison shows both what arrived and what did
    // not.
    QList<QUrl> opened;

public Q_SLOTS:
    // It must be a slot: setUrlHandler is given only the name "open" and the call comes through
    // the meta-object.
    void open(const QUrl &url)
    {
        opened.append(url);
    }
};

} // namespace

// The slots up to handsOnlyWebPagesToTheDesktop call static functions and need no window. The last
// two make InAppBrowser objects and count the windows that result.
class InAppBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesWebLinksOnly_data();
    void takesWebLinksOnly();
    void tellsWhosePageItIs_data();
    void tellsWhosePageItIs();
    void handsOnlyWebPagesToTheDesktop();
    // Qt Test runs slots in the order they are declared, so this one runs before
    // opensOverTheWindow has made a window.
    void withoutWindowNothingOpens();
    void opensOverTheWindow();
};

void InAppBrowserTest::takesWebLinksOnly_data()
{
    // QFETCH finds a column by this name and type, and each row must stream its values in the
    // order of the columns.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("taken");
    QTest::newRow("https") << QStringLiteral("https://jellyfin.org/docs/") << true;
    QTest::newRow("http") << QStringLiteral("http://192.168.1.20:8096/") << true;
    // The URL type reports schemes in lower case, so a shouted scheme is a web link too.
    QTest::newRow("HTTPS") << QStringLiteral("HTTPS://jellyfin.org/") << true;
    QTest::newRow("mail") << QStringLiteral("mailto:someone@example.org") << false;
    // Without a scheme the whole text parses as a relative path, so jellyfin.org is no host here
    // and there is no scheme to accept.
    QTest::newRow("no scheme") << QStringLiteral("jellyfin.org/docs") << false;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
}

void InAppBrowserTest::takesWebLinksOnly()
{
    QFETCH(QString, link);
    QFETCH(bool, taken);
    // The rule depends on the address alone, so neither a browser object nor a window is needed.
    QCOMPARE(InAppBrowser::takesLink(QUrl(link)), taken);
}

void InAppBrowserTest::tellsWhosePageItIs_data()
{
    using Padlock = BrowserAddress::Padlock;
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("host");
    QTest::addColumn<Padlock>("padlock");
    // Only padlock() is given this. The host is expected to be the same while a page loads, after
    // it loaded and after it failed.
    QTest::addColumn<bool>("loaded");
    QTest::newRow("https, secure") << QStringLiteral("https://jellyfin.org/docs/general/quick-start")
                                   << QStringLiteral("jellyfin.org") << Padlock::Secure << true;
    QTest::newRow("http, not secure") << QStringLiteral("http://jellyfin.org/") << QStringLiteral("jellyfin.org")
                                      << Padlock::NotSecure << true;
    // Port 8096 is not the 80 that http implies, so it stays after the host.
    QTest::newRow("a server's own port shown")
        << QStringLiteral("http://192.168.1.20:8096/web/") << QStringLiteral("192.168.1.20:8096") << Padlock::NotSecure << true;
    // Port 443 is what https implies, so naming it adds nothing and the bar shows the bare host.
    QTest::newRow("the scheme's own port left out")
        << QStringLiteral("https://jellyfin.org:443/") << QStringLiteral("jellyfin.org") << Padlock::Secure << true;
    // Port 80 is the default of http, not of https. A check against both defaults at once would
    // wrongly drop it here.
    QTest::newRow("the other scheme's port shown")
        << QStringLiteral("https://jellyfin.org:80/") << QStringLiteral("jellyfin.org:80") << Padlock::Secure << true;
    // Everything between the slashes and the @ is user information, so bank.example is a user name
    // and the page comes from evil.example.
    QTest::newRow("a user name is not the host") << QStringLiteral("https://bank.example@evil.example/login")
                                                 << QStringLiteral("evil.example") << Padlock::Secure << true;
    // The brackets keep the colons inside the address apart from the one before the port.
    QTest::newRow("IPv6 in brackets") << QStringLiteral("http://[fe80::1]:8096/") << QStringLiteral("[fe80::1]:8096")
                                      << Padlock::NotSecure << true;
    QTest::newRow("shouted scheme") << QStringLiteral("HTTPS://Jellyfin.ORG/") << QStringLiteral("jellyfin.org")
                                    << Padlock::Secure << true;
    // For https the padlock depends on the load: the same address gives Secure once loaded and
    // None before.
    QTest::newRow("https still loading, no padlock yet")
        << QStringLiteral("https://jellyfin.org/") << QStringLiteral("jellyfin.org") << Padlock::None << false;
    QTest::newRow("https that failed, no padlock over the error page")
        << QStringLiteral("https://self-signed.example/") << QStringLiteral("self-signed.example") << Padlock::None
        << false;
    // For http the answer is NotSecure whether or not the page loaded, unlike https, which falls
    // back to None.
    QTest::newRow("http that failed is still not secure")
        << QStringLiteral("http://nowhere.example/") << QStringLiteral("nowhere.example") << Padlock::NotSecure << false;
    // Letters of other scripts that read as a well-known Latin name.
    QTest::newRow("Cyrillic look-alike in its ASCII form")
        << QStringLiteral("https://xn--80ak6aa92e.com/") << QStringLiteral("xn--80ak6aa92e.com") << Padlock::Secure
        << true;
    QTest::newRow("Cyrillic look-alike typed in Unicode, shown in ASCII")
        << QString::fromUtf8("https://\u0430\u0440\u0440\u04cf\u0435.com/") << QStringLiteral("xn--80ak6aa92e.com")
        << Padlock::Secure << true;
    QTest::newRow("one look-alike letter among Latin ones")
        << QStringLiteral("https://xn--pypal-4ve.com/") << QStringLiteral("xn--pypal-4ve.com") << Padlock::Secure
        << true;
    // The ASCII form is not kept for look-alikes: any letter outside ASCII brings it, here the u
    // with two dots.
    QTest::newRow("an honest international name in ASCII too")
        << QString::fromUtf8("https://m\u00fcnchen.de/") << QStringLiteral("xn--mnchen-3ya.de") << Padlock::Secure
        << true;
    // The page counts as loaded, so the missing padlock comes from its scheme and not from its
    // loading. A null and an empty QString compare equal, so host() may return either.
    QTest::newRow("blank page, nothing") << QStringLiteral("about:blank") << QString() << Padlock::None << true;
    QTest::newRow("local file, nothing") << QStringLiteral("file:///usr/share/doc/index.html") << QString()
                                         << Padlock::None << true;
}

void InAppBrowserTest::tellsWhosePageItIs()
{
    using Padlock = BrowserAddress::Padlock;
    QFETCH(QString, page);
    QFETCH(QString, host);
    QFETCH(Padlock, padlock);
    QFETCH(bool, loaded);
    QCOMPARE(BrowserAddress::host(QUrl(page)), host);
    QCOMPARE(BrowserAddress::padlock(QUrl(page), loaded), padlock);
}

void InAppBrowserTest::handsOnlyWebPagesToTheDesktop()
{
    // It takes all three schemes, so an about or file address that got through would land in its
    // list instead of starting a program on the desktop.
    DesktopStandIn desktop;
    for (const auto &scheme : {QStringLiteral("https"), QStringLiteral("about"), QStringLiteral("file")})
        QDesktopServices::setUrlHandler(scheme, &desktop, "open");
    QVERIFY(DesktopBrowser::open(QUrl(QStringLiteral("https://jellyfin.org/docs/"))));
    QVERIFY(!DesktopBrowser::open(QUrl(QStringLiteral("about:blank"))));
    QVERIFY(!DesktopBrowser::open(QUrl(QStringLiteral("file:///etc/passwd"))));
    for (const auto &scheme : {QStringLiteral("https"), QStringLiteral("about"), QStringLiteral("file")})
        QDesktopServices::unsetUrlHandler(scheme);
    // Comparing the whole list also shows that the https page was handed over just once.
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("https://jellyfin.org/docs/"))});
}

void InAppBrowserTest::withoutWindowNothingOpens()
{
    InAppBrowser browser;
    QVERIFY(!InAppBrowser::presentingWindow());
    QVERIFY(!browser.open(QUrl(QStringLiteral("https://jellyfin.org/"))));
    // A refused link must not leave a window behind either.
    QVERIFY(browsers().isEmpty());
}

void InAppBrowserTest::opensOverTheWindow()
{
    // Locals are destroyed in reverse order, so the engine outlives the component and the window
    // made from it.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { visible: true; width: 640; height: 400 }", QUrl());
    // create() leaves ownership with the caller. It returns null when the QML fails, the cast
    // below then gives null too, and the check prints the component's errors.
    std::unique_ptr<QObject> made(component.create());
    auto *window = qobject_cast<QQuickWindow *>(made.get());
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(InAppBrowser::presentingWindow(), window);

    InAppBrowser browser;
    // A window is there now, so this refusal comes from the link itself and not from a missing
    // window.
    QVERIFY(!browser.open(QUrl(QStringLiteral("mailto:someone@example.org"))));
    // Nothing listens there: the page fails to load, and the window still shows.
    QVERIFY(browser.open(QUrl(QStringLiteral("http://127.0.0.1:9/"))));
    // Exactly one also shows that the refused mail link opened nothing.
    QTRY_COMPARE(browsers().size(), 1);
    auto *first = browsers().constFirst();
    QCOMPARE(first->transientParent(), window);
    // As large as the window it covers, whatever size the person gave that one.
    QCOMPARE(first->size(), window->size());

    // A second link opens a second browser over the first.
    first->requestActivate();
    // Both must stay visible: loading the second link into the first window would leave the count
    // at 1.
    QVERIFY(browser.open(QUrl(QStringLiteral("http://127.0.0.1:9/other"))));
    QTRY_COMPARE(browsers().size(), 2);

    first->close();
    // Only the second browser is left now, so constFirst() below can only mean that one.
    QTRY_COMPARE(browsers().size(), 1);

    // What the view's close button and keys ask for closes the window it is in (the keys themselves are the
    // view's test).
    auto *second = browsers().constFirst();
    auto *view = second->findChild<QQuickItem *>(QStringLiteral("browserView"));
    QVERIFY(view);
    // Called by name through the meta-object, so the test needs no C++ type for the view. The
    // result is false when the view has nothing of that name.
    QVERIFY(QMetaObject::invokeMethod(view, "closeRequested"));
    QTRY_VERIFY(browsers().isEmpty());
    // A closed browser is gone, not only hidden.
    QTRY_VERIFY([] {
        // Hidden windows are listed here too, so looking by name alone tells a deleted window from
        // a closed one. The lambda runs again on each try, which leaves the event loop time to
        // delete it.
        const auto windows = QGuiApplication::topLevelWindows();
        return std::none_of(windows.cbegin(), windows.cend(), [](const QWindow *window) {
            return window->objectName() == QLatin1String("browserWindow");
        });
    }());
}

int main(int argc, char **argv)
{
    // This comes before QGuiApplication, which connects to the display when it is constructed. On
    // failure no test runs and the exit code is 2.
    if (!zavelo::test::useAllottedDisplay())
        return 2;
    // Chromium refuses to run as root with its sandbox; only this test, never the application, turns it off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt WebEngine needs shared OpenGL contexts, and the attribute only works when set before the
    // application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    InAppBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inappbrowser.moc"
