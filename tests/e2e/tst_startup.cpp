// Starting the program as a person does: with nothing remembered, with a remembered server and account (the title
// row's sidebar toggle coming only with the sidebar, never over the splash or the greeting), with that server down
// until the person asks again or signs out from the keyboard, and with the window where it was left.

#include "tests/e2e/support/AppHarness.h"
#include "tests/e2e/support/FreePort.h"
#include "tests/e2e/support/TitleRowFrame.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_startup
{

using namespace zavelo;

namespace
{

const QString userName = QStringLiteral("anna");

/// Under a full suite's load (25 to 45 running processes on eight processors) the program takes 9 to 10 s of
/// processor to draw its window up to the sidebar, which is a minute of the clock: its first screens have three.
constexpr int firstScreensWait = 180'000;

/// Whether a request whose path ends so reached the server.
bool askedFor(const FakeJellyfinServer &server, const QString &ending)
{
    const auto requests = server.requests();
    return std::any_of(requests.begin(), requests.end(), [&](const RecordedRequest &request) {
        return request.path.endsWith(ending, Qt::CaseInsensitive);
    });
}

/// Starts the program remembering `server`'s account at `port`, where nothing listens yet, and waits until its
/// window offers to try again.
bool startUnreachable(AppHarness &app, FakeJellyfinServer &server, quint16 port)
{
    server.addUser({userName, QStringLiteral("secret"), {}, std::nullopt});
    app.seedServer(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), userName, QStringLiteral("Fake Jellyfin"));
    return app.seedToken(server.issueToken(userName)) && app.start() && app.waitForFirstScreen();
}

/// Whether the window shows the splash's mark, which is drawn in its middle: something light on the dark canvas.
bool drawsTheMark(const QImage &frame)
{
    if (frame.isNull())
        return false;
    QRect middle(0, 0, 160, 160);
    middle.moveCenter(frame.rect().center());
    return drawsLight(frame, middle);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingSavedSignsOut();
    void savedAccountRestores();
    void unreachableServerOffersRetry();
    void theSignOutQuestionGivesTheFocusBack();
    void theWindowStartsOnTheScreen_data();
    void theWindowStartsOnTheScreen();
    void theWindowComesBackAsItWasLeft();
};

void StartupTest::nothingSavedSignsOut()
{
    AppHarness app;
    QVERIFY(app.clearToken());
    QVERIFY(app.start());
    // The window is mapped before its first frame is drawn.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return drawsTheMark(app.windowFrame());
                 },
                 firstScreensWait),
             qPrintable(app.errors()));
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("splash"));
    // The frame and the task bar draw the window's icon from its X11 property at these sides; a task switcher's
    // larger picture comes from the installed icon theme, which the window's class leads it to. A larger picture
    // in the property would be kept in the program's memory for the whole run.
    QCOMPARE(app.windowIconSides(), QList<int>({16, 24, 32, 48, 64}));
    QVERIFY2(app.waitForTitle(QStringLiteral("Zavelo")), qPrintable(app.windowTitle()));
    // The splash hands over to the welcome.
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("signed-out"));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

void StartupTest::savedAccountRestores()
{
    FakeJellyfinServer server;
    server.addUser({userName, QStringLiteral("secret"), {}, std::nullopt});
    QVERIFY(server.listen());
    AppHarness app;
    app.seedServer(server.url(), userName, QStringLiteral("Fake Jellyfin"));
    QVERIFY(app.seedToken(server.issueToken(userName)));
    QVERIFY(app.start());
    // Frame by frame until the sidebar shows: the toggle is never drawn while the splash or the greeting still
    // covers the sidebar, also once the window is titled for Home. The two fade in together.
    int frames = 0;
    bool toggleWithoutSidebar = false;
    bool readyUnderCover = false;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     const auto frame = app.windowFrame();
                     if (frame.isNull())
                         return false;
                     ++frames;
                     const QRect row = titleRowBand(frame);
                     const bool sidebar = drawsLight(frame, sidebarHeaderArea(row));
                     toggleWithoutSidebar =
                         drawsLight(frame, sidebarToggleArea(row)) && drawsNothing(frame, sidebarHeaderArea(row));
                     if (toggleWithoutSidebar)
                         app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("toggle-without-sidebar"));
                     if (!sidebar && !readyUnderCover && app.windowTitle() == QStringLiteral("Home")) {
                         readyUnderCover = true;
                         app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("ready-under-splash"));
                     }
                     return toggleWithoutSidebar || sidebar;
                 },
                 firstScreensWait),
             qPrintable(app.errors()));
    QVERIFY2(!toggleWithoutSidebar,
             qPrintable(QStringLiteral("a toggle without the sidebar after %1 frames").arg(frames)));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return askedFor(server, QStringLiteral("/Views"));
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.windowTitle()));
    QTRY_VERIFY_WITH_TIMEOUT(app.showsContent(), 20'000);
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("restored"));
    // The in-app browser's engine loads with the first web link, and the player's libmpv with the first play,
    // never at start.
    QVERIFY(!app.hasLoaded(QStringLiteral("libQt6WebEngineCore")));
    QVERIFY(!app.hasLoaded(QStringLiteral("libmpv")));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

void StartupTest::unreachableServerOffersRetry()
{
    const auto port = freePort();
    FakeJellyfinServer server;
    AppHarness app;
    QVERIFY(startUnreachable(app, server, port));
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("offline"));

    QVERIFY(server.listen(port));
    QVERIFY(app.keyUntilSeen(QStringLiteral("Tab")));
    app.key(QStringLiteral("Return"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return askedFor(server, QStringLiteral("/Views"));
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.windowTitle()));
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("retried"));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

void StartupTest::theSignOutQuestionGivesTheFocusBack()
{
    const auto port = freePort();
    FakeJellyfinServer server;
    AppHarness app;
    QVERIFY(startUnreachable(app, server, port));

    // Try Again, then Sign Out, which asks the question; Escape closes it, and Return on the button it gave the
    // focus back to asks again.
    QVERIFY(app.keyUntilSeen(QStringLiteral("Tab")));
    QVERIFY(app.waitForStill());
    QVERIFY(app.keyAndSettle(QStringLiteral("Tab")));
    const bool asked = app.keyAndSettle(QStringLiteral("Return"));
    // Keys can go astray while the machine is at its busiest: the picture shows where the focus was.
    app.screenshot(QStringLiteral("e2e_startup"),
                   asked ? QStringLiteral("sign-out-question") : QStringLiteral("sign-out-question-not-asked"));
    QVERIFY(asked);
    QVERIFY(app.keyAndSettle(QStringLiteral("Escape")));
    QVERIFY(app.keyAndSettle(QStringLiteral("Return")));

    // Its Sign Out, before the focused Cancel, signs out: the keyring lets go of the token and the sign-in
    // screen comes.
    QVERIFY(app.keyAndSettle(QStringLiteral("shift+Tab")));
    app.key(QStringLiteral("Return"));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return !app.storedToken().has_value();
                 },
                 30'000),
             qPrintable(app.errors()));
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("signed-out-from-offline"));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

void StartupTest::theWindowStartsOnTheScreen_data()
{
    QTest::addColumn<std::optional<QRect>>("saved");
    QTest::addColumn<QRect>("shown");
    QTest::addColumn<QString>("step");

    // The test display is one screen of 1920 × 1080 without panels.
    QTest::newRow("nothing saved: the default size in the middle")
        << std::optional<QRect>() << QRect(320, 140, 1280, 800) << QStringLiteral("first-start");
    QTest::newRow("left on a screen unplugged since: in the middle")
        << std::optional(QRect(-1700, 200, 1400, 900)) << QRect(260, 90, 1400, 900) << QStringLiteral("screen-gone");
    QTest::newRow("left bigger than the screen: the screen's size")
        << std::optional(QRect(100, 100, 2560, 1440)) << QRect(0, 0, 1920, 1080) << QStringLiteral("too-big");
}

void StartupTest::theWindowStartsOnTheScreen()
{
    QFETCH(std::optional<QRect>, saved);
    QFETCH(QRect, shown);
    QFETCH(QString, step);
    AppHarness app;
    QVERIFY(app.clearToken());
    if (saved)
        app.seedWindowFrame(*saved);
    QVERIFY(app.start());
    QVERIFY(app.waitForStill());
    QCOMPARE(app.windowGeometry(), shown);
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("window-") + step);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

void StartupTest::theWindowComesBackAsItWasLeft()
{
    const QRect left(100, 60, 1500, 900);
    AppHarness app;
    QVERIFY(app.clearToken());
    QVERIFY(app.start());
    QVERIFY(app.waitForStill());
    app.resize(left.width(), left.height());
    app.move(left.x(), left.y());
    QTRY_COMPARE(app.windowGeometry(), left);
    QVERIFY(app.waitForStill());
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));

    QVERIFY(app.start());
    QVERIFY(app.waitForStill());
    QCOMPARE(app.windowGeometry(), left);
    app.screenshot(QStringLiteral("e2e_startup"), QStringLiteral("window-restarted"));
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(StartupTest)

} // namespace tst_startup

#include "tst_startup.moc"
