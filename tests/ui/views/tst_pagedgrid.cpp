#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QTest>
#include <cmath>

namespace tst_pagedgrid
{

using namespace zavelo::ui;

namespace
{

// A measured page whose scroll holds `above` points of other content, then a grid of 20 cells 100 high in 3
// columns, rows 10 apart, under a 30-point header 10 above its first row.
QByteArray gridPage(int above)
{
    return R"(
import QtQuick
import Zavelo.Ui

MeasuredLayout {
    RegionScroll {
        objectName: "scroll"
        anchors.fill: parent

        Rectangle {
            objectName: "above"
            width: parent.width
            height: )"
        + QByteArray::number(above) + R"(
            color: ZaveloEnvironment.theme.surface
        }

        RegionGrid {
            id: grid
            objectName: "grid"
            width: parent.width
            count: 20
            columns: 3
            spacing: 10
            headerGap: 10
            header: Component {
                Text {
                    objectName: "gridHeader"
                    height: 30
                    text: "Channels"
                    textFormat: Text.PlainText
                    color: ZaveloEnvironment.theme.contentPrimary
                }
            }
            cell: Component {
                Rectangle {
                    required property int index
                    objectName: "cell" + index
                    implicitHeight: 100
                    activeFocusOnTab: true
                    radius: 8
                    color: ZaveloEnvironment.theme.surface
                    border.color: ZaveloEnvironment.theme.accent
                    Text {
                        anchors.centerIn: parent
                        text: parent.index
                        color: ZaveloEnvironment.theme.contentPrimary
                    }
                }
            }

            Grid {
                objectName: "plainGrid"
                width: parent.width
                columns: 3
                spacing: 10
                Repeater {
                    model: 20
                    Rectangle {
                        required property int index
                        objectName: "plainCell" + index
                        width: 160
                        height: 100
                        color: ZaveloEnvironment.theme.surface
                    }
                }
            }
        }
    }
}
)";
}

// Cell tops in the scroll's content, by cell.
using CellTops = QMap<int, double>;

constexpr double hingeStart = 400;
constexpr double hingeLength = 20;
constexpr double period = 800;

// The tops of the shown cells in the scroll's content, by index.
QMap<int, double> cellTops(ViewHarness &view, QQuickItem *scroll)
{
    QMap<int, double> tops;
    auto *space = scroll->property("contentItem").value<QQuickItem *>();
    for (int i = 0; i < 20; ++i) {
        QQuickItem *cell = view.findShown(u"cell%1"_qs.arg(i));
        if (cell)
            tops.insert(i, cell->mapToItem(space, QPointF(0, 0)).y());
    }
    return tops;
}

QStringList straddling(ViewHarness &view, QQuickItem *scroll)
{
    QStringList found;
    const QMap<int, double> tops = cellTops(view, scroll);
    for (auto it = tops.cbegin(); it != tops.cend(); ++it) {
        const double top = std::fmod(it.value(), period);
        if (top < hingeStart + hingeLength && top + 100 > hingeStart + 0.01)
            found.append(QString::number(it.key()));
    }
    return found;
}

} // namespace

class PagedGridViewTest : public QObject
{
    Q_OBJECT

private:
    HingeFold m_hinge;

private Q_SLOTS:
    void init()
    {
        m_hinge.remove();
        Motion::instance()->setScreenReader(false);
    }

    void rows_data()
    {
        QTest::addColumn<int>("above");
        QTest::addColumn<QString>("state");
        QTest::addColumn<CellTops>("firstPage");
        QTest::addColumn<CellTops>("nextPage");

        // Three rows under the header in the 400 above the strip, three in the 380 below, the rest on page 2.
        QTest::newRow("a grid at the top shares the first region with its header")
            << 0 << u"grid-with-header"_qs << CellTops{{0, 40}, {9, 420}} << CellTops{{18, 800}};
        // 50 points above the strip hold no header and row: that region stays empty.
        QTest::newRow("an empty region before the strip")
            << 350 << u"empty-slot"_qs << CellTops{{0, 460}} << CellTops{{9, 800}, {18, 1220}};
    }

    // With the hinge, the grid's rows fill the regions and none straddles the strip; without it, the grid is its
    // plain form again.
    void rows()
    {
        QFETCH(int, above);
        QFETCH(QString, state);
        QFETCH(CellTops, firstPage);
        QFETCH(CellTops, nextPage);
        ViewHarness view(QSize(520, 800));
        QVERIFY(view.load(gridPage(above)));
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&m_hinge);
        QQuickItem *scroll = view.find(QStringLiteral("scroll"));
        QQuickItem *grid = view.find(QStringLiteral("grid"));
        QCOMPARE(grid->property("paged").toBool(), false);
        const double plainHeight = grid->height();

        m_hinge.stacked(hingeStart, hingeLength);
        QTRY_VERIFY(grid->property("paged").toBool());
        QTRY_VERIFY(scroll->property("paged").toBool());
        QTRY_VERIFY(view.findShown(QStringLiteral("cell0")));
        for (auto cell = firstPage.cbegin(); cell != firstPage.cend(); ++cell)
            QTRY_COMPARE(cellTops(view, scroll).value(cell.key(), -1), cell.value());
        const CellTops tops = cellTops(view, scroll);
        QCOMPARE(straddling(view, scroll), QStringList());
        QVERIFY(view.findShown(QStringLiteral("gridHeader")));
        QVERIFY(!view.findShown(QStringLiteral("plainGrid")));
        view.screenshot(QStringLiteral("pagedgrid"), state);

        // The next page is built as it comes into view.
        QVERIFY(!tops.contains(nextPage.firstKey()));
        scroll->setProperty("contentY", period);
        QTRY_VERIFY(cellTops(view, scroll).contains(nextPage.firstKey()));
        for (auto cell = nextPage.cbegin(); cell != nextPage.cend(); ++cell)
            QTRY_COMPARE(cellTops(view, scroll).value(cell.key(), -1), cell.value());
        QCOMPARE(straddling(view, scroll), QStringList());
        scroll->setProperty("contentY", 0);

        m_hinge.remove();
        QTRY_VERIFY(!grid->property("paged").toBool());
        QVERIFY(view.findShown(QStringLiteral("plainGrid")));
        QVERIFY(!view.findShown(QStringLiteral("cell0")));
        QCOMPARE(grid->height(), plainHeight);
        view.screenshot(QStringLiteral("pagedgrid"), state + u"-no-fold"_qs);
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    // A cell that grows beyond the measured row makes the rows taller; once no row fits a region, the grid is
    // plain and the scroll stops paging.
    void tallerCellsReplan()
    {
        ViewHarness view(QSize(520, 800));
        QVERIFY(view.load(gridPage(0)));
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&m_hinge);
        QQuickItem *scroll = view.find(QStringLiteral("scroll"));
        QQuickItem *grid = view.find(QStringLiteral("grid"));
        m_hinge.stacked(hingeStart, hingeLength);
        QTRY_VERIFY(scroll->property("paged").toBool());
        QTRY_VERIFY(view.findShown(QStringLiteral("cell4")));

        view.findShown(QStringLiteral("cell4"))->setProperty("implicitHeight", 170);
        // Rows of 170: two fit under the header above the strip, so the third row starts below it.
        QTRY_COMPARE(cellTops(view, scroll).value(6), 420.0);
        QCOMPARE(straddling(view, scroll).size(), 0);

        view.findShown(QStringLiteral("cell4"))->setProperty("implicitHeight", 390);
        QTRY_VERIFY(!grid->property("paged").toBool());
        QTRY_VERIFY(!scroll->property("paged").toBool());
    }

    // Tab goes from cell to cell across the pages: the page after the screen is there for it to reach, and the
    // cell it reaches comes into view clear of the strip; Backtab comes back the same way.
    void tabCrossesThePages()
    {
        ViewHarness view(QSize(520, 800));
        QVERIFY(view.load(gridPage(0)));
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&m_hinge);
        QQuickItem *scroll = view.find(QStringLiteral("scroll"));
        m_hinge.stacked(hingeStart, hingeLength);
        QTRY_VERIFY(scroll->property("paged").toBool());
        QTRY_VERIFY(view.findShown(QStringLiteral("cell0")));
        view.findShown(QStringLiteral("cell0"))->forceActiveFocus(Qt::TabFocusReason);

        const auto reachable = [&](int index) {
            QQuickItem *focused = view.window().activeFocusItem();
            if (!focused || focused->objectName() != u"cell%1"_qs.arg(index))
                return false;
            const QRectF frame = focused->mapRectToScene(QRectF(QPointF(), focused->size()));
            return frame.top() >= 0 && frame.bottom() <= 800
                && !frame.intersects(QRectF(0, hingeStart, 520, hingeLength));
        };
        for (int index = 1; index < 20; ++index) {
            view.keyClick(Qt::Key_Tab);
            QTRY_VERIFY2(reachable(index), qPrintable(QString::number(index)));
        }
        for (int index = 18; index >= 0; --index) {
            view.keyClick(Qt::Key_Tab, Qt::ShiftModifier);
            QTRY_VERIFY2(reachable(index), qPrintable(QString::number(index)));
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(PagedGridViewTest)

} // namespace tst_pagedgrid

#include "tst_pagedgrid.moc"
