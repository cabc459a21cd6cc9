#include "tests/support/TestMain.h"
#include "ui/views/rules/CodeTileRules.h"
#include "ui/views/rules/PopMotion.h"

#include <QTest>
#include <cmath>

namespace tst_codetilerules
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

class CodeTileRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void characters_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("label");
        QTest::newRow("six digits") << u"123456"_s << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}
                                    << u"1 2 3 4 5 6"_s;
        QTest::newRow("white space skipped")
            << u" 12 \t3\n4 "_s << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s} << u"1 2 3 4"_s;
        QTest::newRow("letters get tiles") << u"AB1c"_s << QStringList{u"A"_s, u"B"_s, u"1"_s, u"c"_s} << u"A B 1 c"_s;
        QTest::newRow("no-break space is white space") << u"1\u00A02"_s << QStringList{u"1"_s, u"2"_s} << u"1 2"_s;
        QTest::newRow("empty") << QString() << QStringList() << QString();
        QTest::newRow("white space only") << u"  \t "_s << QStringList() << QString();
    }

    void characters()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, tiles);
        QFETCH(QString, label);
        QCOMPARE(CodeTileRules::characters(code), tiles);
        QCOMPARE(CodeTileRules::label(code), label);
    }

    void rows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("offered");
        QTest::addColumn<int>("upper");
        // Desktop tiles: 44 wide, 4 apart; six of them need 284.
        QTest::newRow("six fit one row") << 6 << 400.0 << 6;
        QTest::newRow("six fit exactly") << 6 << 284.0 << 6;
        QTest::newRow("six too narrow: three over three") << 6 << 283.0 << 3;
        QTest::newRow("seven: four over three") << 7 << 200.0 << 4;
        QTest::newRow("neither fits: two rows") << 6 << 50.0 << 3;
        QTest::newRow("width not a number: two rows") << 6 << qQNaN() << 3;
        QTest::newRow("one tile") << 1 << 10.0 << 1;
        QTest::newRow("no tiles") << 0 << 400.0 << 0;
    }

    void rows()
    {
        QFETCH(int, count);
        QFETCH(double, offered);
        QFETCH(int, upper);
        QCOMPARE(CodeTileRules::upperRow(count, 44, 4, offered), upper);
    }

    void underlineColours()
    {
        QCOMPARE(CodeTileRules::underline(0), ColorRole::MarkFirstDot);
        QCOMPARE(CodeTileRules::underline(1), ColorRole::MarkSecondDot);
        QCOMPARE(CodeTileRules::underline(2), ColorRole::MarkPlay);
        QCOMPARE(CodeTileRules::underline(3), ColorRole::MarkSet);
        QCOMPARE(CodeTileRules::underline(4), CodeTileRules::underline(0));
    }

    void tileSizeGrowsWithTheTextSize()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        QCOMPARE(CodeTileRules::tileSize(desktop, TextSize::Large), QSizeF(44, 60));
        const double k = textStyleFactor(ZaveloTextStyle::largeTitle, TextSize::Accessibility2);
        QVERIFY(k > 1);
        QCOMPARE(CodeTileRules::tileSize(desktop, TextSize::Accessibility2), QSizeF(44 * k, 60 * k));
        // The tv display font is fixed, so its tiles keep their size.
        const ZaveloTheme tv = ZaveloTheme::television();
        QCOMPARE(CodeTileRules::tileSize(tv, TextSize::Accessibility2), QSizeF(tv.codeTileWidth, tv.codeTileHeight));
    }

    void popInIsStaggeredUnlessMotionIsReduced()
    {
        const ZaveloTheme desktop = ZaveloTheme::desktop();
        const PopMotion third = PopMotions::motion(desktop, false, 2);
        QCOMPARE(third.startScale, 0.6);
        QCOMPARE(third.delay, 160);
        QVERIFY(third.duration > 300 && third.duration < 1000);

        for (int index : {0, 2, 5}) {
            const PopMotion reduced = PopMotions::motion(desktop, true, index);
            QCOMPARE(reduced.startScale, 1.0);
            QCOMPARE(reduced.delay, 0);
            QCOMPARE(reduced.duration, 200);
        }
    }

    void springEasingOvershootsLikeTheSpring()
    {
        // A damping fraction of 0.6 overshoots by about 9.5 %.
        QVERIFY(std::abs(springOvershoot(0.6) - 0.0948) < 0.001);
        const QEasingCurve curve = springEasing(0.6);
        QCOMPARE(curve.valueForProgress(0), 0.0);
        QCOMPARE(curve.valueForProgress(1), 1.0);
        double peak = 0;
        for (int i = 0; i <= 1000; ++i)
            peak = std::max(peak, curve.valueForProgress(i / 1000.0));
        QVERIFY2(std::abs(peak - 1.0948) < 0.002, qPrintable(QString::number(peak)));

        // Damped critically or more: no overshoot.
        QCOMPARE(springOvershoot(1), 0.0);
        const QEasingCurve firm = springEasing(1.2);
        for (int i = 0; i <= 100; ++i)
            QVERIFY(firm.valueForProgress(i / 100.0) <= 1.0);
        QCOMPARE(springSettleDuration(0.35, 0.6) > 0.3, true);
    }
};

ZAVELO_TEST_GUILESS_MAIN(CodeTileRulesTest)

} // namespace tst_codetilerules

#include "tst_codetilerules.moc"
