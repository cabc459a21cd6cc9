/*
 * Answers one HTTP request per connection from a table of resources keyed by path. Incoming bytes
 * collect in a Connection until the header block is complete; the request is then recorded,
 * announced by a signal and answered with a status and headers. pumpBody() sends the body in one
 * of three ways: at once from memory, in timed portions, or from a file as the socket drains.
 * endBody() then closes the socket, abruptly when a cut has to look like a broken connection. The
 * socket's Connection entry is the state these steps share, and it goes away when the socket
 * disconnects.
 */
#include "tests/fakeserver/MediaServer.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace zavelo
{

// Progress of one socket. The entry in m_connections owns it, and it is deleted on disconnection
// or by the server's destructor.
struct MediaServer::Connection {
    QByteArray received;
    // Set once the header block is complete; later bytes on the same socket are ignored.
    bool answered = false;
    /// What is left to send: the rest of an in-memory body, or `fileLeft` bytes of `file` from its position.
    QByteArray pending;
    std::unique_ptr<QFile> file;
    qint64 fileLeft = 0;
    // Above 0, a timer drives the body instead of the socket's bytesWritten signal.
    qint64 bytesPerTick = 0;
    bool cut = false;
    /// The body has no length, so a cut is an ordinary close that the client cannot tell from the end.
    bool unannounced = false;
    bool stall = false;
    // Set by endBody(), so that a late bytesWritten signal does not close the socket a second
    // time.
    bool ended = false;

    bool hasMore() const
    {
        return !pending.isEmpty() || fileLeft > 0;
    }
    // Removes up to `count` bytes from what is left. With 100 bytes left of a file and a count of
    // 256 KiB, it reads 100 and fileLeft becomes 0.
    QByteArray take(qint64 count)
    {
        if (file) {
            auto piece = file->read(std::min(count, fileLeft));
            // A file that shrank while being served ends the body early, as a broken connection would.
            fileLeft = piece.isEmpty() ? 0 : fileLeft - piece.size();
            return piece;
        }
        auto piece = pending.left(count);
        pending.remove(0, count);
        return piece;
    }
};

namespace
{

/// A file body is read in pieces of this size, and no more than `fileWindow` bytes wait in the socket at once.
constexpr qint64 fileChunk = 256 * 1024;
constexpr qint64 fileWindow = 1024 * 1024;

// Statuses outside this list, such as a forced 500, get a generic phrase.
QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

MediaServer::MediaServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &MediaServer::onConnection);
}

MediaServer::~MediaServer()
{
    // The sockets would otherwise report their disconnection to a half-destroyed server.
    const auto connections = std::exchange(m_connections, {});
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        // Cutting the signals first matters because deleting a connected socket makes it emit
        // disconnected().
        it.key()->disconnect(this);
        delete it.key();
        delete it.value();
    }
}

bool MediaServer::listen()
{
    // Without a port argument the system picks a free one, which url() reads back; url() therefore
    // needs a successful listen() first.
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl MediaServer::url(const QString &path, const QString &token) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server.serverPort());
    url.setPath(path);
    if (!token.isEmpty())
        url.setQuery(QStringLiteral("static=true&ApiKey=") + token);
    return url;
}

void MediaServer::setResource(const QString &path, Resource resource)
{
    m_resources.insert(path, std::move(resource));
}

MediaServer::Resource MediaServer::resource(const QString &path) const
{
    // An unknown path yields a default Resource, not an error.
    return m_resources.value(path);
}

void MediaServer::setToken(const QString &token)
{
    m_token = token;
}

QList<MediaServer::Request> MediaServer::requests() const
{
    return m_requests;
}

QList<MediaServer::Request> MediaServer::requests(const QString &path) const
{
    QList<Request> matching;
    for (const auto &request : m_requests) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

void MediaServer::onConnection()
{
    while (auto *socket = m_server.nextPendingConnection()) {
        auto *connection = new Connection;
        m_connections.insert(socket, connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            onReadable(socket);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Taking the entry out makes later lookups for this socket return null. The socket
            // itself is deleted later because this runs inside its own signal.
            delete m_connections.take(socket);
            socket->deleteLater();
        });
    }
}

void MediaServer::onReadable(QTcpSocket *socket)
{
    auto *connection = m_connections.value(socket);
    if (!connection || connection->answered)
        return;
    connection->received += socket->readAll();
    // The header block may arrive in several pieces, so the search runs over everything received
    // so far and waits for the blank line.
    const auto end = connection->received.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    connection->answered = true;
    // Splitting at the line feed leaves a carriage return on each header line, which trimmed()
    // removes below. From `GET /a.mkv?ApiKey=x HTTP/1.1` the second word is the target.
    const auto lines = connection->received.left(end).split('\n');
    const auto target = lines.value(0).split(' ').value(1);
    const QUrl url(QString::fromLatin1(target));
    Request request;
    request.path = url.path();
    request.apiKey = QUrlQuery(url).queryItemValue(QStringLiteral("ApiKey"));
    for (const auto &line : lines.mid(1)) {
        const auto colon = line.indexOf(':');
        const auto name = line.left(colon).trimmed().toLower();
        const auto value = line.mid(colon + 1).trimmed();
        if (name == "range")
            request.range = value;
        else if (name == "if-range")
            request.ifRange = value;
    }
    m_requests.append(request);
    // Emitted before the resource is looked up, so a directly connected slot can still change what
    // this request gets.
    Q_EMIT requestReceived();
    answer(socket, request);
}

void MediaServer::answer(QTcpSocket *socket, const Request &request)
{
    auto *connection = m_connections.value(socket);
    const auto found = m_resources.find(request.path);
    int status = 200;
    QByteArray headers;
    qint64 length = 0;
    const bool anonymous = found != m_resources.end() && found->anonymous;
    // The token is checked before existence, so an unknown path without the token answers 401 and
    // not 404.
    if (!m_token.isEmpty() && request.apiKey != m_token && !anonymous) {
        status = 401;
    } else if (found == m_resources.end()) {
        status = 404;
    } else if (found->forcedStatus != 0) {
        status = found->forcedStatus;
    } else if (!found->file.isEmpty() && !QFileInfo(found->file).isReadable()) {
        status = 404;
    } else {
        const bool fromFile = !found->file.isEmpty();
        const qint64 size = fromFile ? QFileInfo(found->file).size() : found->body.size();
        qint64 first = 0;
        // An `If-Range` that differs from the current etag means the client holds another version,
        // so it gets the whole body with 200.
        const bool rangeAllowed = !found->ignoreRange && (request.ifRange.isEmpty() || request.ifRange == found->etag);
        if (rangeAllowed && request.range.startsWith("bytes=") && request.range.endsWith('-')) {
            // Only the open-ended form is parsed: `bytes=6-` has 8 characters, so 8 - 7 = 1
            // character is taken from position 6, giving 6. A range with an end, such as
            // `bytes=2-4`, is answered with the whole body.
            first = request.range.mid(6, request.range.size() - 7).toLongLong();
            if (first > 0 && first < size) {
                status = 206;
                headers += "Content-Range: bytes " + QByteArray::number(first) + '-' + QByteArray::number(size - 1)
                    + '/' + QByteArray::number(size) + "\r\n";
            } else {
                first = 0;
            }
        }
        length = size - first;
        headers += "Content-Type: " + found->contentType + "\r\n";
        if (!found->etag.isEmpty())
            headers += "ETag: " + found->etag + "\r\n";
        connection->bytesPerTick = found->bytesPerTick;
        connection->stall = found->stall;
        // The cut counts from the start of the range: with size 10, first 6 and cutAfter 3, the
        // length is 4 and bytes 6 to 8 are sent.
        connection->cut = found->cutAfter >= 0 && found->cutAfter < length;
        connection->unannounced = found->unannounced;
        const qint64 sent = connection->cut ? found->cutAfter : length;
        if (fromFile) {
            connection->file = std::make_unique<QFile>(found->file);
            if (connection->file->open(QIODevice::ReadOnly) && connection->file->seek(first))
                connection->fileLeft = sent;
            if (connection->bytesPerTick <= 0) {
                connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] {
                    pumpBody(socket);
                });
            }
        } else {
            connection->pending = found->body.mid(first, sent);
        }
    }
    // The end() test comes first because `found` must not be dereferenced for an unknown path.
    // Statuses from 300 up announce an empty body.
    if (found == m_resources.end() || !found->unannounced || status >= 300)
        headers += "Content-Length: " + QByteArray::number(status >= 300 ? 0 : length) + "\r\n";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n" + headers
                  + "Connection: close\r\n\r\n");
    // A refusal has nothing pending, so this call goes straight on to closing the socket.
    pumpBody(socket);
}

void MediaServer::pumpBody(QTcpSocket *socket)
{
    auto *connection = m_connections.value(socket);
    if (!connection || connection->stall || connection->ended)
        return;
    if (connection->bytesPerTick > 0) {
        // With 1000 bytes and 400 per tick the writes are 400, 400 and 200, and the third one
        // falls through to endBody(). The timer has the socket as its context, so it does not fire
        // after the socket is deleted.
        socket->write(connection->take(connection->bytesPerTick));
        if (connection->hasMore()) {
            QTimer::singleShot(5, socket, [this, socket] {
                pumpBody(socket);
            });
            return;
        }
    } else if (connection->file) {
        // Only a bounded part of the file waits in memory; each write that drains brings this back for more.
        while (connection->hasMore() && socket->bytesToWrite() < fileWindow)
            socket->write(connection->take(fileChunk));
        if (connection->hasMore())
            return;
    } else {
        socket->write(connection->take(connection->pending.size()));
    }
    endBody(socket);
}

void MediaServer::endBody(QTcpSocket *socket)
{
    auto *connection = m_connections.value(socket);
    // Set before flush(), which can emit bytesWritten and so re-enter pumpBody().
    connection->ended = true;
    socket->flush();
    // abort() resets the connection short of the announced length, while disconnectFromHost()
    // first sends what is still waiting.
    if (connection->cut && !connection->unannounced)
        socket->abort();
    else
        socket->disconnectFromHost();
}

} // namespace zavelo
