// The real client over real HTTP against the fake Jellyfin server on the loopback interface.

#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTest>

namespace tst_jellyfinclient_fakeserver
{

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

// Listening without a port number lets the system pick a free one. The server is destroyed on
// return, which closes the port again, so a later connection is refused unless another process has
// taken it meanwhile.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

// Each test starts with a fresh network manager and a fresh server from init(), so users, tokens,
// delays and forced answers do not carry over. Client calls are tasks and do their work while
// awaitTask() waits for them.
class JellyfinClientFakeServerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;

    // An empty url means the fake server, which must already exist. Each call makes a new client
    // with no memory of earlier ones, so a test that spans several steps, such as starting and
    // polling Quick Connect, has to hold on to one client.
    std::unique_ptr<JellyfinClient> client(std::optional<QString> token = std::nullopt, QUrl url = {})
    {
        return makeTestClient(url.isEmpty() ? m_server->url() : url, std::move(token), *m_network);
    }

    // Sends a bare GET without the client's headers, so the answer depends on the URL alone. It
    // gives -1 if nothing arrives within 10 seconds, which no HTTP status equals. The wait runs
    // the event loop, which the reply needs to make progress.
    int statusOf(const QUrl &url)
    {
        std::unique_ptr<QNetworkReply> reply(m_network->get(QNetworkRequest(url)));
        if (!QTest::qWaitFor(
                [&] {
                    return reply->isFinished();
                },
                10'000))
            return -1;
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

private Q_SLOTS:
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        // The server lives under /jf, so a client that dropped the base path would ask for the
        // wrong address.
        m_server = std::make_unique<FakeJellyfinServer>(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(m_server->listen());
        m_server->setServerName(QStringLiteral("Living Room"));
        // The tests sign in as this user, and img1 comes back as the avatar tag of the session.
        m_server->addUser({QStringLiteral("ann"), QStringLiteral("secret"), QString(), QStringLiteral("img1")});
    }

    void cleanup()
    {
        m_server.reset();
        m_network.reset();
    }

    void serverCheck()
    {
        const auto found = awaitTask(client()->checkServer(m_server->url(), 5));
        QCOMPARE(found->value(), QStringLiteral("Living Room"));
        QCOMPARE(m_server->requests().last().path, QStringLiteral("/jf/System/Info/Public"));

        m_server->setPublicInfoMode(PublicInfoMode::htmlPage);
        QVERIFY(awaitTask(client()->checkServer(m_server->url(), 5))->error() == ServerCheckFailure::notJellyfin);
        m_server->setPublicInfoMode(PublicInfoMode::jellyfin);

        // The answer is held for 3 seconds while the check may take 0.3, so the client gives up
        // first. The delay stays set, but the last check goes to another port and is not held up
        // by it.
        m_server->setDelay(QStringLiteral("/System/Info/Public"), 3s);
        QVERIFY(awaitTask(client()->checkServer(m_server->url(), 0.3))->error() == ServerCheckFailure::noAnswer);

        QUrl closed(QStringLiteral("http://127.0.0.1"));
        closed.setPort(closedPort());
        QVERIFY(awaitTask(client()->checkServer(closed, 5))->error() == ServerCheckFailure::noAnswer);
    }

    void untrustedCertificate()
    {
        // This server speaks TLS with a certificate the client has no reason to trust. The check
        // has to name that cause instead of reporting a plain missing answer.
        FakeJellyfinServer tls(FakeServerOptions{QString(), true});
        QVERIFY(tls.listen());
        QUrl url = tls.url();
        url.setHost(QStringLiteral("localhost"));
        const auto result = awaitTask(client()->checkServer(url, 5));
        QVERIFY(result->error() == ServerCheckFailure::untrustedCertificate);
    }

    void passwordSignIn()
    {
        // The same client is used for both attempts, so a wrong password must not keep it from
        // signing in afterwards.
        const auto signedOut = client();
        QCOMPARE(awaitTask(signedOut->signIn(QStringLiteral("ann"), QStringLiteral("wrong")))->error(),
                 ZaveloError::invalidCredentials());
        const auto session = awaitTask(signedOut->signIn(QStringLiteral("ann"), QStringLiteral("secret")))->value();
        QCOMPARE(session.userName, QStringLiteral("ann"));
        // This client has made no server check, so it does not know the name "Living Room" and
        // falls back to the host of its address.
        QCOMPARE(session.serverName, QStringLiteral("127.0.0.1"));
        QVERIFY(session.avatar && session.avatar->tag == QStringLiteral("img1"));
        QVERIFY(m_server->hasToken(session.accessToken));
        const auto auth = m_server->requests().last().header("Authorization");
        QVERIFY(auth.contains("DeviceId=\"device-1\""));

        // The password is right this time. A server error must come out as unreachable and not as
        // wrong credentials.
        m_server->forceResponse(QStringLiteral("/Users/AuthenticateByName"), 500);
        QCOMPARE(awaitTask(client()->signIn(QStringLiteral("ann"), QStringLiteral("secret")))->error(),
                 ZaveloError::unreachable());
    }

    void quickConnect()
    {
        // One client has to start and poll, because it keeps the secret of the attempt between the
        // calls.
        const auto signedOut = client();
        const auto code = awaitTask(signedOut->startQuickConnect())->value();
        // Waiting for approval is not an error: the poll succeeds and carries no session.
        QCOMPARE(awaitTask(signedOut->pollQuickConnect())->value(), std::nullopt);
        QVERIFY(m_server->approveQuickConnect(code));
        const auto session = awaitTask(signedOut->pollQuickConnect())->value();
        QVERIFY(session && m_server->hasToken(session->accessToken));
        // The poll that brings the session also stores its token in the client, which is signed in
        // from then on.
        QCOMPARE(signedOut->accessToken(), session->accessToken);

        // A new client with an attempt of its own, since the first one has already finished its
        // attempt.
        const auto expiring = client();
        QVERIFY(awaitTask(expiring->startQuickConnect())->ok());
        m_server->expireQuickConnect();
        QCOMPARE(awaitTask(expiring->pollQuickConnect())->error(), ZaveloError::quickConnectExpired());

        m_server->setQuickConnectEnabled(false);
        QCOMPARE(awaitTask(client()->startQuickConnect())->error(), ZaveloError::quickConnectDisabled());
    }

    void reportsAndSignOut()
    {
        // The token is issued directly by the server, so the test needs no sign-in.
        const auto token = m_server->issueToken(QStringLiteral("ann"));
        const auto signedIn = client(token);
        QVERIFY(awaitTask(signedIn->reportStart(QStringLiteral("i1"), QStringLiteral("i1"), Duration::seconds(12), {}))
                    ->ok());
        QVERIFY(awaitTask(signedIn->reportStopped(QStringLiteral("i1"),
                                                  QStringLiteral("i1"),
                                                  Duration::seconds(90),
                                                  QStringLiteral("play-1")))
                    ->ok());
        const auto reports = m_server->playbackReports();
        QCOMPARE(reports.size(), 2);
        // A tick is 100 nanoseconds, so 90 seconds are 90 x 10,000,000 = 900,000,000 ticks.
        QCOMPARE(reports.at(1).body.value(QStringLiteral("PositionTicks")).toInteger(), 900'000'000);
        QCOMPARE(reports.at(1).body.value(QStringLiteral("PlayMethod")).toString(), QStringLiteral("Transcode"));

        QVERIFY(awaitTask(signedIn->signOut())->ok());
        // Signing out has to take effect at both ends: the server drops the token and the client
        // forgets it.
        QVERIFY(!m_server->hasToken(token));
        QCOMPARE(signedIn->accessToken(), std::nullopt);

        // The server no longer knows the token: a report made with it is refused as unauthorized.
        const auto stale = client(token);
        QCOMPARE(awaitTask(stale->reportProgress(QStringLiteral("i1"), QStringLiteral("i1"), {}, {}))->error(),
                 ZaveloError::unauthorized());
    }

    void streamURLIsAcceptedByACurrentServer()
    {
        const auto token = m_server->issueToken(QStringLiteral("ann"));
        const auto url = client(token)->streamURL(QStringLiteral("i1")).value();
        // No Authorization header is sent, so the key in the query is what lets this request
        // through.
        QCOMPARE(statusOf(url), 200);
        auto legacy = url;
        // Same path and same token, but the key is named api_key instead of ApiKey, and the server
        // answers 401.
        legacy.setQuery(QStringLiteral("static=true&MediaSourceId=i1&api_key=") + token);
        QCOMPARE(statusOf(legacy), 401);
    }
};

ZAVELO_TEST_GUILESS_MAIN(JellyfinClientFakeServerTest)

} // namespace tst_jellyfinclient_fakeserver

#include "tst_jellyfinclient_fakeserver.moc"
