// Frame times of a poster grid flung from top to bottom, and what the artwork store holds afterwards.
//
//     zavelo-bench-artwork [items = 10000] [seconds = 10]
//
// A GridView of `items` ArtworkImage delegates (160 x 240 cells in a 1280 x 800 window) loads 400-point posters
// through the store's real loader from a server on the loopback interface, which answers each address with a
// 400 x 600 JPEG generated at start (one per colour of a small palette, so serving costs nothing). The grid is
// flung downwards again and again for `seconds`; every frame swap is timed. Then the grid is flung back to the
// top, the store settles, and the summary gives: frame-time percentiles, the requests the server saw against the
// posters passed, the store's accounted decoded pixels (small pictures against their 60,000,000-pixel budget,
// large ones by count, pinned ones), and the process's resident-size growth against the accounted bytes. Run
// from a Release build under a display (Xvfb will do; its software rendering sets the frame times).
//
// A plain program rather than a Google Benchmark: a fling is one long interaction, not a repeated timed call.

#include "artwork/ArtworkImage.h"
#include "artwork/ArtworkLoader.h"
#include "artwork/PreferredArtwork.h"

#include <QAbstractListModel>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

void qml_register_types_Zavelo_Artwork();

using namespace zavelo;

namespace
{

const char *const gridQml = R"(
import QtQuick
import Zavelo.Artwork

Window {
    id: root
    required property ArtworkStore store
    required property var items
    width: 1280
    height: 800
    color: "black"

    GridView {
        id: grid
        objectName: "grid"
        anchors.fill: parent
        model: root.items
        cellWidth: 160
        cellHeight: 240
        delegate: Item {
            id: cell
            required property var item
            width: grid.cellWidth
            height: grid.cellHeight

            ArtworkImage {
                anchors.fill: parent
                anchors.margins: 6
                store: root.store
                item: cell.item
                kinds: ["primary"]
                pictureWidth: 400
            }
        }
    }
}
)";

Item itemAt(int index)
{
    Item item;
    item.id = QString::number(index);
    item.artwork = {ArtworkRef{item.id, ArtworkKind::primary, QStringLiteral("t")}};
    return item;
}

class ItemList : public QAbstractListModel
{
public:
    explicit ItemList(int count)
        : m_count(count)
    {
    }
    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_count;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::UserRole ? QVariant::fromValue(itemAt(index.row())) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Qt::UserRole, "item"}};
    }

private:
    int m_count;
};

/// Serves "/<index>" as a JPEG over keep-alive connections and counts the requests.
class PosterServer : public QObject
{
public:
    PosterServer()
    {
        for (int colour = 0; colour < 12; ++colour) {
            QImage image(400, 600, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(colour * 30, 180, 220));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG", 85);
            m_posters.append(bytes);
        }
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto *pending = new QByteArray;
                connect(socket, &QTcpSocket::readyRead, this, [this, socket, pending] {
                    *pending += socket->readAll();
                    for (qsizetype end; (end = pending->indexOf("\r\n\r\n")) >= 0;) {
                        const QByteArray path = pending->left(end).split(' ').value(1);
                        pending->remove(0, end + 4);
                        const QByteArray &body = m_posters[path.mid(1).toInt() % m_posters.size()];
                        ++requests;
                        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: "
                                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    }
                });
                connect(socket, &QTcpSocket::disconnected, this, [socket, pending] {
                    delete pending;
                    socket->deleteLater();
                });
            }
        });
    }

    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path));
    }

    int requests = 0;

private:
    QTcpServer m_server;
    QList<QByteArray> m_posters;
};

class ServerSource final : public ArtworkSource
{
public:
    explicit ServerSource(const PosterServer &server)
        : m_server(server)
    {
    }
    Result<QUrl> artworkURL(const ArtworkRef &ref, qint64, ArtworkFormat) override
    {
        return m_server.url(ref.itemID);
    }

private:
    const PosterServer &m_server;
};

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const auto &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

void runFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int count = arguments.value(1, QStringLiteral("10000")).toInt();
    const int seconds = arguments.value(2, QStringLiteral("10")).toInt();
    qml_register_types_Zavelo_Artwork();

    PosterServer server;
    QNetworkAccessManager network;
    ArtworkStore store(std::make_shared<ServerSource>(server), artworkLoader(network));
    ItemList items(count);
    QQmlEngine engine;
    const qint64 residentBefore = residentKiB();

    QQmlComponent component(&engine);
    component.setData(gridQml, QUrl(QStringLiteral("qrc:/bench/PosterGrid.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{QStringLiteral("store"), QVariant::fromValue(&store)},
                                               {QStringLiteral("items"), QVariant::fromValue<QObject *>(&items)}})));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *grid = window->findChild<QQuickItem *>(QStringLiteral("grid"));
    window->show();
    runFor(2000);

    std::vector<double> frames;
    QElapsedTimer frameClock;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (frameClock.isValid())
            frames.push_back(double(frameClock.nsecsElapsed()) / 1e6);
        frameClock.restart();
    });
    const int requestsBefore = server.requests;
    QElapsedTimer flinging;
    flinging.start();
    while (flinging.elapsed() < seconds * 1000 && !grid->property("atYEnd").toBool()) {
        QMetaObject::invokeMethod(grid, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -6000));
        runFor(250);
    }
    const double flingSeconds = double(flinging.elapsed()) / 1000;
    const qreal travelled = grid->property("contentY").toReal();
    const int requestsFlinging = server.requests - requestsBefore;
    QObject::disconnect(window.get(), &QQuickWindow::frameSwapped, window.get(), nullptr);

    QMetaObject::invokeMethod(grid, "positionViewAtBeginning");
    runFor(3000);

    qint64 smallPixels = 0;
    int large = 0;
    int holding = 0;
    int pinned = 0;
    for (int index = 0; index < count; ++index) {
        const ArtworkSlot *slot = store.slot(itemAt(index).artwork[0]);
        if (slot->uses() > 0)
            ++pinned;
        if (!slot->image())
            continue;
        ++holding;
        if (slot->large())
            ++large;
        else
            smallPixels += slot->cost();
    }
    const qint64 residentAfter = residentKiB();

    const double passedRows = travelled / 240.0 + 800.0 / 240.0;
    std::printf("fling: %.1f s, %.0f px travelled (%.0f rows of 8 posters passed), %zu frames\n",
                flingSeconds,
                travelled,
                passedRows,
                frames.size());
    std::printf("frame time ms: median %.1f  p95 %.1f  p99 %.1f  max %.1f\n",
                percentile(frames, 0.5),
                percentile(frames, 0.95),
                percentile(frames, 0.99),
                percentile(frames, 1.0));
    std::printf("requests during the fling: %d for %.0f posters passed\n", requestsFlinging, passedRows * 8);
    std::printf("store: %d pictures held, %d pinned, %d large; small pictures %lld px (budget %lld)\n",
                holding,
                pinned,
                large,
                static_cast<long long>(smallPixels),
                static_cast<long long>(ArtworkStore::smallBudget));
    std::printf("memory: accounted %.1f MiB (4 bytes a pixel), resident growth %.1f MiB\n",
                double(smallPixels) * 4 / (1024 * 1024),
                double(residentAfter - residentBefore) / 1024);
    return 0;
}
