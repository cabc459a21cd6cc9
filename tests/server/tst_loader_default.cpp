#include "server/transport/DefaultLoader.h"

#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

using LoadResult = Result<ServerResponse, LoadFailure>;

ServerRequest requestTo(const QUrl &base, const QString &path)
{
    ServerRequest request;
    request.url = base;
    request.url.setPath(base.path() + path);
    return request;
}

std::optional<TransportFailure> transportFailureOf(const LoadResult &result)
{
    if (result.ok())
        return std::nullopt;
    const auto *failure = std::get_if<TransportFailure>(&result.error());
    return failure ? std::optional(*failure) : std::nullopt;
}

/// A port on the loopback interface that nothing listens on.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

class DefaultLoaderTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;

    LoadResult load(const ServerRequest &request)
    {
        const auto task = defaultLoader(*m_network)(request);
        if (!QTest::qWaitFor(
                [&] {
                    return task.isFinished();
                },
                10'000))
            qFatal("The loader did not finish");
        return task.result();
    }

    /// Lets Qt run the deferred deletions, then lists the replies still alive.
    qsizetype repliesAlive() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_network->findChildren<QNetworkReply *>().size();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    }

    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
    }

    void cleanup()
    {
        QCOMPARE(repliesAlive(), 0);
        m_server.reset();
        m_network.reset();
    }

    void sendsTheRequestAndReturnsTheAnswer()
    {
        m_server->forceResponse(QStringLiteral("/Echo"), 201, "{\"made\":true}");
        auto request = requestTo(m_server->url(), QStringLiteral("/Echo"));
        request.method = "POST";
        request.body = "{\"name\":\"x\"}";
        request.setHeader("Content-Type", "application/json");
        request.setHeader("X-Emby-Authorization", "MediaBrowser Client=\"Zavelo\"");

        const auto result = load(request);

        QVERIFY(result.ok());
        QCOMPARE(result->status, 201);
        QCOMPARE(result->body, QByteArray("{\"made\":true}"));
        QCOMPARE(result->header("content-type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(result->url, request.url);
        const auto sent = m_server->requests().constLast();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.body, QByteArray("{\"name\":\"x\"}"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent.header("X-Emby-Authorization"), QByteArray("MediaBrowser Client=\"Zavelo\""));
    }

    void userAgent_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("none given names the application") << QByteArray() << QByteArray("Zavelo/1.2.3");
        QTest::newRow("given one is kept") << QByteArray("Probe/2") << QByteArray("Probe/2");
    }

    void userAgent()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, sent);
        auto request = requestTo(m_server->url(), QStringLiteral("/System/Info/Public"));
        if (!given.isEmpty())
            request.setHeader("User-Agent", given);
        QVERIFY(load(request).ok());
        QCOMPARE(m_server->requests().constLast().header("User-Agent"), sent);
    }

    void errorStatusIsAnAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("not found") << 404;
        QTest::newRow("unauthorized") << 401;
        QTest::newRow("server error") << 500;
        QTest::newRow("unavailable") << 503;
    }

    void errorStatusIsAnAnswer()
    {
        QFETCH(int, status);
        m_server->forceResponse(QStringLiteral("/Items"), status, "trouble", "text/plain");
        const auto result = load(requestTo(m_server->url(), QStringLiteral("/Items")));
        QVERIFY(result.ok());
        QCOMPARE(result->status, status);
        QCOMPARE(result->body, QByteArray("trouble"));
    }

    void silentServerTimesOut()
    {
        m_server->setDelay(QStringLiteral("/Items"), 3s);
        auto request = requestTo(m_server->url(), QStringLiteral("/Items"));
        request.timeout = 200ms;
        QCOMPARE(transportFailureOf(load(request)), TransportFailure::timedOut);
    }

    void closedPortCannotConnect()
    {
        QUrl url(QStringLiteral("http://127.0.0.1/System/Info/Public"));
        url.setPort(closedPort());
        ServerRequest request;
        request.url = url;
        QCOMPARE(transportFailureOf(load(request)), TransportFailure::cannotConnectToHost);
    }

    void selfSignedCertificateIsUntrusted()
    {
        FakeJellyfinServer tlsServer({.tls = true});
        QVERIFY(tlsServer.listen());
        const auto result = load(requestTo(tlsServer.url(), QStringLiteral("/System/Info/Public")));
        QCOMPARE(transportFailureOf(result), TransportFailure::serverCertificateUntrusted);
        QVERIFY(tlsServer.requests().isEmpty());
    }

    void cancelledMidRequest()
    {
        m_server->setDelay(QStringLiteral("/Items"), 5s);
        QSignalSpy received(m_server.get(), &FakeJellyfinServer::requestRecorded);
        const auto task = defaultLoader(*m_network)(requestTo(m_server->url(), QStringLiteral("/Items")));
        QVERIFY(received.wait());
        QVERIFY(!task.isFinished());

        task.cancel();

        QVERIFY(task.isFinished());
        QCOMPARE(transportFailureOf(task.result()), TransportFailure::cancelled);
    }
};

QTEST_GUILESS_MAIN(DefaultLoaderTest)
#include "tst_loader_default.moc"
