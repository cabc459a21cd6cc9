/*
 * Loads a scrolling page of stacked bands into a 520 by 600 window and checks where the containers
 * put their children when no fold is given. One test runs in order on a single view: it measures
 * positions at the top, moves focus to the last band, then returns to the top and turns the wheel.
 * The two scrolling steps share the page's contentY, so the return to 0 between them is what lets
 * the wheel check prove anything.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"

#include <QTest>

namespace tst_regioncontainers
{

namespace
{

// A scrolling page: a stack of three bands, a grid in its plain form, and the two wrappers.
const QByteArray pageFixture = R"(
import QtQuick
import Zavelo.Ui

RegionScroll {
    id: root
    objectName: "scroll"

    component Band: Rectangle {
        id: band
        property string label
        width: parent.width
        height: 160
        radius: 12
        color: band.ZaveloEnvironment.theme.surface
        Text {
            anchors.centerIn: parent
            text: band.label
            textFormat: Text.PlainText
            color: band.ZaveloEnvironment.theme.contentPrimary
        }
    }

    RegionColumn {
        objectName: "stack"
        width: parent.width
        spacing: 16

        Band { objectName: "first"; label: "First band" }
        Band { objectName: "second"; label: "Second band" }

        RegionGrid {
            objectName: "grid"
            width: parent.width
            count: 6
            columns: 3
            Grid {
                objectName: "plainGrid"
                width: parent.width
                columns: 3
                spacing: 16
                Repeater {
                    model: 6
                    Band { width: 150; height: 100; label: "Cell " + index; required property int index }
                }
            }
        }

        RegionContinuous {
            objectName: "continuous"
            width: parent.width
            Band { label: "Scrolls freely" }
        }

        TopRegionCentred {
            objectName: "centred"
            width: parent.width
            Band {
                objectName: "lastBand"
                label: "Above the hinge"
                activeFocusOnTab: true
                border.color: ZaveloEnvironment.theme.accent
                border.width: activeFocus ? 3 : 0
            }
        }
    }
}
)";

} // namespace

class RegionContainersViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainFormsStackAndScroll()
    {
        // The height of 600 is less than the 920 of content, which leaves 320 to scroll; a window
        // of 920 or more would leave nothing for the focus and wheel steps to move.
        ViewHarness view(QSize(520, 600));
        QQuickItem *scroll = view.load(pageFixture);
        QVERIFY(scroll);
        QCOMPARE(scroll->property("paged").toBool(), false);
        view.screenshot(QStringLiteral("regioncontainers"), QStringLiteral("top"));

        // Gives an item's y in the stack's own coordinates, so the result does not depend on how
        // far the page has scrolled.
        const auto top = [&](const char *name) {
            return view.find(QLatin1String(name))->mapToItem(view.find(QStringLiteral("stack")), QPointF(0, 0)).y();
        };
        // Bands of 160, a grid of two 100-point rows 16 apart, 16 between the stack's children.
        QCOMPARE(top("first"), 0.0);
        QCOMPARE(top("second"), 176.0);
        // Two bands and two gaps come before the grid: 160 + 16 + 160 + 16 = 352.
        QCOMPARE(top("grid"), 352.0);
        // Six cells in three columns make two rows: 100 + 16 + 100 = 216, so the wrapper takes the
        // height of its plain grid.
        QCOMPARE(view.find(QStringLiteral("grid"))->height(), 216.0);
        QCOMPARE(view.find(QStringLiteral("plainGrid"))->width(), 520.0);
        // The grid's 352 + 216 and one gap of 16 give 584; the next wrapper follows at 584 + 160 +
        // 16 = 760.
        QCOMPARE(top("continuous"), 584.0);
        QCOMPARE(view.find(QStringLiteral("continuous"))->height(), 160.0);
        QCOMPARE(top("centred"), 760.0);
        // The last wrapper ends at 760 + 160 = 920, with no spacing after it.
        QCOMPARE(scroll->property("contentHeight").toDouble(), 920.0);

        // The keyboard focus brings the last band into view, and leaving it scrolls nothing back.
        view.keyClick(Qt::Key_Tab);
        QVERIFY(view.find(QStringLiteral("lastBand"))->hasActiveFocus());
        // The last band's bottom edge at 920 meets the window's bottom edge when the page has
        // moved by 920 - 600 = 320.
        QCOMPARE(scroll->property("contentY").toDouble(), 320.0);
        view.screenshot(QStringLiteral("regioncontainers"), QStringLiteral("focused-at-end"));
        scroll->setProperty("contentY", 0);

        // The wheel scrolls the page to its end, and no further.
        QWheelEvent wheel(QPointF(260, 300),
                          scroll->mapToScene(QPointF(260, 300)),
                          QPoint(),
                          QPoint(0, -1200),
                          Qt::NoButton,
                          Qt::NoModifier,
                          Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&view.window(), &wheel);
        // The turn of -1200 is more than the 320 available, so resting at 320 shows the stop at
        // the end. The check polls because the movement may take several frames.
        QTRY_COMPARE(scroll->property("contentY").toDouble(), 320.0);
        view.screenshot(QStringLiteral("regioncontainers"), QStringLiteral("end"));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(RegionContainersViewTest)

} // namespace tst_regioncontainers

#include "tst_regioncontainers.moc"
