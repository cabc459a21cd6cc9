/*
 * Checks the geometry of the brand lockup, a mark with an optional wordmark beside it, and the
 * fade of that wordmark. Every length derives from one height, so the tables trace fixed factors
 * at several heights. The fade depends on the theme, on reduced motion and on whether the word is
 * appearing.
 */
#include "tests/support/TestMain.h"
#include "ui/components/LockupRules.h"

#include <QTest>

namespace tst_brandlockuprules
{

using namespace zavelo::ui;

class BrandLockupRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("markOnly");
        QTest::addColumn<double>("withWordmark");
        QTest::addColumn<double>("markSide");
        QTest::addColumn<double>("lift");
        // Mark: 1.25 × 0.684 × h; with the wordmark: that + gap + 3.118 × h.
        QTest::newRow("desktop preset") << 28.0 << 8.0 << 23.94 << 119.244 << 35.0 << 2.45;
        // Traced at 48: the side is 1.25 * 48 = 60, the mark 0.684 * 60 = 41.04, and with the word
        // 41.04 + 16 + 3.118 * 48 = 206.704. The lift is 0.0875 * 48 = 4.2.
        QTest::newRow("television preset") << 48.0 << 16.0 << 41.04 << 206.704 << 60.0 << 4.2;
        QTest::newRow("unit height, no gap") << 1.0 << 0.0 << 0.855 << 3.973 << 1.25 << 0.0875;
        // The gap is a separate length and does not shrink with the height.
        QTest::newRow("zero height keeps the gap") << 0.0 << 8.0 << 0.0 << 8.0 << 0.0 << 0.0;
    }

    void geometry()
    {
        QFETCH(double, height);
        QFETCH(double, gap);
        QFETCH(double, markOnly);
        QFETCH(double, withWordmark);
        QFETCH(double, markSide);
        QFETCH(double, lift);
        const LockupGeometry geometry{height};
        // The gap is passed here too, and must not count while the wordmark is hidden.
        QVERIFY(qAbs(geometry.width(false, gap) - markOnly) < 1e-9);
        QVERIFY(qAbs(geometry.width(true, gap) - withWordmark) < 1e-9);
        QVERIFY(qAbs(geometry.markSide() - markSide) < 1e-9);
        QVERIFY(qAbs(geometry.wordmarkLift() - lift) < 1e-9);
        // The square reaches 0.17 of itself past the leading edge, and its trailing 0.146 overhangs the width.
        QVERIFY(qAbs(geometry.markShift() - 0.17 * markSide) < 1e-9);
        // The three shares of the square, 0.17, 0.684 and 0.146, add up to 1. At a side of 35 that
        // is 35 - 5.95 - 23.94 = 5.11.
        QVERIFY(qAbs(geometry.markSide() - geometry.markShift() - geometry.markWidth() - 0.146 * markSide) < 1e-9);
    }

    void wordmarkFitsItsFrame_data()
    {
        QTest::addColumn<double>("naturalWidth");
        QTest::addColumn<double>("fitHeight");
        // Height 10: the frame is 31.18 wide.
        QTest::newRow("narrower word keeps the height") << 20.0 << 10.0;
        QTest::newRow("exact fit keeps the height") << 31.18 << 10.0;
        // Twice the frame's width, so the height is halved from 10 to 5.
        QTest::newRow("wider word is drawn smaller") << 62.36 << 5.0;
        // A width of 0 means not yet measured; dividing the frame by it would give no usable
        // height.
        QTest::newRow("unmeasured word keeps the height") << 0.0 << 10.0;
    }

    void wordmarkFitsItsFrame()
    {
        QFETCH(double, naturalWidth);
        QFETCH(double, fitHeight);
        QVERIFY(qAbs(LockupGeometry{10}.wordmarkFitHeight(naturalWidth) - fitHeight) < 1e-9);
    }

    void wordmarkFade_data()
    {
        QTest::addColumn<bool>("tv");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<bool>("appearing");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<bool>("easesIn");
        QTest::newRow("reduce motion fades in") << false << true << true << 200 << true;
        // Reduced motion outranks the theme: the television's 300 ms slide is replaced by a
        // removal without any duration.
        QTest::newRow("reduce motion removes at once") << true << true << false << 0 << false;
        QTest::newRow("tv slides in with the sidebar") << true << false << true << 300 << false;
        QTest::newRow("tv slides out with the sidebar") << true << false << false << 300 << false;
        QTest::newRow("desktop sidebar does not slide") << false << false << true << 0 << false;
    }

    void wordmarkFade()
    {
        QFETCH(bool, tv);
        QFETCH(bool, reduceMotion);
        QFETCH(bool, appearing);
        QFETCH(int, milliseconds);
        QFETCH(bool, easesIn);
        const LockupFade fade =
            LockupRules::wordmarkFade(tv ? ZaveloTheme::television() : ZaveloTheme::desktop(), reduceMotion, appearing);
        QCOMPARE(fade.milliseconds, milliseconds);
        // Without a duration the curve has no effect, so easesIn is not compared in the rows with
        // 0.
        if (milliseconds > 0) {
            // Ease-in-out starts slowly; the slide's ease-out starts fast.
            QCOMPARE(fade.easing.valueForProgress(0.1) < 0.1, easesIn);
            QCOMPARE(fade.easing.valueForProgress(1), 1.0);
        }
    }
};

ZAVELO_TEST_GUILESS_MAIN(BrandLockupRulesTest)

} // namespace tst_brandlockuprules

#include "tst_brandlockuprules.moc"
