/*
 * Answers HTTP requests from a byte array held in memory and can break an answer at a chosen
 * offset. Each accepted socket feeds the same answering method, which waits for a full request
 * head, settles the byte range, writes head and body, and then closes, drops or holds the
 * connection. The cut, stall and status settings are read when a request is answered, so a change
 * affects later requests and not bytes already queued.
 */
#include "FileHttpServer.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace zavelo::test
{

FileHttpServer::FileHttpServer(QByteArray body)
    : m_body(std::move(body))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (auto *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                answer(socket);
            });
        }
    });
}

bool FileHttpServer::listen()
{
    return m_server.listen(QHostAddress::LocalHost);
}

QUrl FileHttpServer::url(const QString &path) const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server.serverPort());
    url.setPath(path);
    return url;
}

void FileHttpServer::cutAt(qint64 offset)
{
    m_cut = offset;
}

void FileHttpServer::stallAt(qint64 offset)
{
    m_stall = offset;
}

void FileHttpServer::answerWith(int status)
{
    m_status = status;
}

void FileHttpServer::answer(QTcpSocket *socket)
{
    // Peeking leaves the bytes in the socket, so a request head that arrives in pieces is looked
    // at again from its start on the next readyRead. It is consumed only once the blank line that
    // ends it is there.
    const auto request = socket->peek(64 * 1024);
    if (!request.contains("\r\n\r\n"))
        return;
    socket->readAll();
    if (m_status) {
        socket->write("HTTP/1.1 " + QByteArray::number(*m_status)
                      + " Refused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const qint64 size = m_body.size();
    qint64 first = 0;
    qint64 last = size - 1;
    static const QRegularExpression range(QStringLiteral(R"(\r\nRange: bytes=(\d+)-(\d*))"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto match = range.match(QString::fromLatin1(request));
    QByteArray head;
    if (match.hasMatch()) {
        first = match.captured(1).toLongLong();
        // The end of a range is inclusive and optional: with 1000 bytes, "bytes=200-" gives 200 to
        // 999, and "bytes=200-5000" is clamped to the same.
        if (!match.captured(2).isEmpty())
            last = std::min(match.captured(2).toLongLong(), size - 1);
        if (first >= size) {
            socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(first) + '-'
            + QByteArray::number(last) + '/' + QByteArray::number(size) + "\r\n";
    } else {
        head = "HTTP/1.1 200 OK\r\n";
    }
    // The length announced is that of the full range even when the body will be broken off, which
    // is how the client can tell that bytes are missing.
    head += "Content-Type: video/x-matroska\r\nAccept-Ranges: bytes\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(last - first + 1) + "\r\n\r\n";
    socket->write(head);
    // A reader that looks ahead past the stall (to learn a stream's length) gets its answer, and then stalls where
    // it reads on from the start.
    const auto limit = m_cut ? m_cut : m_stall && first < *m_stall ? m_stall : std::nullopt;
    // `end` is exclusive. With 3000 bytes and a cut at 100, a request from 0 sends 100 bytes, and
    // one from 500 sends none, since the limit is raised to 500. With a stall at 100 instead, the
    // request from 500 has no limit and gets all 2500.
    const qint64 end = limit ? std::min(last + 1, std::max(*limit, first)) : last + 1;
    socket->write(m_body.mid(first, end - first));
    if (end <= last && m_stall)
        return;
    if (end > last) {
        // Unlike abort, this lets the queued bytes go out before the connection closes.
        socket->disconnectFromHost();
        return;
    }
    // Dropped, not closed, once the bytes before the cut are out.
    connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
        if (socket->bytesToWrite() == 0)
            socket->abort();
    });
}

} // namespace zavelo::test
