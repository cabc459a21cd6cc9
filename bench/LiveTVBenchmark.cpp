// A thousand live channels through the live TV model and a list of channel rows.
//
//     zavelo-bench-livetv [channels = 1000]
//
// Reports: the time of the model's ordering rule for each channel order (median of repeated runs); the time a
// refresh takes to reach a shown list of rows when every programme moved on and a few channels changed places,
// and whether the rows on screen were kept (the same delegates, no reset); and frame-time percentiles while the
// list is scrolled to its end and back. The server answers from memory, so the times are the model's and the
// views'. Run from a Release build under a display (Xvfb will do; its software rendering sets the frame times).
//
// A plain program rather than a Google Benchmark: a scroll is one long interaction, not a repeated timed call.

#include "bench/support/FrameTiming.h"
#include "core/async/SystemClock.h"
#include "core/contracts/ArtworkSource.h"
#include "core/contracts/MemoryStores.h"
#include "artwork/ArtworkStore.h"
#include "screens/livetv/LiveTVModel.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

const char *const listQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

Window {
    id: root
    required property LiveTVModel model
    required property ArtworkStore store
    width: 1280; height: 800
    visible: true
    color: ZaveloEnvironment.theme.canvas

    ListView {
        objectName: "list"
        anchors.fill: parent
        model: root.model.channels
        delegate: ChannelRowView {
            objectName: "row"
            width: ListView.view.width
            store: root.store
            now: root.model.now
        }
    }
}
)";

/// Channels with numbers, names and programmes of every shape, in a scrambled server order.
QList<Channel> makeChannels(int count, double now, int shift)
{
    QList<Channel> channels;
    for (int i = 0; i < count; ++i) {
        const int n = (i * 7919) % count;
        Channel channel;
        channel.id = QStringLiteral("channel-%1").arg(n);
        channel.name = QStringLiteral("Channel %1 %2").arg(QChar(u'A' + n % 26)).arg(n);
        if (n % 10 != 0)
            channel.number = QStringLiteral("%1.%2").arg(n / 10).arg(n % 10);
        channel.isFavorite = n % 17 == 0;
        if (n % 5 != 0) {
            const double start = now - 600 + (n % 30) * 20 + shift;
            channel.now = Programme{channel.id + QStringLiteral("-now-%1").arg(shift),
                                    QStringLiteral("Programme %1").arg(n + shift),
                                    std::nullopt,
                                    std::nullopt,
                                    Instant{start},
                                    Instant{start + 1800},
                                    std::nullopt};
        }
        channels.append(channel);
    }
    return channels;
}

/// A server that answers from memory at once.
class MemoryLiveTV final : public LiveTV
{
public:
    QList<Channel> channels;

    Task<Result<bool>> hasLiveTV() override
    {
        co_return true;
    }
    Task<Result<QList<Channel>>> fetchChannels() override
    {
        co_return channels;
    }
    Task<Result<void>> setChannelFavorite(QString, bool) override
    {
        co_return Result<void>();
    }
    Task<Result<LiveStream>> openLiveStream(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<void>> closeLiveStream(LiveStream) override
    {
        co_return Result<void>();
    }
    Task<Result<void>> reportLiveStart(LiveStream) override
    {
        co_return Result<void>();
    }
    Task<Result<void>> reportLiveProgress(LiveStream, bool) override
    {
        co_return Result<void>();
    }
    Task<Result<void>> reportLiveStopped(LiveStream) override
    {
        co_return Result<void>();
    }
};

class NoArtwork final : public ArtworkSource
{
public:
    Result<QUrl> artworkURL(const ArtworkRef &, qint64, ArtworkFormat) override
    {
        return ZaveloError::unreachable();
    }
};

QList<QQuickItem *> delegates(QQuickItem *list)
{
    auto *content = list->property("contentItem").value<QQuickItem *>();
    QList<QQuickItem *> found;
    for (QQuickItem *child : content->childItems()) {
        if (child->objectName() == QStringLiteral("row"))
            found.append(child);
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    // Frames are swapped, and timed, on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const double start = Instant::fromDateTime(QDateTime::currentDateTimeUtc()).sinceReferenceDate;

    auto server = std::make_shared<MemoryLiveTV>();
    server->channels = makeChannels(count, start, 0);
    double date = start;
    LiveTVModel model(
        server,
        std::make_shared<StoredChannelSort>(std::make_shared<MemoryChannelSortStore>(ChannelSort::guideFirst)),
        [&date] {
            return Instant{date};
        },
        std::make_shared<SystemClock>());
    std::ignore = model.load();

    std::printf("%d channels\n", count);
    for (const ChannelSort sort : allChannelSorts) {
        std::ignore = model.chooseSort(sort);
        std::vector<double> runs;
        for (int run = 0; run < 21; ++run) {
            QElapsedTimer timer;
            timer.start();
            const auto ordered = model.ordered(model.channels());
            runs.push_back(double(timer.nsecsElapsed()) / 1e6);
            Q_UNUSED(ordered);
        }
        std::printf("ordered, %-11s median %.2f ms\n", qPrintable(json::rawValue(sort)), percentile(runs, 0.5));
    }
    std::ignore = model.chooseSort(ChannelSort::guideFirst);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ArtworkStore store(std::make_shared<NoArtwork>(), [](QUrl) -> Task<std::optional<QByteArray>> {
        co_return std::nullopt;
    });
    QQmlComponent component(&engine);
    component.setData(listQml, QUrl(QStringLiteral("qrc:/bench/LiveTV.qml")));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)},
                                               {QStringLiteral("store"), QVariant::fromValue(&store)}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto *list = window->findChild<QQuickItem *>(QStringLiteral("list"));
    runUntil([&] {
        return !delegates(list).isEmpty();
    });
    // The list fills the window over its first frames.
    runFor(500);

    // Every programme moves on and a few channels change places in the server's list.
    const QList<QPointer<QQuickItem>> before = [&] {
        QList<QPointer<QQuickItem>> shown;
        for (QQuickItem *item : delegates(list))
            shown.append(item);
        return shown;
    }();
    QList<Channel> next = makeChannels(count, start, 60);
    for (int i = 0; i + 50 < next.size(); i += 100)
        next.swapItemsAt(i, i + 50);
    server->channels = next;
    date = start + 60;
    QElapsedTimer refresh;
    refresh.start();
    std::ignore = model.load();
    const double applied = double(refresh.nsecsElapsed()) / 1e6;
    window->update();
    runFor(200);
    const qsizetype kept = std::count_if(before.begin(), before.end(), [](const QPointer<QQuickItem> &item) {
        return !item.isNull();
    });
    std::printf("refresh applied in %.2f ms; rows on screen kept: %lld of %lld\n",
                applied,
                qint64(kept),
                qint64(before.size()));

    std::vector<double> frames;
    const double end = list->property("contentHeight").toDouble() - list->height();
    scroll(*window, list, end, 60, frames);
    scroll(*window, list, 0, 60, frames);
    printTimes("scroll frames", frames);
    return 0;
}
