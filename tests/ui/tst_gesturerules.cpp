/*
 * Checks two gestures that are decided from plain numbers without a view: whether a pull asks for
 * a refresh and whether a sideways drag is a full swipe.
 */
#include "tests/support/TestMain.h"
#include "ui/behaviours/GestureRules.h"

#include <QTest>

namespace tst_gesturerules
{

using namespace zavelo::ui;

class GestureRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The overshoot is negative when the content is pulled past its top. The limit of 64 points is
    // itself enough: -63.9 does not ask, -64 does.
    void refresh_data()
    {
        QTest::addColumn<double>("overshoot");
        QTest::addColumn<bool>("asks");
        QTest::newRow("at rest") << 0.0 << false;
        QTest::newRow("short pull") << -20.0 << false;
        QTest::newRow("just short") << -63.9 << false;
        QTest::newRow("exactly far enough") << -64.0 << true;
        QTest::newRow("long pull") << -200.0 << true;
        QTest::newRow("pushed past the bottom") << 200.0 << false;
    }

    void refresh()
    {
        QFETCH(double, overshoot);
        QFETCH(bool, asks);
        QCOMPARE(GestureRules::asksForRefresh(overshoot), asks);
    }

    // The limit is three fifths of the row's width, here 400 × 3 / 5 = 240. Direction counts as
    // well: -300 is longer but does not qualify.
    void fullSwipe_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("full");
        QTest::newRow("reveal only") << 90.0 << 400.0 << false;
        QTest::newRow("just short") << 239.0 << 400.0 << false;
        QTest::newRow("three fifths") << 240.0 << 400.0 << true;
        QTest::newRow("across the row") << 400.0 << 400.0 << true;
        QTest::newRow("towards the trailing edge") << -300.0 << 400.0 << false;
        // With no width the limit would be 0 and a drag of 10 would pass it, so such a row has to
        // be refused separately.
        QTest::newRow("row not laid out") << 10.0 << 0.0 << false;
    }

    void fullSwipe()
    {
        QFETCH(double, distance);
        QFETCH(double, width);
        QFETCH(bool, full);
        QCOMPARE(GestureRules::isFullSwipe(distance, width), full);
    }
};

ZAVELO_TEST_GUILESS_MAIN(GestureRulesTest)

} // namespace tst_gesturerules

#include "tst_gesturerules.moc"
