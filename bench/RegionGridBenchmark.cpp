// Frame times of a paged region grid flung from top to bottom under a horizontal hinge, and how many cells stay
// alive while it moves.
//
//     zavelo-bench-regiongrid [cells = 10000] [--window=520x800]
//
// A region scroll holds a region grid of `cells` cells in 3 columns, 100 points high and 10 apart; the window's
// fold source puts a 20-point hinge across its middle, so the grid is cut into pages of whole rows. The scroll is
// moved page by page to its end, one page a frame apart, the way the paging behaviour moves it after a fling;
// every frame swap is timed and the cells alive are counted each frame. The summary gives the frame-time
// percentiles and the largest number of cells alive against the cells of one page: only pages near what shows
// are built, so it stays near two pages (and the first page, built at once) however long the grid is. Run from a
// Release build under a display (Xvfb will do).

#include "bench/support/FrameTiming.h"
#include "bench/support/SceneSearch.h"
#include "ui/region/FoldSource.h"
#include "ui/region/ZaveloRegion.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>

using namespace zavelo;
using namespace zavelo::bench;

namespace
{

const char *const pageQml = R"(
import QtQuick
import Zavelo.Ui

Window {
    id: root
    required property int cells
    color: "black"

    MeasuredLayout {
        anchors.fill: parent

        RegionScroll {
            objectName: "scroll"
            anchors.fill: parent

            RegionGrid {
                width: parent.width
                count: root.cells
                columns: 3
                spacing: 10
                cell: Component {
                    Rectangle {
                        required property int index
                        objectName: "cell"
                        implicitHeight: 100
                        radius: 8
                        color: Qt.hsva((index % 12) / 12, 0.5, 0.8, 1)
                        Text {
                            anchors.centerIn: parent
                            text: parent.index
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: Math.ceil(root.cells / 3) * 110
                }
            }
        }
    }
}
)";

/// A hinge across the middle of the window.
class MiddleHinge : public ui::FoldSource
{
public:
    QList<ui::DivisionRegion> divisionRegions(QSizeF size) const override
    {
        return {{QRectF(0, size.height() / 2 - 10, size.width(), 20)}};
    }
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

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const int cells = arguments.value(0, QStringLiteral("10000")).startsWith(u'-')
        ? 10000
        : arguments.value(0, QStringLiteral("10000")).toInt();
    const QSize windowSize = sizeOption(arguments, QStringLiteral("--window="), QSize(520, 800));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(pageQml, QUrl(QStringLiteral("qrc:/bench/RegionGrid.qml")));
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow *>(component.createWithInitialProperties({{QStringLiteral("cells"), cells}})));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    MiddleHinge hinge;
    ui::ZaveloRegion::of(window->contentItem())->setFoldSource(&hinge);
    window->resize(windowSize);
    window->show();
    QQuickItem *flickable = findItem(window->contentItem(), QStringLiteral("scroll"));
    runUntil([&] {
        return flickable->property("paged").toBool();
    });
    runFor(500);

    const double page = flickable->height();
    const double end = flickable->property("contentHeight").toDouble() - page;
    std::vector<double> frames;
    int mostAlive = 0;
    QElapsedTimer frameClock;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, window.get(), [&] {
        if (frameClock.isValid())
            frames.push_back(double(frameClock.nsecsElapsed()) / 1e6);
        frameClock.restart();
        mostAlive = std::max<int>(mostAlive, int(itemsNamed(window->contentItem(), QStringLiteral("cell")).size()));
    });
    for (double y = 0; y <= end; y += page)
        scroll(*window, flickable, y, page / 8, frames);
    QObject::disconnect(window.get(), &QQuickWindow::frameSwapped, window.get(), nullptr);

    // A page holds as many cells as fit above and below the hinge.
    const int rowsPerPage = int((page - 20) / 2 + 10) / 110 * 2;
    std::printf("%d cells, window %dx%d, %.0f px travelled, %zu frames\n",
                cells,
                windowSize.width(),
                windowSize.height(),
                end,
                frames.size());
    printTimes("frame time", frames);
    std::printf("cells alive: at most %d, %d a page\n", mostAlive, rowsPerPage * 3);
    return 0;
}
