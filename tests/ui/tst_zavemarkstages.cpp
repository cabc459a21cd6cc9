/*
 * Checks the timing of the mark's entrance at two levels: the spring curve that takes a value from
 * 0 towards 1, and the staging that turns one progress value into four such curves with staggered
 * starts. Fixed tables pin exact points of both, while a sweep and a pair of samples around one
 * delay check what no single row can show. Qt Test runs `springStep` and `stages` once for each
 * row of the `_data` slot with the matching name.
 */
#include "tests/support/TestMain.h"
#include "ui/mark/ZaveMarkStages.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace tst_zavemarkstages
{

using namespace zavelo::ui;

class ZaveMarkStagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void springStep_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("damping");
        QTest::addColumn<double>("expected");

        QTest::newRow("nothing before the start") << -0.1 << 0.6 << 0.0;
        QTest::newRow("nothing at the start") << 0.0 << 0.6 << 0.0;
        QTest::newRow("underdamped rising") << 0.1 << 0.6 << 0.701163242358803;
        QTest::newRow("underdamped overshooting") << 0.2 << 0.6 << 1.0886682903998883;
        QTest::newRow("underdamped settling") << 0.8 << 0.6 << 1.0000337731037463;
        // With x = 2π · t / 0.35, the critical curve is 1 − e^(−x) · (1 + x): t = 0.1 gives x ≈
        // 1.795 and 0.5357. The overdamped row fits the same formula, x ≈ 3.590 giving 0.8734,
        // although its damping is 1.5.
        QTest::newRow("critically damped rising") << 0.1 << 1.0 << 0.535732156091082;
        QTest::newRow("critically damped near the end") << 0.35 << 1.0 << 0.986399068534425;
        QTest::newRow("overdamped takes the critical response") << 0.2 << 1.5 << 0.873362457230601;
    }

    void springStep()
    {
        QFETCH(double, t);
        QFETCH(double, damping);
        QFETCH(double, expected);
        // The qualified name is needed because the slot `springStep()` hides the free function
        // inside this class.
        QCOMPARE(zavelo::ui::springStep(t, 0.35, damping), expected);
    }

    void springStepAtFullDampingNeverOvershoots()
    {
        double previous = 0;
        for (double t = 0.01; t < 2; t += 0.01) {
            const double value = zavelo::ui::springStep(t, 0.35, 1);
            // Checked first, so that a NaN or an infinity fails with the time at which it
            // appeared.
            QVERIFY2(std::isfinite(value), qPrintable(QString::number(t)));
            QVERIFY(value >= previous);
            QVERIFY(value <= 1);
            previous = value;
        }
    }

    void stages_data()
    {
        QTest::addColumn<double>("appearance");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<ZaveMarkStages>("expected");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        const ZaveMarkStages hidden{0, 0, 0, 0};
        const ZaveMarkStages settled{1, 1, 1, 1};
        QTest::newRow("0 shows nothing") << 0.0 << false << hidden;
        QTest::newRow("a negative progress shows nothing") << -0.5 << false << hidden;
        QTest::newRow("1 is settled") << 1.0 << false << settled;
        QTest::newRow("beyond 1 is settled") << 3.0 << false << settled;
        // NaN is neither below 0 nor above 1, so range checks alone would not catch it; it must
        // end as a whole mark.
        QTest::newRow("not a number is settled") << nan << false << settled;
        QTest::newRow("reduced motion settles at 0") << 0.0 << true << settled;
        // t = 0.4 s: the set is 0.4 s in, the first dot 0.2 s, the second 0.08 s, the face not yet started.
        QTest::newRow("half way") << 0.5 << false
                                  << ZaveMarkStages{0.9936257833946105, 1.0886682903998883, 0.5379661258436262, 0};
        // t = 0.2 s: only the set has started; the first dot starts exactly now.
        QTest::newRow("the first dot starts at 0.2 s") << 0.25 << false << ZaveMarkStages{1.0886682903998883, 0, 0, 0};
    }

    void stages()
    {
        QFETCH(double, appearance);
        QFETCH(bool, reduceMotion);
        QFETCH(ZaveMarkStages, expected);
        const ZaveMarkStages stages = zaveMarkStages(appearance, ZaveloTheme::desktop(), reduceMotion);
        QCOMPARE(stages.set, expected.set);
        QCOMPARE(stages.firstDot, expected.firstDot);
        QCOMPARE(stages.secondDot, expected.secondDot);
        QCOMPARE(stages.face, expected.face);
    }

    void faceStartsAtItsDelay()
    {
        // The face waits 0.44 s of the 0.8 s entrance.
        const ZaveloTheme theme = ZaveloTheme::desktop();
        // 0.43 / 0.8 puts the clock 0.01 s before the face's start, 0.45 / 0.8 the same distance
        // after it. QCOMPARE's tolerance is relative, so an expected 0.0 accepts only zero itself.
        QCOMPARE(zaveMarkStages(0.43 / 0.8, theme, false).face, 0.0);
        QVERIFY(zaveMarkStages(0.45 / 0.8, theme, false).face > 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ZaveMarkStagesTest)

} // namespace tst_zavemarkstages

#include "tst_zavemarkstages.moc"
