/*
 * Checks how a message at the top of a page is centred in the part of the window above a fold. A
 * fake fold is placed per data row and given to the window before the page loads; the test then
 * compares the height of the centring item, the offset of the message in it and the place of the
 * item that follows.
 */
#include "tests/support/TestMain.h"
#include "tests/support/ViewHarness.h"
#include "tests/ui/views/support/HingeFold.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QTest>

namespace tst_topregion
{

using namespace zavelo::ui;

namespace
{

// A message that must sit above a hinge, 120 points tall, at the top of a measured page 1000 by 800.
const QByteArray page = R"(
import QtQuick
import Zavelo.Ui

MeasuredLayout {
    Column {
        width: parent.width

        TopRegionCentred {
            objectName: "centred"
            width: parent.width

            Rectangle {
                objectName: "message"
                width: parent.width
                height: 120
                color: ZaveloEnvironment.theme.surface
                Text {
                    anchors.centerIn: parent
                    text: "Nothing here yet"
                    color: ZaveloEnvironment.theme.contentPrimary
                }
            }
        }

        Rectangle {
            objectName: "below"
            width: parent.width
            height: 40
            color: ZaveloEnvironment.theme.accent
        }
    }
}
)";

// Stacked puts one part of the window above the other, side by side puts them left and right, and
// none leaves the fold source as constructed.
enum class Hinge { none, stacked, sideBySide };

} // namespace

class TopRegionViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsTheRegionAboveAHinge_data()
    {
        QTest::addColumn<Hinge>("hinge");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("messageTop");

        // The hinge takes 392 to 408 of the 800-point height, so 392 points lie above it and the
        // 120-point message starts at (392 - 120) / 2 = 136.
        QTest::newRow("a horizontal hinge") << Hinge::stacked << 392.0 << 392.0 << 136.0;
        // With no room the height is 0, and centring gives (0 - 120) / 2 = -60: the message sticks
        // out equally above and below.
        QTest::newRow("a hinge above the window leaves no room") << Hinge::stacked << -10.0 << 0.0 << -60.0;
        QTest::newRow("a vertical hinge changes nothing") << Hinge::sideBySide << 492.0 << 120.0 << 0.0;
        QTest::newRow("no hinge changes nothing") << Hinge::none << 0.0 << 120.0 << 0.0;
    }

    void fillsTheRegionAboveAHinge()
    {
        QFETCH(Hinge, hinge);
        QFETCH(double, start);
        QFETCH(double, height);
        QFETCH(double, messageTop);
        // Declared before the view, which is handed its address: locals are destroyed in reverse
        // order, so the fold outlives the window that uses it.
        HingeFold fold;
        if (hinge == Hinge::stacked)
            fold.stacked(start, 16);
        else if (hinge == Hinge::sideBySide)
            fold.sideBySide(start, 16);
        ViewHarness view(QSize(1000, 800));
        ZaveloRegion::of(view.window().contentItem())->setFoldSource(&fold);
        QVERIFY(view.load(page));
        QQuickItem *centred = view.find(QStringLiteral("centred"));
        // The height is polled because the region may be measured after loading; once it is right,
        // the positions can be compared directly.
        QTRY_COMPARE(centred->height(), height);
        QCOMPARE(view.find(QStringLiteral("message"))->mapToItem(centred, QPointF(0, 0)).y(), messageTop);
        // The column stacks its children, so the next item starts where the centred one ends,
        // which shows that the height really takes up space in the layout.
        QCOMPARE(view.find(QStringLiteral("below"))->y(), height);
        view.screenshot(QStringLiteral("topregion"), QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY2(view.warnings().isEmpty(), qPrintable(view.warnings().join(u'\n')));
    }
};

ZAVELO_TEST_MAIN(TopRegionViewTest)

} // namespace tst_topregion

#include "tst_topregion.moc"
