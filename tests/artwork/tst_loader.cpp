/*
 * Runs the loader made by artworkLoader() over real HTTP and local files and checks which answers
 * give bytes, which give none and how soon a transfer stops. PictureServer picks its answer from
 * the request path and counts the requests it reads and the body bytes it writes. The same loader
 * then feeds an ArtworkStore, with PathSource supplying the address, to show whether those bytes
 * end as a picture and whether a later load asks the server again. Server and network manager are
 * shared by all tests, so a test that compares a counter resets it first.
 */
#include "artwork/ArtworkLoader.h"
#include "tests/support/TestMain.h"

#include "tests/support/AwaitTask.h"

#include <QBuffer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace tst_loader
{

using namespace zavelo;

namespace
{

constexpr qint64 twoHundredMegabytes = 200 * 1000 * 1000;

QByteArray jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

/// A small JPEG whose header claims 60,000 x 60,000 pixels: 14 GB once decoded.
QByteArray decompressionBomb()
{
    QByteArray bytes = jpeg(16, 16);
    // The search finds the FF of the frame header's marker. From there bytes 0-1 are the marker,
    // 2-3 the length and 4 the precision, so the height sits at 5-6 and the width at 7-8.
    const qsizetype frame = bytes.indexOf(QByteArrayLiteral("\xFF\xC0"));
    Q_ASSERT(frame > 0);
    // Marker, segment length and sample precision come before the height and the width.
    for (const qsizetype offset : {frame + 5, frame + 7}) {
        // Both numbers are stored high byte first: 0xEA60 is 234 * 256 + 96 = 60,000. The
        // compressed data stays that of a 16 x 16 picture, so the body itself is tiny and passes
        // any check on its length.
        bytes[offset] = char(0xEA);
        bytes[offset + 1] = char(0x60);
    }
    return bytes;
}

/// Answers each path with one canned HTTP answer; the large bodies are streamed as the client reads them.
class PictureServer : public QObject
{
public:
    PictureServer()
    {
        // No port is given, so the system picks a free one; url() reads it back from the server.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied until it returns null.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    answer(socket);
                });
        });
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

    /// Body bytes the server wrote for the streamed answers.
    qint64 streamed = 0;
    /// Requests the server read.
    int requests = 0;

private:
    // Takes what has arrived as one whole request, which holds for the short GETs sent here. The
    // path is the second word of "GET /picture HTTP/1.1"; paths that match no case below fall
    // through to the streamed body.
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        ++requests;
        // "/status/" is 8 characters long, so "/status/404" gives the status line "404 Refused".
        if (path.startsWith("/status/"))
            return send(socket, path.mid(8) + " Refused", "text/html", "<html><body>No</body></html>");
        if (path == "/picture")
            return send(socket, "200 OK", "image/jpeg", jpeg(40, 60));
        if (path == "/error")
            return send(socket, "404 Not Found", "text/html", "<html><body>Not found</body></html>");
        if (path == "/page")
            return send(socket, "200 OK", "text/html", "<html><body>Sign in first</body></html>");
        if (path == "/bomb")
            return send(socket, "200 OK", "image/jpeg", decompressionBomb());
        // The target is this same server under another host name, and its /picture would give a
        // good picture. A loader that followed the redirect would therefore answer with bytes and
        // fail the test's row.
        if (path == "/away") {
            socket->write("HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: http://localhost:"
                          + QByteArray::number(m_server.serverPort()) + "/picture\r\n\r\n");
            return;
        }
        const bool sized = path == "/huge";
        // Without a Content-Length the client can tell the end of the body only by the connection
        // closing, so /huge-unsized gives it no size to refuse in advance.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nConnection: close\r\n");
        if (sized)
            socket->write("Content-Length: " + QByteArray::number(twoHundredMegabytes) + "\r\n");
        socket->write("\r\n");
        // The count lives on the heap because the copies of the lambda below share it beyond this
        // call; the disconnected handler frees it.
        auto *sent = new qint64(0);
        const auto more = [this, socket, sent] {
            const QByteArray chunk(1024 * 1024, 'x');
            // Tops the socket's queue up to about 4 MiB and returns; bytesWritten calls it again
            // as the queue drains. A client that stops reading thus stops the count in streamed
            // soon after, which the test relies on to see where a transfer ended.
            while (socket->bytesToWrite() < 4 * chunk.size() && *sent < twoHundredMegabytes) {
                socket->write(chunk);
                *sent += chunk.size();
                streamed += chunk.size();
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, this, more);
        connect(socket, &QTcpSocket::disconnected, this, [sent] {
            delete sent;
        });
        more();
    }

    static void send(QTcpSocket *socket, const QByteArray &status, const QByteArray &type, const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type
                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    QTcpServer m_server;
};

/// Every picture at the server's /picture address, except those the reference's item names.
class PathSource final : public ArtworkSource
{
public:
    explicit PathSource(std::function<QUrl(QString)> url)
        : m_url(std::move(url))
    {
    }
    // Width and format play no part: the address depends on the item alone, and the tests'
    // functions ignore even that and return the address of their row.
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat) override
    {
        return m_url(ref.itemID);
    }

private:
    std::function<QUrl(QString)> m_url;
};

} // namespace

class ArtworkLoaderTest : public QObject
{
    Q_OBJECT

    QNetworkAccessManager m_network;
    PictureServer m_server;
    QTemporaryDir m_folder;

private Q_SLOTS:
    // "answered" is whether the loader returns bytes at all, "stored" whether the store makes a
    // picture of them. A 404 and the bomb are answered but not stored; a 500, a body that is too
    // large, a redirect and a refused connection give no value.
    void onlyASuccessfulBoundedBodyIsAnswered_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a picture") << QStringLiteral("/picture") << true << true;
        QTest::newRow("an HTML page for a server error") << QStringLiteral("/status/500") << false << false;
        QTest::newRow("not found: no bytes, never decoded") << QStringLiteral("/error") << true << false;
        QTest::newRow("200 MB announced") << QStringLiteral("/huge") << false << false;
        QTest::newRow("200 MB without a length") << QStringLiteral("/huge-unsized") << false << false;
        QTest::newRow("a decompression bomb: answered, never decoded") << QStringLiteral("/bomb") << true << false;
        QTest::newRow("a redirect to another host") << QStringLiteral("/away") << false << false;
        QTest::newRow("a missing address") << QStringLiteral("/closed") << false << false;
    }
    void onlyASuccessfulBoundedBodyIsAnswered()
    {
        QFETCH(QString, path);
        QFETCH(bool, answered);
        QFETCH(bool, stored);
        m_server.streamed = 0;
        // The server's port is chosen by the system, so port 1 stands for an address where it does
        // not listen.
        const QUrl url =
            path == QStringLiteral("/closed") ? QUrl(QStringLiteral("http://127.0.0.1:1/picture")) : m_server.url(path);
        const auto loader = artworkLoader(m_network);
        const auto bytes = awaitTask(loader(url), 60'000);
        QVERIFY(bytes);
        // The outer optional was checked above; the inner one is the loader's own answer, empty
        // when the request failed.
        QCOMPARE(bytes->has_value(), answered);
        // The transfer stopped soon after the limit.
        QVERIFY(m_server.streamed < twoHundredMegabytes / 2);

        // The second half fetches the same address again, this time through a store that decodes
        // the answer.
        ArtworkStore store(std::make_shared<PathSource>([url](const QString &) {
                               return url;
                           }),
                           loader);
        const ArtworkRef poster{QStringLiteral("a"), ArtworkKind::primary, std::nullopt};
        QVERIFY(finishes(store.load(poster, 400), 60'000));
        QCOMPARE(store.slot(poster)->image().has_value(), stored);
    }

    // Cards shown again ask the server again only for a picture it could not give at the time.
    void theServerIsAskedOnceForARefusedPicture_data()
    {
        // "requests" is the count after three loads: 1 when the first answer settles the matter, 3
        // when each load asks again. Among the client errors, 404 and 410 settle it, while 403 and
        // 429 do not.
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("requests");
        QTest::newRow("a decompression bomb") << QStringLiteral("/bomb") << 1;
        QTest::newRow("an HTML page answered as a success") << QStringLiteral("/page") << 1;
        QTest::newRow("404 not found") << QStringLiteral("/status/404") << 1;
        QTest::newRow("410 gone") << QStringLiteral("/status/410") << 1;
        // A fault that passes must not hide a poster for the rest of the session.
        QTest::newRow("503 unavailable") << QStringLiteral("/status/503") << 3;
        QTest::newRow("500 server error") << QStringLiteral("/status/500") << 3;
        QTest::newRow("429 too many requests") << QStringLiteral("/status/429") << 3;
        QTest::newRow("403 forbidden") << QStringLiteral("/status/403") << 3;
    }
    void theServerIsAskedOnceForARefusedPicture()
    {
        QFETCH(QString, path);
        QFETCH(int, requests);
        const QUrl url = m_server.url(path);
        // A new store for each row, so a refusal remembered in one row cannot hide the requests of
        // the next.
        ArtworkStore store(std::make_shared<PathSource>([url](const QString &) {
                               return url;
                           }),
                           artworkLoader(m_network));
        const ArtworkRef poster{QStringLiteral("a"), ArtworkKind::primary, std::nullopt};
        m_server.requests = 0;
        // Each load ends before the next begins; loads running side by side would share one
        // request and the count would prove nothing.
        for (int shown = 0; shown < 3; ++shown)
            QVERIFY(finishes(store.load(poster, 400), 60'000));
        QCOMPARE(m_server.requests, requests);
        QVERIFY(!store.slot(poster)->image());
    }

    void cancellingAbortsTheTransfer()
    {
        const auto load = artworkLoader(m_network)(m_server.url(QStringLiteral("/huge-unsized")));
        // Cancelling waits until body bytes flow, so that it hits a running transfer and not a
        // request still being set up.
        QVERIFY(QTest::qWaitFor([this] {
            return m_server.streamed > 0;
        }));
        load.cancel();
        // No event loop runs between the two calls: cancel() itself has to finish the task, with
        // an empty answer.
        QVERIFY(load.isFinished());
        QCOMPARE(load.result(), std::optional<QByteArray>());
    }

    void readsDownloadedPictureFiles()
    {
        const QString file = m_folder.filePath(QStringLiteral("poster.jpg"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(jpeg(8, 8));
        // Closing flushes the buffered bytes, so the loader finds the whole file.
        out.close();
        const auto bytes = awaitTask(artworkLoader(m_network)(QUrl::fromLocalFile(file)));
        QVERIFY(bytes && *bytes);
        // Encoding the same picture again gives the same bytes, so a fresh one serves as the
        // expected value.
        QCOMPARE(**bytes, jpeg(8, 8));
        const auto missing = awaitTask(artworkLoader(m_network)(QUrl::fromLocalFile(file + QStringLiteral("x"))));
        QVERIFY(missing);
        QCOMPARE(*missing, std::optional<QByteArray>());
    }
};

ZAVELO_TEST_GUILESS_MAIN(ArtworkLoaderTest)

} // namespace tst_loader

#include "tst_loader.moc"
