// The season pager's rules: how far a neighbour page sits down during a move, how tall the frozen pager grows,
// whether a new selection slides or fades, and where a move settles.

#include "screens/detail/views/SeasonPagerRules.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_seasonpagerrules
{

using namespace zavelo;
using namespace Qt::StringLiterals;

namespace
{

/// A move from season "b", scrolled 100 into it, on a page whose end is far away.
PagerMove moveFromB()
{
    // Each test overrides single fields of this move. With contentY at 0 and the end at 2000, a
    // case stays clear of the page's end unless it sets a scroll position of its own.
    PagerMove move;
    move.start = u"b"_s;
    move.topOffset = 100;
    move.height = 500;
    move.contentY = 0;
    move.maxY = 2000;
    move.startHeight = 500;
    return move;
}

// The order decides who is a neighbour: from "b" the seasons beside are "a" and "c", while "d" is
// two away. The growing, sliding and fading rows depend on it.
const QList<QString> seasons{u"a"_s, u"b"_s, u"c"_s, u"d"_s};

} // namespace

class SeasonPagerRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void topInset_data()
    {
        QTest::addColumn<bool>("moving");
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("contentY");
        QTest::addColumn<double>("inset");
        // Zeros are written 0.0 because a row takes each value's type from the literal, and Qt
        // Test rejects one that differs from the column's type.
        QTest::newRow("no move") << false << u"a"_s << 0.0 << 0.0;
        QTest::newRow("the start page stays at the top") << true << u"b"_s << 0.0 << 0.0;
        QTest::newRow("a taller neighbour comes down by the scroll into the start") << true << u"a"_s << 0.0 << 100.0;
        QTest::newRow("an unmeasured neighbour counts as tall as the start") << true << u"d"_s << 0.0 << 100.0;
        QTest::newRow("a shorter neighbour far from the page's end") << true << u"c"_s << 0.0 << 100.0;
        // "c" is 200 shorter than the start (300 against 500), which brings the page's end from
        // 2000 to 1800. A scroll of 1950 is 150 past that end, more than the topOffset of 100, so
        // 150 is expected. At contentY 0, in the row above, the end is far off and the plain 100
        // holds.
        QTest::newRow("a shorter neighbour near the page's end lines up with the new end")
            << true << u"c"_s << 1950.0 << 150.0;
    }

    void topInset()
    {
        QFETCH(bool, moving);
        QFETCH(QString, page);
        QFETCH(double, contentY);
        QFETCH(double, inset);
        PagerMove move = moveFromB();
        move.contentY = contentY;
        // "d" has no entry here, which is what makes it the unmeasured page in the rows.
        const PageHeights heights{{u"a"_s, 700}, {u"b"_s, 500}, {u"c"_s, 300}};
        QCOMPARE(pagerTopInset(moving ? std::optional(move) : std::nullopt, heights, page), inset);
    }

    void moveHeightOnlyGrows_data()
    {
        QTest::addColumn<double>("frozen");
        QTest::addColumn<std::optional<QString>>("target");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("height");
        // Beside "b" are "a" with 700 + 100 = 800 and "c" with 300 + 100 = 400; the larger one
        // replaces the frozen 500.
        QTest::newRow("the taller neighbour below its inset") << 500.0 << std::optional<QString>() << u"b"_s << 800.0;
        // "d" is no neighbour of "b", but as the target it counts with 1000 + 100 = 1100, which
        // beats the 800 of "a".
        QTest::newRow("a target two away counts too") << 500.0 << std::optional(u"d"_s) << u"b"_s << 1100.0;
        QTest::newRow("never below the frozen height") << 2000.0 << std::optional<QString>() << u"b"_s << 2000.0;
        // The frozen height is 0, so any page counted by mistake would show in the result.
        QTest::newRow("a start not listed has no neighbours") << 0.0 << std::optional<QString>() << u"x"_s << 0.0;
    }

    void moveHeightOnlyGrows()
    {
        QFETCH(double, frozen);
        QFETCH(std::optional<QString>, target);
        QFETCH(QString, start);
        QFETCH(double, height);
        // contentY stays 0 in these cases, so the inset added to a page is the plain topOffset of
        // 100.
        PagerMove move = moveFromB();
        move.start = start;
        move.height = frozen;
        move.target = target;
        const PageHeights heights{{u"a"_s, 700}, {u"b"_s, 500}, {u"c"_s, 300}, {u"d"_s, 1000}};
        QCOMPARE(grownMoveHeight(move, seasons, heights), height);
    }

    void selectionSlidesOnlyToANeighbour_data()
    {
        QTest::addColumn<std::optional<QString>>("position");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<QList<QString>>("ids");
        QTest::addColumn<int>("motion");
        QTest::newRow("no position yet") << std::optional<QString>() << u"b"_s << false << seasons
                                         << int(PagerMotion::stay);
        QTest::newRow("already there") << std::optional(u"b"_s) << u"b"_s << false << seasons << int(PagerMotion::stay);
        QTest::newRow("next season slides")
            << std::optional(u"b"_s) << u"c"_s << false << seasons << int(PagerMotion::slide);
        QTest::newRow("previous season slides")
            << std::optional(u"b"_s) << u"a"_s << false << seasons << int(PagerMotion::slide);
        QTest::newRow("two away fades") << std::optional(u"b"_s) << u"d"_s << false << seasons
                                        << int(PagerMotion::crossfade);
        // The same pair of seasons as in "next season slides"; only the flag turns the slide into
        // a fade.
        QTest::newRow("reduced motion fades a neighbour")
            << std::optional(u"b"_s) << u"c"_s << true << seasons << int(PagerMotion::crossfade);
        // "c" is listed but the position "x" is not, so the two cannot be told to be neighbours,
        // and the answer is the fade. The empty list below ends the same way.
        QTest::newRow("a season not listed fades")
            << std::optional(u"x"_s) << u"c"_s << false << seasons << int(PagerMotion::crossfade);
        QTest::newRow("no seasons fades")
            << std::optional(u"b"_s) << u"c"_s << false << QList<QString>() << int(PagerMotion::crossfade);
    }

    void selectionSlidesOnlyToANeighbour()
    {
        QFETCH(std::optional<QString>, position);
        QFETCH(QString, selected);
        QFETCH(bool, reduceMotion);
        QFETCH(QList<QString>, ids);
        QFETCH(int, motion);
        // The column holds ints, so both sides are compared as ints and a failure prints numbers,
        // not names.
        QCOMPARE(int(selectionMotion(position, selected, ids, reduceMotion)), motion);
    }

    void settle_data()
    {
        QTest::addColumn<std::optional<QString>>("position");
        QTest::addColumn<bool>("byGesture");
        QTest::addColumn<std::optional<QString>>("selected");
        QTest::addColumn<double>("contentY");
        QTest::addColumn<PagerSettle>("settle");
        QTest::newRow("sprang back to the start: no lift, no selection")
            << std::optional(u"b"_s) << true << std::optional(u"b"_s) << 300.0
            << PagerSettle{u"b"_s, 0, false, std::nullopt};
        QTest::newRow("no position lands on the start") << std::optional<QString>() << true << std::optional(u"b"_s)
                                                        << 300.0 << PagerSettle{u"b"_s, 0, false, std::nullopt};
        // During the move "c" sat 100 down, the topOffset; the lift of -100 takes that back when
        // the page comes to rest at the pager's top.
        QTest::newRow("a swipe lifts the page to the pager's top and selects")
            << std::optional(u"c"_s) << true << std::optional(u"b"_s) << 300.0
            << PagerSettle{u"c"_s, -100, false, std::optional(u"c"_s)};
        // A season is handed back for selection only when a gesture caused the move and the
        // landing differs from what the model has. This row lacks both, the next one only the
        // second.
        QTest::newRow("a slide the model asked for selects nothing")
            << std::optional(u"c"_s) << false << std::optional(u"c"_s) << 300.0
            << PagerSettle{u"c"_s, -100, false, std::nullopt};
        QTest::newRow("a swipe to the season the model already has selects nothing")
            << std::optional(u"c"_s) << true << std::optional(u"c"_s) << 300.0
            << PagerSettle{u"c"_s, -100, false, std::nullopt};
        // The pager goes from 800 to the 300 of "c", so the page's end rises by 500, from 2000 to
        // 1500. After the lift, 1950 - 100 = 1850 is still past that end, while 300 - 100 = 200 in
        // the rows above is not. The lift itself is the same; only the animation flag differs.
        QTest::newRow("landing on a shorter page near the end animates the lift")
            << std::optional(u"c"_s) << true << std::optional(u"b"_s) << 1950.0
            << PagerSettle{u"c"_s, -100, true, std::optional(u"c"_s)};
    }

    void settle()
    {
        QFETCH(std::optional<QString>, position);
        QFETCH(bool, byGesture);
        QFETCH(std::optional<QString>, selected);
        QFETCH(double, contentY);
        QFETCH(PagerSettle, settle);
        PagerMove move = moveFromB();
        // This matches the height of "b" in the table below, not the 500 that moveFromB() gives.
        // The scroll position at landing is passed to pagerSettle() separately, so move.contentY
        // stays 0.
        move.height = 800;
        move.byGesture = byGesture;
        const PageHeights heights{{u"b"_s, 800}, {u"c"_s, 300}};
        QCOMPARE(pagerSettle(move, position, heights, contentY, 2000, selected), settle);
    }

    void wheelSteps_data()
    {
        QTest::addColumn<QPointF>("angle");
        QTest::addColumn<QPointF>("pixels");
        QTest::addColumn<int>("step");
        QTest::newRow("wheel turned left shows the previous page") << QPointF(120, 0) << QPointF() << -1;
        QTest::newRow("wheel turned right shows the next page") << QPointF(-120, 0) << QPointF() << 1;
        QTest::newRow("vertical turn is the page's") << QPointF(0, -120) << QPointF() << 0;
        // The turn has a sideways part of 40, but the 120 downwards outweighs it, so the pager
        // does not step.
        QTest::newRow("mostly vertical turn is the page's") << QPointF(40, -120) << QPointF() << 0;
        // The angle alone would give 0, as in the plain vertical row. The pixels decide instead:
        // 30 sideways against 2 down is a step to the next page.
        QTest::newRow("trackpad pixels count over the angle") << QPointF(0, -120) << QPointF(-30, 2) << 1;
        QTest::newRow("no movement") << QPointF() << QPointF() << 0;
    }

    void wheelSteps()
    {
        QFETCH(QPointF, angle);
        QFETCH(QPointF, pixels);
        QFETCH(int, step);
        QCOMPARE(wheelPageStep(angle.x(), angle.y(), pixels.x(), pixels.y()), step);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonPagerRulesTest)

} // namespace tst_seasonpagerrules

#include "tst_seasonpagerrules.moc"
