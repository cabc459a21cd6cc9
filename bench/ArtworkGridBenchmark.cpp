// Frame times of a poster grid flung from top to bottom, what the artwork store holds afterwards, and how much the
// process grows with large pictures against ordinary ones.
//
//     zavelo-bench-artwork [items = 10000] [seconds = 10] [--poster=400x600] [--window=1280x800]
//     zavelo-bench-artwork --compare[=runs] [items = 2000] [seconds = 5]
//
// A GridView of `items` ArtworkImage delegates (160 x 240 cells in the window) loads 400-point posters through the
// store's real loader from a server on the loopback interface, which answers each address with a JPEG of the
// poster size generated at start (one per colour of a small palette, so serving costs nothing). The grid is flung
// downwards again and again for `seconds`; every frame swap is timed. Then the grid is flung back to the top, the
// store settles, and the summary gives: frame-time percentiles, the requests the server saw against the posters
// passed, the store's accounted decoded pixels (small pictures against their 60,000,000-pixel budget, large ones
// by count, pinned ones), and the process's resident-size growth against the accounted bytes. Run from a Release
// build under a display (Xvfb will do; its software rendering sets the frame times).
//
// --compare runs the program again as fresh processes, `runs` times each (5 unless given), alternating 600 x 900
// posters (the anchor: what a server that honours the size sends) with 5600 x 5600 ones (an original sent whole),
// in a 640 x 480 window, and prints the median resident growth of each beside the other. Large pictures pass when
// they make the process grow no more than 1.2 times the anchor; the last line is
// `ratio: artwork-rss-growth-vs-small <value>` with value = (median growth large / median growth anchor) / 1.2, so
// 1.0 is the bar and below it passes.
//
// The release preset builds the program alone; a Release build of this benchmark:
//
//     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZAVELO_TESTS=OFF -DZAVELO_BENCH=ON
//     cmake --build build-bench --target zavelo-bench-artwork
//
// A plain program rather than a Google Benchmark: a fling is one long interaction, not a repeated timed call.

#include "artwork/ArtworkImage.h"
#include "artwork/ArtworkLoader.h"
#include "artwork/PreferredArtwork.h"
#include "bench/support/ResidentMemory.h"

#include <QAbstractListModel>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QProcess>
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
    explicit PosterServer(QSize poster)
    {
        // A few colours only of a large poster: each costs a full encode at start.
        const int colours = qint64(poster.width()) * poster.height() > 1'000'000 ? 3 : 12;
        for (int colour = 0; colour < colours; ++colour) {
            QImage image(poster, QImage::Format_RGB32);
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

QSize sizeOption(const QStringList &arguments, const QString &name, QSize fallback)
{
    for (const QString &argument : arguments) {
        if (!argument.startsWith(name))
            continue;
        const QStringList parts = argument.mid(name.size()).split(u'x');
        return QSize(parts.value(0).toInt(), parts.value(1).toInt());
    }
    return fallback;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Runs this program as a fresh process with the arguments; the resident growth it reports, in MiB, or a negative
/// number when it did not report one.
double growthOfRun(const QStringList &arguments)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    if (!run.waitForFinished(10 * 60 * 1000))
        return -1;
    for (const QByteArray &line : run.readAllStandardOutput().split('\n')) {
        if (line.startsWith("resident growth MiB: "))
            return line.mid(21).toDouble();
    }
    return -1;
}

int compare(int runs, const QString &items, const QString &seconds)
{
    const QString anchor = QStringLiteral("600x900");
    const QString large = QStringLiteral("5600x5600");
    std::vector<double> anchorGrowth;
    std::vector<double> largeGrowth;
    for (int run = 0; run < runs; ++run) {
        for (const QString &poster : {anchor, large}) {
            const double growth =
                growthOfRun({items, seconds, QStringLiteral("--poster=") + poster, QStringLiteral("--window=640x480")});
            if (growth < 0) {
                std::fprintf(stderr, "the run with %s posters failed\n", qPrintable(poster));
                return 1;
            }
            (poster == anchor ? anchorGrowth : largeGrowth).push_back(growth);
            std::printf("run %d: %s posters, resident growth %.1f MiB\n", run + 1, qPrintable(poster), growth);
            std::fflush(stdout);
        }
    }
    const double anchorMedian = median(anchorGrowth);
    const double largeMedian = median(largeGrowth);
    std::printf(
        "resident growth, median of %d: %s posters %.1f MiB  beside anchor %s posters %.1f MiB"
        "  (%.2fx, bar 1.2x)\n",
        runs,
        qPrintable(large),
        largeMedian,
        qPrintable(anchor),
        anchorMedian,
        largeMedian / anchorMedian);
    std::printf("ratio: artwork-rss-growth-vs-small %.3f\n", largeMedian / anchorMedian / 1.2);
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
    QStringList arguments = application.arguments().mid(1);
    QStringList positional;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QStringLiteral("--")))
            positional.append(argument);
    }
    for (const QString &argument : arguments) {
        if (argument.startsWith(QStringLiteral("--compare"))) {
            const int runs = argument.contains(u'=') ? argument.section(u'=', 1).toInt() : 5;
            return compare(runs, positional.value(0, QStringLiteral("2000")), positional.value(1, QStringLiteral("5")));
        }
    }
    const int count = positional.value(0, QStringLiteral("10000")).toInt();
    const int seconds = positional.value(1, QStringLiteral("10")).toInt();
    const QSize poster = sizeOption(arguments, QStringLiteral("--poster="), QSize(400, 600));
    const QSize windowSize = sizeOption(arguments, QStringLiteral("--window="), QSize(1280, 800));
    qml_register_types_Zavelo_Artwork();

    PosterServer server(poster);
    QNetworkAccessManager network;
    ArtworkStore store(std::make_shared<ServerSource>(server), artworkLoader(network));
    ItemList items(count);
    QQmlEngine engine;
    const qint64 residentBefore = bench::residentKilobytes();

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
    window->resize(windowSize);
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
    const qint64 residentAfter = bench::residentKilobytes();

    const double passedRows = travelled / 240.0 + windowSize.height() / 240.0;
    const int columns = windowSize.width() / 160;
    std::printf("posters %dx%d, window %dx%d\n",
                poster.width(),
                poster.height(),
                windowSize.width(),
                windowSize.height());
    std::printf("fling: %.1f s, %.0f px travelled (%.0f rows of %d posters passed), %zu frames\n",
                flingSeconds,
                travelled,
                passedRows,
                columns,
                frames.size());
    std::printf("frame time ms: median %.1f  p95 %.1f  p99 %.1f  max %.1f\n",
                percentile(frames, 0.5),
                percentile(frames, 0.95),
                percentile(frames, 0.99),
                percentile(frames, 1.0));
    std::printf("requests during the fling: %d for %.0f posters passed\n", requestsFlinging, passedRows * columns);
    std::printf("store: %d pictures held, %d pinned, %d large; small pictures %lld px (budget %lld)\n",
                holding,
                pinned,
                large,
                static_cast<long long>(smallPixels),
                static_cast<long long>(ArtworkStore::smallBudget));
    std::printf("memory: accounted %.1f MiB (4 bytes a pixel), resident growth %.1f MiB\n",
                double(smallPixels) * 4 / (1024 * 1024),
                double(residentAfter - residentBefore) / 1024);
    std::printf("resident growth MiB: %.1f\n", double(residentAfter - residentBefore) / 1024);
    return 0;
}
