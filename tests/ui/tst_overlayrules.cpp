/*
 * Checks the rules for what is drawn over or in place of artwork: badges, progress bars, logo
 * tiles and scrims. The rules are called with plain values and their results compared, so no view
 * is built. The tables hold the limits at which a result changes, such as a fraction outside 0 to
 * 1 or a name just as tall as its tile allows.
 */
#include "tests/support/TestMain.h"
#include "ui/views/rules/BadgeRules.h"
#include "ui/views/rules/LogoTileRules.h"
#include "ui/views/rules/ProgressRules.h"
#include "ui/views/rules/ScrimRules.h"

#include <QTest>
#include <limits>

namespace tst_overlayrules
{

using namespace zavelo::ui;
using namespace Qt::StringLiterals;

class OverlayRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badge_data()
    {
        QTest::addColumn<bool>("watched");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("seven") << false << qint64(7) << u"7"_s << u"7 unwatched"_s;
        QTest::newRow("no grouping") << false << qint64(12800) << u"12800"_s << u"12800 unwatched"_s;
        QTest::newRow("watched shows a check mark") << true << qint64(0) << QString() << u"Watched"_s;
    }

    void badge()
    {
        QFETCH(bool, watched);
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QFETCH(QString, label);
        // The count column plays no part in a watched row, as watched() takes no number.
        const BadgeContent content = watched ? BadgeRules::watched() : BadgeRules::count(count);
        QCOMPARE(BadgeRules::text(content), text);
        QCOMPARE(BadgeRules::label(content), label);
    }

    void badgeEquality()
    {
        QCOMPARE(BadgeRules::count(3), BadgeRules::count(3));
        QVERIFY(BadgeRules::count(3) != BadgeRules::count(4));
        // A count of zero is not the same as watched, so equality has to look at the flag as well
        // as the number.
        QVERIFY(BadgeRules::count(0) != BadgeRules::watched());
        // Between two watched badges the count must not matter, here a 9 that no watched badge
        // shows.
        QCOMPARE(BadgeRules::watched(), (BadgeContent{.watched = true, .count = 9}));
    }

    void progress_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("share");
        QTest::addColumn<QString>("value");
        QTest::newRow("half") << 0.5 << 0.5 << u"50 percent"_s;
        // 0.125 is exact in binary, so this row really tests a half: 12.5 goes up to 13.
        QTest::newRow("12.5 rounds up") << 0.125 << 0.125 << u"13 percent"_s;
        QTest::newRow("0.4 rounds down") << 0.004 << 0.004 << u"0 percent"_s;
        QTest::newRow("negative is empty") << -0.2 << 0.0 << u"0 percent"_s;
        QTest::newRow("over one is full") << 1.7 << 1.0 << u"100 percent"_s;
        // Every ordered comparison with NaN is false, so a plain clamp to 0 and 1 would let it
        // through.
        QTest::newRow("not a number is empty") << std::numeric_limits<double>::quiet_NaN() << 0.0 << u"0 percent"_s;
        QTest::newRow("infinity is full") << std::numeric_limits<double>::infinity() << 1.0 << u"100 percent"_s;
        QTest::newRow("minus infinity is empty") << -std::numeric_limits<double>::infinity() << 0.0 << u"0 percent"_s;
    }

    void progress()
    {
        QFETCH(double, fraction);
        QFETCH(double, share);
        QFETCH(QString, value);
        QCOMPARE(ProgressRules::share(fraction), share);
        // valueText() gets the raw fraction and not the share, so it has to cope with NaN and
        // values out of range itself.
        QCOMPARE(ProgressRules::valueText(fraction), value);
    }

    void logoTileForm_data()
    {
        QTest::addColumn<double>("nameHeight");
        QTest::addColumn<bool>("hasNumber");
        QTest::addColumn<double>("numberHeight");
        QTest::addColumn<int>("form");
        // The tile leaves 38 points of height for text.
        QTest::newRow("name fits") << 32.0 << true << 16.0 << int(LogoTileForm::WholeName);
        QTest::newRow("name fits exactly") << 38.0 << true << 16.0 << int(LogoTileForm::WholeName);
        // 64 is over the 38 points, but the number needs just 16 and takes the name's place.
        QTest::newRow("long name shows the number") << 64.0 << true << 16.0 << int(LogoTileForm::Number);
        QTest::newRow("no number cuts the name") << 64.0 << false << 0.0 << int(LogoTileForm::TwoLines);
        // Neither 64 nor 40 fits into 38, so having a number does not help and the result is the
        // same as without one.
        QTest::newRow("number too tall cuts the name") << 64.0 << true << 40.0 << int(LogoTileForm::TwoLines);
    }

    void logoTileForm()
    {
        QFETCH(double, nameHeight);
        QFETCH(bool, hasNumber);
        QFETCH(double, numberHeight);
        QFETCH(int, form);
        QCOMPARE(int(LogoTileRules::form(nameHeight, hasNumber, numberHeight, 38)), form);
    }

    void logoTileStyling()
    {
        QCOMPARE(LogoTileRules::background(true, true), ColorRole::Placeholder);
        QCOMPARE(LogoTileRules::background(false, true), ColorRole::TileOnSurface);
        QCOMPARE(LogoTileRules::background(false, false), ColorRole::Surface);
        QCOMPARE(LogoTileRules::font(ZaveloTheme::desktop()), FontRole::Caption);
        QCOMPARE(LogoTileRules::font(ZaveloTheme::television()), FontRole::Headline);
    }

    void scrimGradients()
    {
        using Edge = ZaveloScrim::Edge;
        // Positions run from 0 at the top or leading edge to 1 at the opposite one. A bottom scrim
        // is dark at 1 and reaches 0.6 of the way up, so it is clear at 1 - 0.6 = 0.4.
        QCOMPARE(ScrimRules::gradient({Edge::bottom, 0.6, 0.8}),
                 (ScrimGradient{.horizontal = false, .darkAt = 1, .clearAt = 0.4, .opacity = 0.8}));
        QCOMPARE(ScrimRules::gradient({Edge::top, 0.62, 0.88}),
                 (ScrimGradient{.horizontal = false, .darkAt = 0, .clearAt = 0.62, .opacity = 0.88}));
        QCOMPARE(ScrimRules::gradient({Edge::leading, 0.55, 0.4}),
                 (ScrimGradient{.horizontal = true, .darkAt = 0, .clearAt = 0.55, .opacity = 0.4}));
        // Trailing mirrors leading in the same way: dark at 1 and clear at 1 - 0.25 = 0.75.
        QCOMPARE(ScrimRules::gradient({Edge::trailing, 0.25, 0.5}),
                 (ScrimGradient{.horizontal = true, .darkAt = 1, .clearAt = 0.75, .opacity = 0.5}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(OverlayRulesTest)

} // namespace tst_overlayrules

#include "tst_overlayrules.moc"
