// A picture that trickles in, a byte now and then, never long enough without data for Qt's transfer timeout,
// still ends at the loader's deadline: its connection is closed and no picture is answered.

#include "artwork/ArtworkLoader.h"
#include "tests/support/TestMain.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace tst_loaderdeadline
{

using namespace zavelo;
using namespace std::chrono_literals;

namespace
{

/// Announces a picture of a megabyte and sends it a byte every 20 ms; counts the connections the client closed.
class TricklingServer : public QObject
{
public:
    TricklingServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [socket] {
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: 1048576\r\n\r\n");
                    auto *drip = new QTimer(socket);
                    connect(drip, &QTimer::timeout, socket, [socket] {
                        socket->write("x");
                    });
                    drip->start(20);
                });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    ++closed;
                    socket->deleteLater();
                });
            }
        });
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/Items/p/Images/Primary").arg(m_server.serverPort()));
    }

    int closed = 0;

private:
    QTcpServer m_server;
};

} // namespace

class LoaderDeadlineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTricklingPictureEndsAtTheDeadline()
    {
        QNetworkAccessManager network;
        TricklingServer server;
        const auto load = artworkLoader(network, 300ms)(server.url());
        QTRY_VERIFY_WITH_TIMEOUT(load.isFinished(), 5'000);
        QCOMPARE(load.result(), std::optional<QByteArray>());
        QTRY_COMPARE(server.closed, 1);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LoaderDeadlineTest)

} // namespace tst_loaderdeadline

#include "tst_loaderdeadline.moc"
