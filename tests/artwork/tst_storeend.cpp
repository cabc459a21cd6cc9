// A store that goes while the server holds its pictures' answers aborts every request it started, those it started
// afresh beside an older one included. A request left running outlives the store with the coroutines that wait for
// it: the program's network manager later deletes the reply without finishing it, and they are never resumed.
// And a decode still under way when the program's event loop has ended is ended by the program's quit sequence, while
// the store still exists.

#include "artwork/ArtworkLoader.h"
#include "artwork/ArtworkStore.h"
#include "tests/artwork/support/AnsweringSource.h"
#include "tests/artwork/support/HostilePictures.h"
#include "tests/support/TestMain.h"

#include "core/async/ManualClock.h"
#include "core/async/WorkerAnswers.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <memory>

namespace tst_storeend
{

using namespace zavelo;

namespace
{

/// Takes every request and never answers; counts the connections opened and those the client closed.
class HoldingServer : public QObject
{
public:
    HoldingServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++opened;
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    ++closed;
                    socket->deleteLater();
                });
            }
        });
    }

    quint16 port() const
    {
        return m_server.serverPort();
    }

    int opened = 0;
    int closed = 0;

private:
    QTcpServer m_server;
};

/// Every picture at the holding server, its width in the address so that two widths are two requests.
class HeldSource final : public ArtworkSource
{
public:
    explicit HeldSource(quint16 port)
        : m_port(port)
    {
    }

    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat) override
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/Items/%2/Images/Primary?maxWidth=%3")
                        .arg(m_port)
                        .arg(ref.itemID)
                        .arg(maxWidth));
    }

private:
    quint16 m_port;
};

} // namespace

class StoreEndTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStoreThatGoesAbortsEveryRequest_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("firstWidth");
        QTest::addColumn<int>("secondWidth");
        QTest::newRow("a fetch started afresh beside a held one") << 11 << 400 << 400;
        QTest::newRow("a wider fetch started beside a narrower one") << 0 << 200 << 800;
    }
    void aStoreThatGoesAbortsEveryRequest()
    {
        QFETCH(int, seconds);
        QFETCH(int, firstWidth);
        QFETCH(int, secondWidth);
        HoldingServer server;
        // As in the program, the manager outlives the store, and the loads outlive both.
        auto network = std::make_unique<QNetworkAccessManager>();
        auto store =
            std::make_unique<ArtworkStore>(std::make_shared<HeldSource>(server.port()), artworkLoader(*network));
        ManualClock clock;
        store->setClock(clock);
        const ArtworkRef poster{QStringLiteral("film"), ArtworkKind::primary, QStringLiteral("t")};

        const auto first = store->load(poster, firstWidth);
        QTRY_COMPARE(server.opened, 1);
        clock.advance(Duration::seconds(seconds));
        const auto second = store->load(poster, secondWidth);
        QTRY_COMPARE(server.opened, 2);

        store.reset();
        QVERIFY(first.isFinished());
        QVERIFY(second.isFinished());
        QTRY_COMPARE(server.closed, 2);
        network.reset();
    }

    void aDecodeUnderWayAtTheProgramsEndEndsItsLoad()
    {
        const QByteArray bytes = test::encodedPicture(QSize(2000, 3000), "PNG");
        auto store = std::make_unique<ArtworkStore>(std::make_shared<test::AnsweringSource>(), [bytes](QUrl) {
            return test::answer(bytes);
        });
        const ArtworkRef poster{QStringLiteral("film"), ArtworkKind::primary, QStringLiteral("t")};
        const auto load = store->load(poster, 400);
        QVERIFY(!load.isFinished());

        // Without an event loop after it, as at the program's end.
        deliverWorkerAnswers();
        QVERIFY(load.isFinished());
        QVERIFY(store->slot(poster)->image());
    }
};

ZAVELO_TEST_GUILESS_MAIN(StoreEndTest)

} // namespace tst_storeend

#include "tst_storeend.moc"
