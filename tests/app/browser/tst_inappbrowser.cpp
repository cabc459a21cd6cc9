// Which links the in-app browser takes, and the browser window it shows over the application's.

#include "app/browser/InAppBrowser.h"
#include "tests/support/AllottedDisplay.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <unistd.h>

using namespace zavelo;

namespace
{

/// The browser windows shown now.
QList<QWindow *> browsers()
{
    QList<QWindow *> found;
    for (auto *window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QLatin1String("browserWindow") && window->isVisible())
            found.append(window);
    }
    return found;
}

} // namespace

class InAppBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesWebLinksOnly_data();
    void takesWebLinksOnly();
    void withoutWindowNothingOpens();
    void opensOverTheWindow();
};

void InAppBrowserTest::takesWebLinksOnly_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("taken");
    QTest::newRow("https") << QStringLiteral("https://jellyfin.org/docs/") << true;
    QTest::newRow("http") << QStringLiteral("http://192.168.1.20:8096/") << true;
    // The URL type reports schemes in lower case, so a shouted scheme is a web link too.
    QTest::newRow("HTTPS") << QStringLiteral("HTTPS://jellyfin.org/") << true;
    QTest::newRow("mail") << QStringLiteral("mailto:someone@example.org") << false;
    QTest::newRow("no scheme") << QStringLiteral("jellyfin.org/docs") << false;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
}

void InAppBrowserTest::takesWebLinksOnly()
{
    QFETCH(QString, link);
    QFETCH(bool, taken);
    QCOMPARE(InAppBrowser::takesLink(QUrl(link)), taken);
}

void InAppBrowserTest::withoutWindowNothingOpens()
{
    InAppBrowser browser;
    QVERIFY(!InAppBrowser::presentingWindow());
    QVERIFY(!browser.open(QUrl(QStringLiteral("https://jellyfin.org/"))));
    QVERIFY(browsers().isEmpty());
}

void InAppBrowserTest::opensOverTheWindow()
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { visible: true; width: 640; height: 480 }", QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto *window = qobject_cast<QQuickWindow *>(made.get());
    QVERIFY2(window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(InAppBrowser::presentingWindow(), window);

    InAppBrowser browser;
    QVERIFY(!browser.open(QUrl(QStringLiteral("mailto:someone@example.org"))));
    // Nothing listens there: the page fails to load, and the window still shows.
    QVERIFY(browser.open(QUrl(QStringLiteral("http://127.0.0.1:9/"))));
    QTRY_COMPARE(browsers().size(), 1);
    auto *first = browsers().constFirst();
    QCOMPARE(first->transientParent(), window);

    // A second link opens a second browser over the first.
    first->requestActivate();
    QVERIFY(browser.open(QUrl(QStringLiteral("http://127.0.0.1:9/other"))));
    QTRY_COMPARE(browsers().size(), 2);

    first->close();
    QTRY_COMPARE(browsers().size(), 1);
}

int main(int argc, char **argv)
{
    if (!zavelo::test::useAllottedDisplay())
        return 2;
    // Chromium refuses to run as root with its sandbox; only this test, never the application, turns it off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    InAppBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inappbrowser.moc"
