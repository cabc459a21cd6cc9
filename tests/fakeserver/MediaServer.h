#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace zavelo
{

/// A file server on the loopback interface, written on a bare socket so that a test controls every byte: byte
/// ranges with `If-Range`, slow bodies, bodies cut short, forced statuses and HTML pages. Large bodies are streamed
/// from a file on disk at the pace the client reads them.
class MediaServer : public QObject
{
    Q_OBJECT

public:
    struct Resource {
        QByteArray body;
        /// Serve this file instead of `body`, read from disk as the client takes it: for bodies too large to hold.
        QString file;
        QByteArray contentType = "video/mp4";
        QByteArray etag = "\"v1\"";
        /// Answer with this status (and no body) instead of the file; 0 serves the file.
        int forcedStatus = 0;
        /// Announce the whole length but close the connection after this many body bytes; negative sends all.
        qint64 cutAfter = -1;
        /// Send this many bytes every few milliseconds; 0 sends at once.
        qint64 bytesPerTick = 0;
        /// Send the headers and then nothing, holding the connection open.
        bool stall = false;
        /// Answer every request with the whole file, as a server without range support does.
        bool ignoreRange = false;
        /// Served without the token, as Jellyfin serves pictures.
        bool anonymous = false;
        /// Send no Content-Length: the body ends when the connection closes, also when it is cut.
        bool unannounced = false;
    };

    struct Request {
        QString path;
        QByteArray range;
        QByteArray ifRange;
        QString apiKey;
    };

    explicit MediaServer(QObject *parent = nullptr);
    ~MediaServer() override;

    bool listen();
    /// The address of `path`, with `ApiKey` when a token is given.
    QUrl url(const QString &path, const QString &token = {}) const;
    void setResource(const QString &path, Resource resource);
    Resource resource(const QString &path) const;
    /// Requests without this `ApiKey` are answered 401, except for anonymous resources; empty accepts every request.
    void setToken(const QString &token);
    QList<Request> requests() const;
    QList<Request> requests(const QString &path) const;

Q_SIGNALS:
    void requestReceived();

private:
    struct Connection;

    void onConnection();
    void onReadable(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Request &request);
    void pumpBody(QTcpSocket *socket);
    void endBody(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Resource> m_resources;
    QString m_token;
    QList<Request> m_requests;
    QHash<QTcpSocket *, Connection *> m_connections;
};

} // namespace zavelo
