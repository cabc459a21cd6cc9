/*
 * Checks two calculations for a line of text that scrolls inside a box: whether it runs and how
 * far it overflows, and how large a share of the box the fade takes. Most tests come in pairs: Qt
 * Test calls the _data method first to fill a table, then runs the slot of the same name once per
 * row.
 */
#include "tests/support/TestMain.h"
#include "ui/components/MarqueeRules.h"

#include <QTest>

namespace tst_marqueerules
{

using namespace zavelo::ui;

class MarqueeRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnlyWhenFocusedAndOverflowingBeyondTheTolerance_data()
    {
        QTest::addColumn<double>("textWidth");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<bool>("active");
        QTest::addColumn<double>("overflow");
        // The box is 200 points; the tolerance is 1 point.
        QTest::newRow("fits") << 150.0 << true << false << false << false << 0.0;
        QTest::newRow("exactly as wide") << 200.0 << true << false << false << false << 0.0;
        // An overflow within the tolerance is reported as 0, not as the measured 201 - 200 = 1.
        QTest::newRow("1.0 over: the tolerance, no run") << 201.0 << true << false << false << false << 0.0;
        QTest::newRow("1.5 over: runs 1.5") << 201.5 << true << false << false << true << 1.5;
        QTest::newRow("120 over") << 320.0 << true << false << false << true << 120.0;
        // In this row and the next two the text is 320 - 200 = 120 too wide and one condition
        // stops the run. The overflow has to be reported all the same.
        QTest::newRow("not focused: the overflow kept, no run") << 320.0 << false << false << false << false << 120.0;
        QTest::newRow("Reduce Motion") << 320.0 << true << true << false << false << 120.0;
        QTest::newRow("screen reader") << 320.0 << true << false << true << false << 120.0;
    }

    void runsOnlyWhenFocusedAndOverflowingBeyondTheTolerance()
    {
        QFETCH(double, textWidth);
        QFETCH(bool, focused);
        QFETCH(bool, reduceMotion);
        QFETCH(bool, screenReader);
        QFETCH(bool, active);
        QFETCH(double, overflow);
        const MarqueeRun run =
            MarqueeRules::run(ZaveloTheme::desktop(), textWidth, 200, focused, reduceMotion, screenReader);
        QCOMPARE(run, (MarqueeRun{active, overflow}));
    }

    void fadeStops_data()
    {
        QTest::addColumn<double>("boxWidth");
        QTest::addColumn<double>("stop");
        // The tv preset fades over 32 points.
        QTest::newRow("no box: no fade") << 0.0 << 0.0;
        QTest::newRow("a negative box: no fade") << -10.0 << 0.0;
        QTest::newRow("320 points: a tenth") << 320.0 << 0.1;
        QTest::newRow("64 points: the fades meet") << 64.0 << 0.5;
        // 32 / 40 would be 0.8, so the stop is held at 0.5.
        QTest::newRow("the fade over half the box: capped at half") << 40.0 << 0.5;
    }

    void fadeStops()
    {
        QFETCH(double, boxWidth);
        QFETCH(double, stop);
        // QCOMPARE compares doubles relative to their size, so an expected 0.0 accepts nothing but
        // zero.
        QCOMPARE(MarqueeRules::fadeStop(ZaveloTheme::television(), boxWidth), stop);
    }

    void desktopHasNoFade()
    {
        QCOMPARE(MarqueeRules::fadeStop(ZaveloTheme::desktop(), 320), 0.0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(MarqueeRulesTest)

} // namespace tst_marqueerules

#include "tst_marqueerules.moc"
