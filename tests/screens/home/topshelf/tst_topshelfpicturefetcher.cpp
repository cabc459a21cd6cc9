/*
 * Checks how one picture is fetched into a staging folder: which answers are accepted, what is
 * left on disk, and how an oversized download is cut short. The simpler tests give
 * TopShelfPictureFetcher a ready-made answer and an ArtworkSource with one fixed address. The
 * later ones run topShelfPictureLoader over a QNetworkAccessManager against a loopback server that
 * counts the bytes it sends. A fetch that fails still completes its task, with an empty optional
 * as the value.
 */
#include "core/async/Task.h"
#include "core/contracts/ArtworkSource.h"
#include "screens/home/topshelf/TopShelfPictureFetcher.h"
#include "screens/home/topshelf/TopShelfPictureLoader.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace tst_topshelfpicturefetcher
{

using namespace zavelo;

namespace
{

// Begins like a JPEG and goes on as filler, 110 bytes in all. That is enough here, since the tests
// compare bytes and do not decode a picture.
const QByteArray jpeg = QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(100, 'j');

/// Every picture lives at one address, or nowhere.
class OneAddress final : public ArtworkSource
{
public:
    explicit OneAddress(std::optional<QUrl> url)
        : m_url(std::move(url))
    {
    }
    Result<QUrl> artworkURL(const ArtworkRef &, qint64 maxWidth, ArtworkFormat format) override
    {
        // Noted before the address is looked at, so a request that ends in an error is recorded
        // too.
        asked.append({maxWidth, format});
        if (!m_url)
            return ZaveloError::unreachable();
        return *m_url;
    }
    QList<std::pair<qint64, ArtworkFormat>> asked;

private:
    // Empty means that the source answers with an error instead of an address.
    std::optional<QUrl> m_url;
};

TopShelfPictureFetcher::Load answering(std::optional<TopShelfResponse> response)
{
    // The coroutine reads the response from the lambda object, not from its own frame, so the Load
    // has to stay alive until the task has finished.
    return [response](QUrl) -> Task<std::optional<TopShelfResponse>> {
        co_return response;
    };
}

TopShelfResponse jpegResponse()
{
    return {200, {{"Content-Type", "image/jpeg"}}, jpeg};
}

/// An HTTP server on the loopback interface that answers every request with one status line and header block, then
/// streams `bodySize` bytes of JPEG-looking data as fast as the client takes them, counting what it sent.
class StreamingServer : public QObject
{
public:
    StreamingServer(QByteArray head, qint64 bodySize)
        : m_head(std::move(head))
        , m_bodySize(bodySize)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several connections, so the loop takes them until none is
            // pending.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        // Without a port number the system picks a free one, which url() reads back. Test programs
        // running side by side therefore do not collide.
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/picture.jpg").arg(m_server.serverPort()));
    }
    // Counts body bytes handed to the socket, without the head. It can run ahead of what the
    // client has read by as much as the buffers on both sides hold.
    qint64 sent = 0;
    bool closed = false;

private:
    void serve(QTcpSocket *socket)
    {
        // A pending socket starts out as a child of m_server; from here on it belongs to this
        // object.
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // The request is discarded unread: the first bytes to arrive start the answer,
            // whatever they ask for.
            socket->readAll();
            if (m_started)
                return;
            // A request can arrive in several pieces, and without the flag each piece would send
            // the head again. The flag belongs to the server object, so the head goes out once in
            // its lifetime.
            m_started = true;
            socket->write(m_head);
            pump(socket);
        });
        // Bytes leaving the socket make room for more, so the client's own pace drives the stream.
        QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
            pump(socket);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] {
            closed = true;
        });
    }
    void pump(QTcpSocket *socket)
    {
        // Starts with the first three bytes of the sample picture, so a large body is not turned
        // down for how it begins and its size is what counts.
        static const QByteArray chunk = jpeg.left(3) + QByteArray(64 * 1024 - 3, 'x');
        // Refills while less than 256 KiB is queued, so with one more 64 KiB piece the queue stays
        // below 320 KiB. Without this cap the whole body would be queued at once, and the count
        // would not show how early the client stopped.
        while (socket->state() == QAbstractSocket::ConnectedState && sent < m_bodySize
               && socket->bytesToWrite() < 256 * 1024) {
            // The last piece is cut to what remains: a body of 1110 bytes goes out as one piece of
            // min(65536, 1110) = 1110.
            const QByteArray piece = chunk.left(qsizetype(std::min<qint64>(chunk.size(), m_bodySize - sent)));
            socket->write(piece);
            sent += piece.size();
        }
        // The count is complete as soon as the last piece is queued, so the queue must be empty
        // too before closing. The bytesWritten signal brings control back here for that.
        if (sent >= m_bodySize && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_head;
    qint64 m_bodySize;
    bool m_started = false;
};

// Without a length there is no Content-Length line, and the client learns the end of the body from
// the closing connection. With one, it can judge the size before any of the body arrives.
QByteArray head(const char *status, std::optional<qint64> length)
{
    QByteArray result = QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: image/jpeg\r\nConnection: close\r\n";
    if (length)
        result += "Content-Length: " + QByteArray::number(*length) + "\r\n";
    return result + "\r\n";
}

} // namespace

class TopShelfPictureFetcherTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void acceptance_data()
    {
        QTest::addColumn<int>("status");
        // An optional, so that a missing header can be told from one with a useless value.
        QTest::addColumn<std::optional<QByteArray>>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        const auto type = std::optional(QByteArray("image/jpeg"));
        const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(100, 'p');
        QTest::newRow("a JPEG") << 200 << type << jpeg << true;
        // Letter case, the spaces around the type and the parameters after the semicolon make no
        // difference.
        QTest::newRow("upper case with a charset")
            << 200 << std::optional(QByteArray(" IMAGE/JPEG ; charset=binary")) << jpeg << true;
        // Empty pieces are skipped, so the type is the first piece with something in it. A piece
        // holding one space, as in a row below, is not empty: it is taken as the type and fails.
        QTest::newRow("an empty piece before the type")
            << 200 << std::optional(QByteArray(";image/jpeg")) << jpeg << true;
        QTest::newRow("a PNG declared as JPEG") << 200 << type << png << false;
        QTest::newRow("not modified") << 304 << type << jpeg << false;
        // Even a success status other than 200 is refused, though type and body are in order.
        QTest::newRow("partial content") << 206 << type << jpeg << false;
        QTest::newRow("created") << 201 << type << jpeg << false;
        // The limit is inclusive: 110 bytes plus 1,048,466 of filler make exactly 1,048,576. The
        // next row adds one byte and fails.
        QTest::newRow("exactly 1 MiB") << 200 << type << jpeg + QByteArray(1'048'576 - jpeg.size(), 'x') << true;
        QTest::newRow("one byte more") << 200 << type << jpeg + QByteArray(1'048'577 - jpeg.size(), 'x') << false;
        QTest::newRow("no type") << 200 << std::optional<QByteArray>() << jpeg << false;
        // Nothing is left between the separators, so this ends like a missing header.
        QTest::newRow("a type of separators") << 200 << std::optional(QByteArray(";;")) << jpeg << false;
        QTest::newRow("a blank first piece") << 200 << std::optional(QByteArray(" ;image/jpeg")) << jpeg << false;
        // Spaces around the type are trimmed but a line feed is not, so QByteArray::trimmed(),
        // which removes both, would accept too much.
        QTest::newRow("a line end is not trimmed") << 200 << std::optional(QByteArray("image/jpeg\n")) << jpeg << false;
        QTest::newRow("another type") << 200 << std::optional(QByteArray("image/png")) << jpeg << false;
        // The two bytes match as far as they go, but they are too few to be recognised.
        QTest::newRow("two bytes") << 200 << type << jpeg.left(2) << false;
    }
    void acceptance()
    {
        QFETCH(int, status);
        QFETCH(std::optional<QByteArray>, contentType);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        // The size is passed apart from the bytes; here the whole body is given, so the two agree.
        QCOMPARE(TopShelfPictureFetcher::accept(status, contentType, body.size(), body), accepted);
    }

    // Follows one successful fetch from end to end. The row number 3 and the file name come back
    // in the result, the width 400 and the JPEG format reach the source, and the staging folder
    // holds the exact bytes.
    void theHeaderIsFoundWhateverItsCase()
    {
        TopShelfPictureFetcher fetcher(answering(TopShelfResponse{200, {{"content-TYPE", "image/jpeg"}}, jpeg}));
        QTemporaryDir staging;
        OneAddress source(QUrl(QStringLiteral("http://server/picture")));
        const auto fetched = awaitTask(fetcher.fetch(3, {}, QStringLiteral("a.jpg"), 400, source, staging.path()));
        QVERIFY(fetched);
        QCOMPARE(*fetched, std::optional(TopShelfPictureFetcher::Fetched{3, QStringLiteral("a.jpg")}));
        QCOMPARE(source.asked, (QList<std::pair<qint64, ArtworkFormat>>{{400, ArtworkFormat::jpeg}}));
        QFile file(staging.filePath(QStringLiteral("a.jpg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), jpeg);
        // A finished picture stands under its final name alone, with no partial file beside it.
        QVERIFY(!QFileInfo::exists(staging.filePath(QStringLiteral("a.jpg.part"))));
    }

    void aFetchThatCannotCompleteYieldsNothing_data()
    {
        QTest::addColumn<bool>("hasAddress");
        QTest::addColumn<std::optional<TopShelfResponse>>("response");
        QTest::addColumn<QString>("setUp");
        QTest::newRow("no address") << false << std::optional(jpegResponse()) << QString();
        QTest::newRow("transfer failed") << true << std::optional<TopShelfResponse>() << QString();
        QTest::newRow("rejected answer") << true << std::optional(TopShelfResponse{404, {}, jpeg}) << QString();
        QTest::newRow("staging folder deleted meanwhile")
            << true << std::optional(jpegResponse()) << QStringLiteral("delete");
        QTest::newRow("final name already taken") << true << std::optional(jpegResponse()) << QStringLiteral("occupy");
    }
    void aFetchThatCannotCompleteYieldsNothing()
    {
        QFETCH(bool, hasAddress);
        QFETCH(std::optional<TopShelfResponse>, response);
        QFETCH(QString, setUp);
        QTemporaryDir root;
        // A folder inside the temporary one, so the delete case can remove it while the root stays
        // for the clean-up.
        const QString staging = root.filePath(QStringLiteral("TopShelf-staging-1"));
        QVERIFY(QDir().mkpath(staging));
        if (setUp == QStringLiteral("delete"))
            QVERIFY(QDir(staging).removeRecursively());
        // A folder with something in it stands at the final name, and a file cannot be renamed
        // over that.
        if (setUp == QStringLiteral("occupy"))
            QVERIFY(QDir().mkpath(staging + QStringLiteral("/a.jpg/inside")));
        OneAddress source(hasAddress ? std::optional(QUrl(QStringLiteral("http://server/p"))) : std::nullopt);
        TopShelfPictureFetcher fetcher(answering(response));
        const auto fetched = awaitTask(fetcher.fetch(0, {}, QStringLiteral("a.jpg"), 400, source, staging));
        // awaitTask() puts its own optional around the task's value: the outer one says that the
        // task finished, the inner one that it brought no picture.
        QVERIFY(fetched);
        QCOMPARE(*fetched, std::nullopt);
        // Asks for a file and not for mere existence, since the occupied case leaves a folder of
        // that name.
        QVERIFY(!QFileInfo(staging + QStringLiteral("/a.jpg")).isFile());
    }

    void theLoaderHandsOverASmallPicture()
    {
        StreamingServer server(head("200 OK", jpeg.size() + 1000), jpeg.size() + 1000);
        QNetworkAccessManager manager;
        // The loader is a temporary that lives to the end of this statement, and so until
        // awaitTask() has returned.
        const auto response = awaitTask(topShelfPictureLoader(manager)(server.url()));
        QVERIFY(response);
        // The second layer tells a completed transfer from a failed one; the fields may be read
        // after it.
        QVERIFY(*response);
        QCOMPARE((*response)->status, 200);
        QCOMPARE((*response)->body.size(), jpeg.size() + 1000);
        // The server writes the name as Content-Type, so this lookup also shows that header()
        // ignores case.
        QCOMPARE((*response)->header("content-type"), std::optional(QByteArray("image/jpeg")));
    }

    void theLoaderStopsAnAnswerTooBigToKeep_data()
    {
        QTest::addColumn<QByteArray>("head");
        constexpr qint64 size = 200LL * 1024 * 1024;
        // With no length announced, the excess can be noticed just by counting what arrives. The
        // next two rows give a reason to stop in the head itself: the length, and then an error
        // status as well.
        QTest::newRow("streamed without a length") << head("200 OK", std::nullopt);
        QTest::newRow("announced too long") << head("200 OK", size);
        QTest::newRow("another status") << head("500 Internal Server Error", size);
    }
    void theLoaderStopsAnAnswerTooBigToKeep()
    {
        // Declares a local that hides the helper function head() for the rest of this test.
        QFETCH(QByteArray, head);
        constexpr qint64 size = 200LL * 1024 * 1024;
        StreamingServer server(head, size);
        QNetworkAccessManager manager;
        TopShelfPictureFetcher fetcher(topShelfPictureLoader(manager));
        OneAddress source(server.url());
        QTemporaryDir staging;
        const auto fetched =
            awaitTask(fetcher.fetch(0, {}, QStringLiteral("a.jpg"), 400, source, staging.path()), 60'000);
        QVERIFY(fetched);
        QCOMPARE(*fetched, std::nullopt);
        // The fetch can return before the server hears of the closed connection. QTRY_VERIFY keeps
        // the event loop running until it does, and the count read next is then final.
        QTRY_VERIFY(server.closed);
        // What the sockets' buffers hold on both sides comes on top of the mebibyte read.
        QVERIFY2(server.sent < 16 * 1024 * 1024, qPrintable(QString::number(server.sent)));
        // Covers a partial file as well as a finished one.
        QCOMPARE(QDir(staging.path()).isEmpty(), true);
    }
};

ZAVELO_TEST_GUILESS_MAIN(TopShelfPictureFetcherTest)

} // namespace tst_topshelfpicturefetcher

#include "tst_topshelfpicturefetcher.moc"
