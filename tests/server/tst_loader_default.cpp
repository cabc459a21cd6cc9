/*
 * Runs the default loader against local servers and checks what it makes of answers, error
 * statuses, timeouts, oversized bodies, connection and certificate failures, and cancellation.
 * Most tests send a request to the fake server through load(), which spins the event loop until
 * the task ends; RawServer stands in where the raw bytes or their pace matter. Each test gets a
 * new network manager and server from init(), and cleanup() then checks that no reply object is
 * left under the manager. A test that destroys the manager must therefore put another in its
 * place.
 */
#include "server/transport/DefaultLoader.h"
#include "tests/support/TestMain.h"

#include "core/UserAgent.h"
#include "tests/fakeserver/FakeJellyfinServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace tst_loader_default
{

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

using LoadResult = Result<ServerResponse, LoadFailure>;

// Appends to the base's own path instead of replacing it: a base path of "/media" and "/Items"
// give "/media/Items".
ServerRequest requestTo(const QUrl &base, const QString &path)
{
    ServerRequest request;
    request.url = base;
    request.url.setPath(base.path() + path);
    return request;
}

// Empty for a success and also for a failure that holds a ZaveloError, so comparing with a
// transport failure rejects both.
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
    // Without a port number the system picks a free one. The local server closes when the function
    // returns, which leaves that port without a listener.
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

/// Answers every connection with `head` and then the body `feed` writes, for answers QHttpServer cannot give: a body
/// larger than any real one, or one trickling in a byte at a time. Counts the body bytes it managed to hand over.
class RawServer : public QObject
{
public:
    using Feed = std::function<void(QTcpSocket &, qint64 &sent)>;

    // The feed may return long before the body is complete: it can set up signal handlers or
    // timers that go on writing. It gets m_sent by reference so that those later writes are
    // counted too.
    RawServer(QByteArray head, Feed feed)
        : m_head(std::move(head))
        , m_feed(std::move(feed))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // The socket stays a child of m_server, so nothing here deletes it.
            auto *socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // The blank line marks the end of the request's headers. The flag keeps further
                // incoming data from starting a second answer.
                if (!socket->readAll().contains("\r\n\r\n") || m_answered)
                    return;
                m_answered = true;
                socket->write(m_head);
                m_feed(*socket, m_sent);
            });
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/Items").arg(m_server.serverPort()));
    }
    // Counts what the socket accepted for writing, which can be ahead of what the client has read.
    qint64 sent() const
    {
        return m_sent;
    }

private:
    QTcpServer m_server;
    QByteArray m_head;
    Feed m_feed;
    // Belongs to the server object, not to a connection, so one RawServer gives one answer. The
    // tests build their own server for each row.
    bool m_answered = false;
    qint64 m_sent = 0;
};

/// Writes `total` bytes of JSON-looking filler in pieces, each once the socket has taken the previous one, until the
/// client goes away.
void pour(QTcpSocket &socket, qint64 &sent, qint64 total)
{
    // Pieces are 262,144 bytes. The lambda below holds its own copy of the array, because it runs
    // long after pour() has returned.
    const QByteArray piece(256 * 1024, ' ');
    const auto more = [&socket, &sent, total, piece] {
        // A new piece goes in only while less than one piece is waiting, so the buffer stays below
        // two pieces even for a 200 MB body. The last piece is cut to fit: 50,000,000 bytes take
        // 190 full pieces and one of 192,640 bytes.
        if (sent < total && socket.bytesToWrite() < piece.size() && socket.state() == QAbstractSocket::ConnectedState)
            sent += socket.write(piece.left(int(std::min<qint64>(piece.size(), total - sent))));
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, more);
    // The first write has to be made by hand, since bytesWritten is not emitted until something
    // has been written.
    more();
}

} // namespace

class DefaultLoaderTest : public QObject
{
    Q_OBJECT

private:
    // Parent of the replies it creates, which is how repliesAlive() finds them.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<FakeJellyfinServer> m_server;

    // Starts one request and blocks until its result is there. The wait runs the event loop,
    // without which the network could not progress. On a hang it aborts the run, because QVERIFY
    // returns without a value and cannot be used in a function that returns a result.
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
        // A reply released with deleteLater() lives until its deferred deletion is delivered.
        // Forcing that here keeps such replies from being counted as leaks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_network->findChildren<QNetworkReply *>().size();
    }

private Q_SLOTS:
    void init()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_server = std::make_unique<FakeJellyfinServer>();
        QVERIFY(m_server->listen());
    }

    void cleanup()
    {
        // Uses m_network, so the manager must exist when a test ends. The check must also come
        // before the reset, which would delete leftover replies along with their parent.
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
        // The lookup uses lower case on purpose: header names must match regardless of case.
        QCOMPARE(result->header("content-type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(result->url, request.url);
        // The server's own record shows what really went over the wire, so the method, body and
        // headers are checked there and not on the request object.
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
        // The namespace is required, because inside this class the plain name means the test
        // function below.
        QTest::newRow("none given names the application") << QByteArray() << zavelo::userAgent();
        QTest::newRow("given one is kept") << QByteArray("Probe/2") << QByteArray("Probe/2");
    }

    void userAgent()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, sent);
        auto request = requestTo(m_server->url(), QStringLiteral("/System/Info/Public"));
        // An empty value leaves the header unset, which is the case where the loader has to supply
        // its own.
        if (!given.isEmpty())
            request.setHeader("User-Agent", given);
        QVERIFY(load(request).ok());
        QCOMPARE(m_server->requests().constLast().header("User-Agent"), sent);
    }

    // The loader must treat an HTTP error as a successful load that carries its status and body.
    // Judging the status is left to the caller.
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
        // Much shorter than the server's 3 s of silence, so only the timeout can end this load.
        request.timeout = 200ms;
        QCOMPARE(transportFailureOf(load(request)), TransportFailure::timedOut);
    }

    void answerLargerThanTheLimitIsUnreachable_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        // Decimal megabytes. The rows place the size limit somewhere between 50,000,000 bytes,
        // which must pass, and 200,000,000, which must not.
        constexpr qint64 megabyte = 1000 * 1000;
        QTest::newRow("a 200 MB answer announced") << true << 200 * megabyte << false;
        QTest::newRow("a 200 MB answer without a length") << false << 200 * megabyte << false;
        QTest::newRow("a large real answer announced") << true << 50 * megabyte << true;
        QTest::newRow("a large real answer without a length") << false << 50 * megabyte << true;
    }
    void answerLargerThanTheLimitIsUnreachable()
    {
        QFETCH(bool, announced);
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        // With a length the loader can refuse as soon as it has the headers. Without one it has to
        // count the bytes as they arrive, so both ways are tested.
        if (announced)
            head += "Content-Length: " + QByteArray::number(size) + "\r\n";
        RawServer server(head + "\r\n", [size](QTcpSocket &socket, qint64 &sent) {
            pour(socket, sent, size);
            // Connected after the handler in pour(), so it runs second on each signal and sees the
            // updated count. Closing once everything is flushed marks the end of a body that has
            // no announced length.
            QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket, &sent, size] {
                if (sent == size && socket.bytesToWrite() == 0)
                    socket.disconnectFromHost();
            });
        });
        ServerRequest request;
        request.url = server.url();
        const auto task = defaultLoader(*m_network)(request);
        // Does not use load(), whose limit of 10 s could be too short for moving bodies of this
        // size.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return task.isFinished();
            },
            120'000));
        const auto result = task.result();
        if (accepted) {
            QVERIFY(result.ok());
            QCOMPARE(result->body.size(), size);
            return;
        }
        QVERIFY(!result.ok());
        // An oversized answer is reported as a ZaveloError, not as a transport failure, so
        // transportFailureOf() would return nothing for it.
        QCOMPARE(std::get<ZaveloError>(result.error()), ZaveloError::unreachable());
        // Cut off as soon as the answer showed its size, not read to its end.
        QVERIFY2(server.sent() < size, qPrintable(QString::number(server.sent())));
    }

    void tricklingServerIsCutOffAtTheDeadline()
    {
        // A byte every 100 ms keeps resetting a 300 ms timeout for as long as the server likes.
        RawServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1000\r\n\r\n",
                         [](QTcpSocket &socket, qint64 &sent) {
                             // The timer is a child of the socket, so the dripping stops when the
                             // socket is destroyed.
                             auto *drip = new QTimer(&socket);
                             QObject::connect(drip, &QTimer::timeout, &socket, [&socket, &sent] {
                                 sent += socket.write(" ");
                             });
                             drip->start(100);
                         });
        ServerRequest request;
        request.url = server.url();
        request.timeout = 300ms;
        QElapsedTimer clock;
        clock.start();
        // At one byte per 100 ms the announced 1000 bytes would take 100 s, so the load can end in
        // time only if a deadline covers the whole transfer and not just the gaps between bytes.
        QCOMPARE(transportFailureOf(load(request)), TransportFailure::timedOut);
        // Three times the timeout, and slack for a loaded machine.
        QVERIFY2(clock.elapsed() < 3 * 300 + 3000, qPrintable(QString::number(clock.elapsed())));
        // More than one byte shows that the body was really trickling, so this was not just the
        // timeout of a silent server.
        QVERIFY(server.sent() > 1);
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
        // The certificate is refused during the handshake, before any HTTP data is sent, so the
        // server must not have recorded a request.
        QVERIFY(tlsServer.requests().isEmpty());
    }

    void cancelledMidRequest()
    {
        m_server->setDelay(QStringLiteral("/Items"), 5s);
        QSignalSpy received(m_server.get(), &FakeJellyfinServer::requestRecorded);
        const auto task = defaultLoader(*m_network)(requestTo(m_server->url(), QStringLiteral("/Items")));
        // Waits until the server has the request, so the cancel hits a load that is under way and
        // not one that has yet to connect.
        QVERIFY(received.wait());
        QVERIFY(!task.isFinished());

        task.cancel();

        // Checked without running the event loop in between: cancelling must complete the task at
        // once.
        QVERIFY(task.isFinished());
        QCOMPARE(transportFailureOf(task.result()), TransportFailure::cancelled);
    }

    void aManagerThatGoesEndsItsPendingLoads()
    {
        m_server->setDelay(QStringLiteral("/Items"), 5s);
        QSignalSpy received(m_server.get(), &FakeJellyfinServer::requestRecorded);
        const auto task = defaultLoader(*m_network)(requestTo(m_server->url(), QStringLiteral("/Items")));
        QVERIFY(received.wait());

        // Destroys the manager while its reply is still pending. The waiting task must end as
        // cancelled right here, or it would wait for a reply that no longer exists.
        m_network.reset();

        QVERIFY(task.isFinished());
        QCOMPARE(transportFailureOf(task.result()), TransportFailure::cancelled);
        // cleanup() looks for leftover replies through m_network and would otherwise dereference
        // null.
        m_network = std::make_unique<QNetworkAccessManager>();
    }
};

ZAVELO_TEST_GUILESS_MAIN(DefaultLoaderTest)

} // namespace tst_loader_default

#include "tst_loader_default.moc"
