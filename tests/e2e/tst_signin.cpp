// Signing in from a fresh start, as a person does it with the keyboard: the welcome, the server's address, then a
// password (also typed again after a wrong one) or a Quick Connect code approved on the server.

#include "tests/e2e/support/AppHarness.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_signin
{

using namespace zavelo;

namespace
{

const QString userName = QStringLiteral("anna");
const QString password = QStringLiteral("secret");

qsizetype requestsEndingIn(const FakeJellyfinServer &server, const QString &ending)
{
    const auto requests = server.requests();
    return std::count_if(requests.begin(), requests.end(), [&](const RecordedRequest &request) {
        return request.path.endsWith(ending, Qt::CaseInsensitive);
    });
}

} // namespace

class SignInTest : public QObject
{
    Q_OBJECT

private:
    /// Starts with nothing saved and goes from the welcome to the step after the address.
    void reachTheServer(AppHarness &app, const FakeJellyfinServer &server)
    {
        QVERIFY(app.clearToken());
        QVERIFY(app.start());
        QVERIFY(app.waitForFirstScreen());
        QVERIFY(app.keyUntilSeen(QStringLiteral("Tab")));
        // The focus ring settles first, so that the next change the window shows is the address step sliding in.
        QVERIFY(app.waitForStill());
        QVERIFY(app.keyAndSettle(QStringLiteral("Return")));
        QVERIFY(app.typeIntoArrivingField(server.url().authority()));
        app.key(QStringLiteral("Return"));
        const bool reached = QTest::qWaitFor(
            [&] {
                return requestsEndingIn(server, QStringLiteral("/System/Info/Public")) > 0;
            },
            20'000);
        // Keys typed into the window can go astray while the machine is at its busiest: the picture shows where.
        if (!reached)
            app.screenshot(QStringLiteral("e2e_signin"), QStringLiteral("address-not-sent"));
        QVERIFY(reached);
        QVERIFY(app.waitForStill());
    }

private Q_SLOTS:
    void aTypedPasswordSignsIn();
    void aWrongPasswordIsTypedOver();
    void anApprovedCodeSignsIn();
};

void SignInTest::aTypedPasswordSignsIn()
{
    FakeJellyfinServer server;
    server.addUser({userName, password, {}, std::nullopt});
    QVERIFY(server.listen());
    AppHarness app;
    reachTheServer(app, server);
    app.screenshot(QStringLiteral("e2e_signin"), QStringLiteral("password-step"));
    QVERIFY(app.typeIntoArrivingField(userName));
    app.key(QStringLiteral("Tab"));
    app.type(password);
    app.key(QStringLiteral("Return"));
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.errors()));
    app.screenshot(QStringLiteral("e2e_signin"), QStringLiteral("signed-in"));
    // The keyring's write completes after the window changed.
    QTRY_VERIFY_WITH_TIMEOUT(app.storedToken() && server.hasToken(*app.storedToken()), 10'000);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

void SignInTest::aWrongPasswordIsTypedOver()
{
    FakeJellyfinServer server;
    server.addUser({userName, password, {}, std::nullopt});
    QVERIFY(server.listen());
    AppHarness app;
    reachTheServer(app, server);
    QVERIFY(app.typeIntoArrivingField(userName));
    app.key(QStringLiteral("Tab"));
    app.type(QStringLiteral("not it"));
    app.key(QStringLiteral("Return"));
    QTRY_COMPARE_WITH_TIMEOUT(requestsEndingIn(server, QStringLiteral("/Users/AuthenticateByName")), 1, 20'000);
    // "Signing In…" turns while the answer is on its way: the window rests once the refusal shows.
    QVERIFY(app.waitForStill());
    app.screenshot(QStringLiteral("e2e_signin"), QStringLiteral("wrong-password"));
    QCOMPARE(app.windowTitle(), QStringLiteral("Zavelo"));
    QVERIFY(!app.storedToken());

    // The refused password keeps the keyboard, selected: the right one typed at once, without a click, replaces it.
    QVERIFY(app.typeIntoArrivingField(password));
    app.key(QStringLiteral("Return"));
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.errors()));
    QCOMPARE(requestsEndingIn(server, QStringLiteral("/Users/AuthenticateByName")), 2);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

void SignInTest::anApprovedCodeSignsIn()
{
    FakeJellyfinServer server;
    server.addUser({userName, password, {}, std::nullopt});
    server.setQuickConnectEnabled(true);
    QString shownCode;
    connect(&server, &FakeJellyfinServer::quickConnectStarted, this, [&](const QString &code) {
        shownCode = code;
    });
    QVERIFY(server.listen());
    AppHarness app;
    reachTheServer(app, server);
    // From the user name, once it holds the keys, past the password and "Sign In" to "Use Quick Connect".
    QVERIFY(app.waitForFieldFocus());
    for (int tab = 0; tab < 3; ++tab)
        app.key(QStringLiteral("Tab"));
    app.key(QStringLiteral("Return"));
    QTRY_VERIFY_WITH_TIMEOUT(!shownCode.isEmpty(), 20'000);
    // The step waits with a moving activity mark: it never rests.
    QTest::qWait(2000);
    app.screenshot(QStringLiteral("e2e_signin"), QStringLiteral("code-step"));
    QVERIFY(server.approveQuickConnect(shownCode, userName));
    QVERIFY2(app.waitForTitle(QStringLiteral("Home")), qPrintable(app.errors()));
    // The keyring's write completes after the window changed.
    QTRY_VERIFY_WITH_TIMEOUT(app.storedToken() && server.hasToken(*app.storedToken()), 10'000);
    QVERIFY2(app.quit() == AppHarness::cleanExit, qPrintable(app.errors()));
}

ZAVELO_TEST_MAIN(SignInTest)

} // namespace tst_signin

#include "tst_signin.moc"
