// The time to make one episode row, as a season's grid makes it, beside a plain row of the same visible parts.
//
//     zavelo-bench-episoderow [rows = 20] [rounds = 40]
//
// Each round has a list view inside a shown 1280 x 800 window make `rows` episode rows at once, as a season's grid
// makes the rows of the screen before the page is drawn, lets a frame draw and has the list drop them again; then
// it does the same with the anchor, a row of Qt Quick's own rectangles and texts showing what an episode row shows
// (its background, the thumbnail's placeholder, the badge, the play button's disc, title, metadata and a two-line
// summary). Half of the episode rows show a watched fraction; each has a still from a store that answers no
// pictures. The figures are the time to make one row (minimum, median and 95th percentile over the rounds); the
// last line is the median's ratio to the anchor's. The rows' context menu area, which the title page adds, is left
// out. Run from a Release build under a display (Xvfb will do).
//
// On a loaded machine the times move by a fifth between runs. For a figure that does not move, count instructions
// instead: run it with QT_QUICK_BACKEND=software under valgrind --tool=callgrind
// --toggle-collect='QQuickItemView::forceLayout*' --toggle-collect='QObject::setProperty*' (the total counts both
// kinds of rows; a plain row costs about a fifteenth of an episode row).
//
// A plain program rather than a Google Benchmark: each round needs the window to draw its rows.

#include "artwork/ArtworkStore.h"
#include "bench/support/FrameTiming.h"
#include "core/contracts/ArtworkSource.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

const char *const windowQml = R"(
import QtQuick
import Zavelo.Ui

Window {
    width: 1280; height: 800
    visible: true
    color: ZaveloEnvironment.theme.canvas

    MeasuredLayout {
        anchors.fill: parent

        Item {
            objectName: "host"
            anchors.fill: parent
        }
    }
}
)";

const char *const episodeRowsQml = R"(
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork

ListView {
    id: root
    required property ArtworkStore store
    width: 620
    height: 100000
    interactive: false
    model: 0

    delegate: EpisodeRow {
        id: row
        required property int index
        width: root.width
        title: "Episode " + (row.index + 1)
        metadata: "E" + (row.index + 1) + " · 12 Sep 2022 · 42m"
        summary: "A long overview of the episode that goes on for a while so that it needs more than one line."
        progress: row.index % 2 === 0 ? 0.4 : undefined
        badge: BadgeRules.count(2)
        downloaded: true
        playable: true
        selectable: true
        placeholderSymbol: ZaveloSymbol.TvShows
        picture: ArtworkImage {
            id: still
            store: root.store
            item: ({ id: "episode" + row.index })
            kinds: ["primary", "thumb"]
            pictureWidth: 480
        }
        hasPicture: still.hasPicture
        pictureSize: still.pictureSize
    }
}
)";

const char *const plainRowsQml = R"(
import QtQuick

ListView {
    id: root
    width: 620
    height: 100000
    interactive: false
    model: 0

    delegate: Rectangle {
        id: row
        required property int index
        width: root.width
        height: 108
        radius: 10
        color: "#1c1c1e"

        Rectangle {
            id: thumbnail
            x: 8; y: 8
            width: 164; height: 92
            radius: 10
            color: "#2c2c2e"

            Rectangle {
                anchors.top: parent.top; anchors.right: parent.right; anchors.margins: 4
                width: 20; height: 20; radius: 10
                color: "#000000"
                Text { anchors.centerIn: parent; text: "2"; color: "white"; font.pixelSize: 12 }
            }

            Rectangle {
                anchors.centerIn: parent
                width: 44; height: 44; radius: 22
                color: "#80000000"
                border.color: "white"
            }
        }

        Column {
            x: thumbnail.x + thumbnail.width + 12; y: 8
            width: row.width - x - 8
            spacing: 4

            Text {
                width: parent.width
                elide: Text.ElideRight
                text: "Episode " + (row.index + 1)
                color: "white"
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                elide: Text.ElideRight
                text: "E" + (row.index + 1) + " · 12 Sep 2022 · 42m"
                color: "#8e8e93"
                font.pixelSize: 13
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: "A long overview of the episode that goes on for a while so that it needs more than one line."
                color: "#aeaeb2"
                font.pixelSize: 13
            }
        }
    }
}
)";

class NoArtwork final : public ArtworkSource
{
public:
    Result<QUrl> artworkURL(const ArtworkRef &, qint64, ArtworkFormat) override
    {
        return ZaveloError::unreachable();
    }
};

/// Has `list` make `count` rows, as a view makes the rows of the screen before it is drawn, lets the window draw
/// them and has the list drop them; answers the time to make one row.
double make(QQuickItem &list, int count)
{
    QElapsedTimer clock;
    clock.start();
    list.setProperty("model", count);
    QMetaObject::invokeMethod(&list, "forceLayout");
    const double perRow = double(clock.nsecsElapsed()) / 1e6 / count;
    QQuickWindow &window = *list.window();
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        drawn = true;
    });
    window.update();
    runUntil([&] {
        return drawn;
    });
    QObject::disconnect(connection);
    list.setProperty("model", 0);
    runFor(20);
    return perRow;
}

void printMaking(const char *label, const std::vector<double> &perRow)
{
    std::printf("%s: %.3f ms a row at least, %.3f ms median, 95th %.3f ms\n",
                label,
                percentile(perRow, 0),
                percentile(perRow, 0.5),
                percentile(perRow, 0.95));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int rounds = argc > 2 ? std::max(3, atoi(argv[2])) : 40;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ArtworkStore store(std::make_shared<NoArtwork>(), [](QUrl) -> Task<std::optional<QByteArray>> {
        co_return std::nullopt;
    });
    QQmlComponent windowComponent(&engine);
    windowComponent.setData(windowQml, QUrl(QStringLiteral("qrc:/bench/RowWindow.qml")));
    std::unique_ptr<QObject> window(windowComponent.create());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(windowComponent.errorString()));
        return 1;
    }
    auto *host = window->findChild<QQuickItem *>(QStringLiteral("host"));
    runFor(200);

    QQmlComponent episodeComponent(&engine);
    episodeComponent.setData(episodeRowsQml, QUrl(QStringLiteral("qrc:/bench/EpisodeRows.qml")));
    QQmlComponent plainComponent(&engine);
    plainComponent.setData(plainRowsQml, QUrl(QStringLiteral("qrc:/bench/PlainRows.qml")));
    std::unique_ptr<QObject> episodeList(
        episodeComponent.createWithInitialProperties({{QStringLiteral("store"), QVariant::fromValue(&store)},
                                                      {QStringLiteral("parent"), QVariant::fromValue(host)}}));
    std::unique_ptr<QObject> plainList(
        plainComponent.createWithInitialProperties({{QStringLiteral("parent"), QVariant::fromValue(host)}}));
    if (!episodeList || !plainList) {
        std::fprintf(stderr,
                     "%s%s\n",
                     qPrintable(episodeComponent.errorString()),
                     qPrintable(plainComponent.errorString()));
        return 1;
    }
    auto &episodes = *qobject_cast<QQuickItem *>(episodeList.get());
    auto &plains = *qobject_cast<QQuickItem *>(plainList.get());

    // Alternating, so that both see the same load; the first round of each loads its types and is left out.
    make(episodes, count);
    make(plains, count);
    std::vector<double> episode;
    std::vector<double> plain;
    for (int round = 0; round < rounds; ++round) {
        episode.push_back(make(episodes, count));
        plain.push_back(make(plains, count));
    }

    std::printf("%d rows at once, %d rounds\n", count, rounds);
    printMaking("episode rows", episode);
    printMaking("plain rows (anchor)", plain);
    std::printf("ratio: episode-row-make-vs-plain-row %.3f\n", percentile(episode, 0.5) / percentile(plain, 0.5));
    return 0;
}
