#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>
#include <optional>

namespace zavelo::test
{

/// Serves one file over plain HTTP at any path, with byte ranges, one request per connection. With a cut, every
/// answer announces the whole file but the connection drops once the body reaches that offset of the file, as a
/// network that breaks down mid-stream. With a stall, an answer that starts before that offset stops there but the
/// connection stays open, as a source that has nothing more to send yet.
class FileHttpServer : public QObject
{
    Q_OBJECT

public:
    explicit FileHttpServer(QByteArray body);

    /// Listens on a free port of the loopback address.
    bool listen();
    QUrl url(const QString &path = QStringLiteral("/media")) const;
    void cutAt(qint64 offset);
    void stallAt(qint64 offset);
    /// Every request is answered with this HTTP status and no body.
    void answerWith(int status);

private:
    void answer(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_body;
    std::optional<qint64> m_cut;
    std::optional<qint64> m_stall;
    std::optional<int> m_status;
};

} // namespace zavelo::test
