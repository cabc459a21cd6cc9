// The in-app browser's bar over a real web page served from this process: whose page it is and whether it came
// over an encrypted connection, the page's history, the desktop's own browser, the keys that close it and the
// keyboard reaching every button by name, and links to anything but a web page kept from the desktop.

#include "tests/support/AllottedDisplay.h"
#include "tests/support/ViewHarness.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <unistd.h>

namespace
{

const QUrl browserView(QStringLiteral("qrc:/qt/qml/Zavelo/Browser/BrowserView.qml"));
const QUrl browserWindow(QStringLiteral("qrc:/qt/qml/Zavelo/Browser/BrowserWindow.qml"));

/// Two pages, the first linking the second, and a page of one link to any address.
class Pages
{
public:
    bool listen()
    {
        m_server.route(QStringLiteral("/first"), []() -> QHttpServerResponse {
            return {QByteArrayLiteral("text/html"),
                    QByteArrayLiteral("<html><head><title>First</title></head>"
                                      "<body><a href=\"/second\">Second</a></body></html>")};
        });
        m_server.route(QStringLiteral("/second"), []() -> QHttpServerResponse {
            return {QByteArrayLiteral("text/html"),
                    QByteArrayLiteral("<html><head><title>Second</title></head><body>Second</body></html>")};
        });
        // One link, as big as the page, to the address in the query's `to`. Its title says when the pointer has
        // moved over the link, and when the link was clicked.
        m_server.route(QStringLiteral("/link"), [](const QHttpServerRequest &request) -> QHttpServerResponse {
            const auto to = request.query().queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded);
            return {QByteArrayLiteral("text/html"),
                    QStringLiteral("<html><head><title>Link</title></head><body style=\"margin:0\">"
                                   "<a href=\"%1\" style=\"display:block;height:100vh\""
                                   " onmousemove=\"if (document.title === 'Link') document.title = 'Pointed'\""
                                   " onclick=\"document.title = 'Clicked'\">Elsewhere</a></body></html>")
                        .arg(to.toHtmlEscaped())
                        .toUtf8()};
        });
        // A page named with whatever setTitle() gave.
        m_server.route(QStringLiteral("/titled"), [title = m_title]() -> QHttpServerResponse {
            return {QByteArrayLiteral("text/html"),
                    QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                   "<body>Titled</body></html>")
                        .arg(title->toHtmlEscaped())
                        .toUtf8()};
        });
        m_port = m_server.listen(QHostAddress::LocalHost);
        return m_port > 0;
    }

    void setTitle(const QString &title)
    {
        *m_title = title;
    }

    QUrl page(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

    QUrl link(const QUrl &to) const
    {
        auto url = page(QStringLiteral("/link"));
        url.setQuery(QStringLiteral("to=") + QString::fromLatin1(QUrl::toPercentEncoding(to.toString())));
        return url;
    }

    int port() const
    {
        return m_port;
    }

private:
    QHttpServer m_server;
    std::shared_ptr<QString> m_title = std::make_shared<QString>();
    int m_port = 0;
};

/// Stands in for the desktop's web browser.
class DesktopStandIn : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url)
    {
        opened.append(url);
    }
};

/// A property of one of the view's loading reports, which reach a test only as gadgets.
QVariant loadingField(const QVariant &info, const char *name)
{
    const auto *meta = info.metaType().metaObject();
    return meta->property(meta->indexOfProperty(name)).readOnGadget(info.constData());
}

/// Whether `loads` (of the view's loadingChanged) holds the end of a load of `url`, whichever way it ended.
bool loadEnded(const QSignalSpy &loads, const QUrl &url)
{
    return std::any_of(loads.cbegin(), loads.cend(), [&](const QList<QVariant> &arguments) {
        return loadingField(arguments.at(0), "url").toUrl() == url
            && loadingField(arguments.at(0), "status").toString() != QLatin1String("LoadStartedStatus");
    });
}

QString accessibleName(QQuickItem *item)
{
    auto *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class BrowserViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ViewHarness> m_view;
    QQuickItem *m_root = nullptr;

    bool show(const QUrl &url, QSize size = QSize(900, 600))
    {
        m_view = std::make_unique<ViewHarness>(size);
        m_root = m_view->load(browserView, {{QStringLiteral("url"), url}});
        return m_root;
    }

    QQuickItem *find(const char *name) const
    {
        return m_view->find(QString::fromLatin1(name));
    }

    /// The page at `path` has loaded: it has its address and its own title.
    bool showing(const Pages &pages, const QString &path, const QString &title) const
    {
        return showing(pages.page(path), title);
    }
    bool showing(const QUrl &url, const QString &title) const
    {
        auto *page = find("browserPage");
        return page->property("url").toUrl() == url && !page->property("loading").toBool()
            && m_root->property("title").toString() == title;
    }

    /// Moves the pointer over the middle of `item`, a pixel aside every other time so that each call is a move,
    /// and tells whether the page under it has seen the pointer: the engine passes the pointer on to a page only
    /// once the page is ready for it, and a click before that is lost.
    bool pointed(QQuickItem *item)
    {
        const QPointF middle(item->width() / 2 + (++m_moves % 2), item->height() / 2);
        QTest::mouseMove(&m_view->window(), item->mapToScene(middle).toPoint());
        return m_root->property("title").toString() == QStringLiteral("Pointed");
    }
    int m_moves = 0;

private Q_SLOTS:
    void cleanup()
    {
        if (m_view)
            QVERIFY2(m_view->warnings().isEmpty(), qPrintable(m_view->warnings().join(u'\n')));
        m_root = nullptr;
        m_view.reset();
    }

    void theBarFollowsThePage()
    {
        Pages pages;
        QVERIFY(pages.listen());
        QVERIFY2(show(pages.page(QStringLiteral("/first"))), qPrintable(m_view->warnings().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages, QStringLiteral("/first"), QStringLiteral("First")), 20'000);

        // Plain http: the host with its port, said to be not secure, and no padlock.
        QCOMPARE(find("browserHost")->property("text").toString(), QStringLiteral("127.0.0.1:%1").arg(pages.port()));
        QVERIFY(find("browserNotSecure")->isVisible());
        QCOMPARE(find("browserNotSecure")->property("text").toString(), QStringLiteral("Not Secure"));
        QVERIFY(!find("browserPadlock")->isVisible());
        QVERIFY(!find("browserBack")->isEnabled());
        QVERIFY(!find("browserForward")->isEnabled());
        QVERIFY(find("browserOpenOutside")->isEnabled());
        m_view->screenshot(QStringLiteral("browserview"), QStringLiteral("not-secure"));

        // Following a link makes a history to go back in, and going back one to go forward in.
        find("browserPage")->setProperty("url", pages.page(QStringLiteral("/second")));
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages, QStringLiteral("/second"), QStringLiteral("Second")), 20'000);
        QTRY_VERIFY(find("browserBack")->isEnabled());
        QVERIFY(!find("browserForward")->isEnabled());
        m_view->click(find("browserBack"));
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages, QStringLiteral("/first"), QStringLiteral("First")), 20'000);
        QTRY_VERIFY(find("browserForward")->isEnabled());
        QVERIFY(!find("browserBack")->isEnabled());
        m_view->screenshot(QStringLiteral("browserview"), QStringLiteral("after-back"));
        m_view->click(find("browserForward"));
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages, QStringLiteral("/second"), QStringLiteral("Second")), 20'000);

        // "Open in Browser" hands the page the bar shows now to the desktop.
        DesktopStandIn desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &desktop, "open");
        m_view->click(find("browserOpenOutside"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(desktop.opened, QList<QUrl>{pages.page(QStringLiteral("/second"))});
    }

    // A page names itself as long as it likes; the desktop shows the window's title on one line of a task bar, so it
    // is cut as the main window's is, never inside a character.
    void theWindowTitleIsCutLikeTheMainWindows_data()
    {
        QTest::addColumn<QString>("pageTitle");
        QTest::addColumn<QString>("windowTitle");
        QTest::newRow("a short title whole") << QStringLiteral("First") << QStringLiteral("First");
        const QString name = QStringLiteral("Arrival ").repeated(12'500).trimmed();
        QTest::newRow("a long title cut") << name << name.first(120) + QChar(0x2026);
        // Each emoji is two code units after the first letter: the 120th unit is half of one.
        const QString emoji = QStringLiteral("a") + QString::fromUtf8("\U0001F600").repeated(100);
        QTest::newRow("a cut keeps a character whole") << emoji << emoji.first(119) + QChar(0x2026);
    }
    void theWindowTitleIsCutLikeTheMainWindows()
    {
        QFETCH(QString, pageTitle);
        QFETCH(QString, windowTitle);
        Pages pages;
        pages.setTitle(pageTitle);
        QVERIFY(pages.listen());
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, browserWindow);
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{QStringLiteral("url"), pages.page(QStringLiteral("/titled"))}}));
        auto *window = qobject_cast<QQuickWindow *>(made.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        window->resize(640, 400);
        window->show();
        auto *view = window->findChild<QQuickItem *>(QStringLiteral("browserView"));
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("title").toString().isEmpty(), 20'000);
        QTRY_COMPARE_WITH_TIMEOUT(window->title(), windowTitle, 20'000);
    }

    void anEncryptedAddressThatFailsShowsNoPadlock()
    {
        // Nothing answers there: the engine shows its error page, which no padlock may vouch for; the bar still
        // tells which address it is.
        QVERIFY(show(QUrl(QStringLiteral("https://127.0.0.1:9/help"))));
        QTRY_VERIFY_WITH_TIMEOUT(!find("browserPage")->property("loading").toBool(), 20'000);
        QCOMPARE(find("browserHost")->property("text").toString(), QStringLiteral("127.0.0.1:9"));
        QVERIFY(!find("browserPadlock")->isVisible());
        QVERIFY(!find("browserNotSecure")->isVisible());
        m_view->screenshot(QStringLiteral("browserview"), QStringLiteral("encrypted-address-failed"));
    }

    void aLinkOfAnotherKindStaysInThePage_data()
    {
        QTest::addColumn<QUrl>("link");
        QTest::newRow("mail") << QUrl(QStringLiteral("mailto:someone@example.com"));
        QTest::newRow("file share") << QUrl(QStringLiteral("smb://evil.example/share"));
        QTest::newRow("custom") << QUrl(QStringLiteral("zavelo-test://open/this"));
    }
    void aLinkOfAnotherKindStaysInThePage()
    {
        QFETCH(QUrl, link);
        Pages pages;
        QVERIFY(pages.listen());
        QVERIFY(show(pages.link(link)));
        auto *page = find("browserPage");
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages.link(link), QStringLiteral("Link")), 20'000);
        QTRY_VERIFY_WITH_TIMEOUT(pointed(page), 20'000);
        DesktopStandIn desktop;
        QDesktopServices::setUrlHandler(link.scheme(), &desktop, "open");
        const auto unset = qScopeGuard([&] {
            QDesktopServices::unsetUrlHandler(link.scheme());
        });
        QSignalSpy loads(page, SIGNAL(loadingChanged(QWebEngineLoadingInfo)));
        m_view->click(page);
        // The page took the click, so the link's load starts.
        QTRY_COMPARE_WITH_TIMEOUT(m_root->property("title").toString(), QStringLiteral("Clicked"), 20'000);
        // The engine decides on a hand-off while that load runs: once it has ended, a hand-off would have reached
        // the desktop.
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.opened.isEmpty() || loadEnded(loads, link), 20'000);
        QCOMPARE(desktop.opened, QList<QUrl>());
        QVERIFY(showing(pages.link(link), QStringLiteral("Clicked")));
        m_view->screenshot(
            QStringLiteral("browserview"),
            QStringLiteral("kept-%1-link").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
    }

    void keysAskToClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void keysAskToClose()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Pages pages;
        QVERIFY(pages.listen());
        QVERIFY(show(pages.page(QStringLiteral("/first"))));
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages, QStringLiteral("/first"), QStringLiteral("First")), 20'000);
        QSignalSpy closes(m_root, SIGNAL(closeRequested()));
        // Also while the page itself has the keyboard.
        QTRY_VERIFY(find("browserPage")->hasActiveFocus());
        m_view->keyClick(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(closes.count(), 1);
    }

    void theKeyboardReachesEveryButtonByName()
    {
        Pages pages;
        QVERIFY(pages.listen());
        QVERIFY(show(pages.page(QStringLiteral("/first"))));
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages, QStringLiteral("/first"), QStringLiteral("First")), 20'000);
        find("browserPage")->setProperty("url", pages.page(QStringLiteral("/second")));
        QTRY_VERIFY_WITH_TIMEOUT(showing(pages, QStringLiteral("/second"), QStringLiteral("Second")), 20'000);
        QTRY_VERIFY(find("browserBack")->isEnabled());

        // From the first button on, Tab walks the bar in reading order; the disabled Forward is passed over.
        find("browserBack")->forceActiveFocus(Qt::TabFocusReason);
        const QList<QPair<const char *, QString>> order = {
            {"browserReload", QStringLiteral("Reload")},
            {"browserOpenOutside", QStringLiteral("Open in Browser")},
            {"browserClose", QStringLiteral("Close")},
        };
        QCOMPARE(accessibleName(find("browserBack")), QStringLiteral("Back"));
        QCOMPARE(accessibleName(find("browserForward")), QStringLiteral("Forward"));
        for (const auto &[name, accessible] : order) {
            m_view->keyClick(Qt::Key_Tab);
            QTRY_VERIFY2(find(name)->hasActiveFocus(), name);
            QCOMPARE(accessibleName(find(name)), accessible);
            QCOMPARE(QAccessible::queryAccessibleInterface(find(name))->role(), QAccessible::Button);
        }
        m_view->screenshot(QStringLiteral("browserview"), QStringLiteral("close-focused"));
        // Space on the focused Close asks to close, as a click does.
        QSignalSpy closes(m_root, SIGNAL(closeRequested()));
        m_view->keyClick(Qt::Key_Space);
        QCOMPARE(closes.count(), 1);
        // Backwards again to the start.
        m_view->keyClick(Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(find("browserOpenOutside")->hasActiveFocus());
    }
};

int main(int argc, char **argv)
{
    if (!zavelo::test::useAllottedDisplay())
        return 2;
    // Chromium refuses to run as root with its sandbox; only this test, never the application, turns it off.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    BrowserViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserview.moc"
