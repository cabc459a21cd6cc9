/*
 * Checks how a FoldPanes view splits around a division in the window, and how a MeasuredLayout
 * holds its width while frozen. A callback gives MeasuredLayout the division regions, the
 * environment carries the resulting layout down to the bodies, and the tests read the bodies'
 * frames back in scene coordinates. Each run builds its own harness and a clock that it advances
 * by hand, so nothing carries over between rows.
 */
#include "core/async/ManualClock.h"
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "ui/environment/MeasuredLayout.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QTest>

namespace tst_foldpanes
{

using namespace zavelo;
using namespace zavelo::ui;

namespace
{

// Each body names itself and shows the size and width class it was given.
const QByteArray paneFixture = R"(
import QtQuick
import Zavelo.Ui

FoldPanes {
    id: root
    hasSecond: true

    component Body: Rectangle {
        id: body
        property string label
        property var pane
        color: body.ZaveloEnvironment.theme.surface
        border.color: body.ZaveloEnvironment.theme.accentTint
        border.width: 2
        radius: body.ZaveloEnvironment.theme.panelRadius
        Text {
            anchors.centerIn: parent
            color: body.ZaveloEnvironment.theme.contentPrimary
            font.pixelSize: 20
            text: body.label + "\n" + body.ZaveloEnvironment.layout.width + " × " + body.ZaveloEnvironment.layout.height
                  + (body.ZaveloEnvironment.layout.isCompact(body.ZaveloEnvironment.theme) ? " narrow" : " wide")
                  + (body.pane && !body.pane.touchesTop ? "\nbelow the top" : "")
        }
    }

    plain: Component { Body { objectName: "plain"; label: "One body" } }
    first: Component { Body { objectName: "first"; label: "First pane" } }
    second: Component { Body { objectName: "second"; label: "Second pane" } }
}
)";

} // namespace

class FoldPanesViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panes_data()
    {
        // QTest runs panes() once for each row built here. The two rectangles are the expected
        // pane frames in the 1000 by 800 window, and an empty one means that pane must not show.
        // An empty first also makes panes() expect the plain body over the whole window.
        QTest::addColumn<QList<DivisionRegion>>("regions");
        QTest::addColumn<bool>("hasSecond");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QRectF>("first");
        QTest::addColumn<QRectF>("second");

        QTest::newRow("no fold") << QList<DivisionRegion>{} << true << "no-fold" << QRectF() << QRectF();
        QTest::newRow("side by side") << QList<DivisionRegion>{{QRectF(492, 0, 16, 800)}} << true << "side-by-side"
                                      << QRectF(0, 0, 492, 800) << QRectF(508, 0, 492, 800);
        QTest::newRow("stacked") << QList<DivisionRegion>{{QRectF(0, 392, 1000, 16)}} << true << "stacked"
                                 << QRectF(0, 0, 1000, 392) << QRectF(0, 408, 1000, 392);
        // The first pane keeps its 492 points; it does not spread over the strip into the space
        // the second would take.
        QTest::newRow("no second pane") << QList<DivisionRegion>{{QRectF(492, 0, 16, 800)}} << false << "first-only"
                                        << QRectF(0, 0, 492, 800) << QRectF();
    }

    void panes()
    {
        QFETCH(QList<DivisionRegion>, regions);
        QFETCH(bool, hasSecond);
        QFETCH(QString, state);
        QFETCH(QRectF, first);
        QFETCH(QRectF, second);

        ManualClock clock;
        ViewHarness view(QSize(1000, 800));
        auto *measured = new MeasuredLayout(
            [regions](QSizeF) {
                return regions;
            },
            clock);
        view.show(measured);
        QQuickItem *foldPanes = view.load(paneFixture);
        QVERIFY(foldPanes);
        foldPanes->setProperty("hasSecond", hasSecond);
        foldPanes->setParentItem(measured);
        foldPanes->setParent(measured);
        view.waitForFrame();
        view.screenshot(QStringLiteral("foldpanes"), state);

        // A missing body and a hidden one both read as an empty rectangle, which is how the rows
        // state that a body must not show.
        const auto frame = [&](const char *name) {
            QQuickItem *item = view.find(QLatin1String(name));
            return item && item->isVisible() ? QRectF(item->mapToScene(QPointF(0, 0)), item->size()) : QRectF();
        };
        QCOMPARE(frame("plain"), first.isNull() ? QRectF(0, 0, 1000, 800) : QRectF());
        QCOMPARE(frame("first"), first);
        QCOMPARE(frame("second"), second);
        if (!first.isNull()) {
            // A pane's environment describes the pane and not the window: the side by side row
            // gives a width of 492, with no fold left inside it.
            const ZaveloLayout paneLayout = ZaveloEnvironment::of(view.find(QStringLiteral("first")))->layout();
            QCOMPARE(paneLayout.width, first.width());
            QVERIFY(!paneLayout.fold);
        }
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }

    void measuredLayoutHoldsWhileFrozen()
    {
        ManualClock clock;
        ViewHarness view(QSize(800, 600));
        auto *measured = new MeasuredLayout(
            [](QSizeF) {
                return QList<DivisionRegion>{};
            },
            clock);
        view.show(measured);
        ZaveloEnvironment *environment = ZaveloEnvironment::of(measured);
        QCOMPARE(environment->layout(), ZaveloLayout(800, 600, std::nullopt, ZaveloTheme::desktop()));

        environment->setLayoutFrozen(true);
        measured->setSize(QSizeF(1000.4, 600));
        QCOMPARE(environment->layout().width, 800.0);
        environment->setLayoutFrozen(false);
        // The new size waits 600 ms: at 599 the width is still 800, and one more millisecond
        // brings in the new one. The clock stood still between the resize and the unfreeze, so the
        // test does not tell which of them starts the wait.
        clock.advance(Duration::milliseconds(599));
        QCOMPARE(environment->layout().width, 800.0);
        clock.advance(Duration::milliseconds(1));
        // The layout reports 1000 for an item 1000.4 wide, without the fraction.
        QCOMPARE(environment->layout().width, 1000.0);
    }
};

ZAVELO_TEST_MAIN(FoldPanesViewTest)

} // namespace tst_foldpanes

#include "tst_foldpanes.moc"
