// Where the pages of a season push stand while the new page waits, once its slide started and under Reduce
// Motion, in both reading directions; and the clip that lets them cross the margins only while they move.

#include "screens/detail/views/tv/TvSeasonSlide.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_tvseasonslide
{

using namespace zavelo;
using namespace zavelo::TvSeasonSlide;
using namespace Qt::StringLiterals;

namespace
{

/// Runs events on a push that shows season "s1" as page 0 after pick 0: "pick <season>" (rows of a season the
/// user picked), "rows <season>" (rows the model shows by itself), "measure <page> <height>", "finish <token>";
/// each notes what came of it: "push", "slide <token>", and after every event the pages (outgoing first) and the
/// container's height.
QStringList run(const QStringList &events)
{
    TvSeasonSlide::Run run;
    // Page 0 starts out unmeasured and alone, so the height prints as "-" until some page is
    // measured.
    run.push.shown = {0, u"s1"_s, {}};
    qint64 pick = 0;
    QStringList out;
    for (const auto &event : events) {
        const QStringList words = event.split(u' ');
        if (words.first() == u"pick" || words.first() == u"rows") {
            // The pick count is all that separates the two events. After "pick s2", "rows s3"
            // passes 1 again, so the run sees no new pick and swaps the rows in place instead of
            // pushing.
            if (words.first() == u"pick")
                ++pick;
            if (run.rowsArrived(words.at(1), {}, {u"s1"_s, u"s2"_s, u"s3"_s}, pick))
                out.append(u"push"_s);
        } else if (words.first() == u"measure") {
            // True is returned just for the measurement that starts the slide. A later "measure 1
            // 650" of the same page adds no second "slide" line.
            if (run.measured(words.at(1).toInt(), words.at(2).toDouble()))
                out.append(u"slide "_s + QString::number(run.push.token));
        } else if (words.first() == u"finish") {
            run.finish(words.at(1).toInt());
        }
        // The state line follows whatever the event noted, so an event yields one or two entries:
        // "pick s2" gives "push" and then "0,1 @300".
        QStringList pages;
        if (run.push.outgoing)
            pages.append(QString::number(run.push.outgoing->id));
        pages.append(QString::number(run.push.shown.id));
        const auto height = run.containerHeight();
        out.append(pages.join(u',') + u" @"_s + (height ? QString::number(*height) : u"-"_s));
    }
    return out;
}

} // namespace

class SeasonSlideTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pushClip_data()
    {
        QTest::addColumn<bool>("hasEdges");
        QTest::addColumn<QRectF>("clip");
        // The clip starts 30 left of the 100 wide pane and ends 10 past its right side, at 110.
        // The height stays 40, so a moving page gains room sideways only.
        QTest::newRow("while a push runs: widened by the margins") << true << QRectF(-30, 0, 100 + 30 + 10, 40);
        // Without edges the clip reaches 20 past both sides (100 + 20 + 20 = 140) and 40 past the
        // top and bottom (40 + 40 + 40 = 120).
        QTest::newRow("at rest: nothing of the pages is cut") << false << QRectF(-20, -40, 140, 120);
    }

    void pushClip()
    {
        QFETCH(bool, hasEdges);
        QFETCH(QRectF, clip);
        const auto edges = hasEdges ? std::optional(PaneEdges{30, 10}) : std::nullopt;
        QCOMPARE(TvSeasonSlide::pushClip(QSizeF(100, 40), edges, 20), clip);
    }

    void pages_data()
    {
        // A pane 100 wide with margins of 10 on each side: a page travels 120.
        QTest::addColumn<bool>("running");
        QTest::addColumn<SeasonPush::Edge>("arrival");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<bool>("started");
        QTest::addColumn<double>("shownOffset");
        QTest::addColumn<double>("outgoingOffset");
        QTest::addColumn<double>("shownOpacity");
        QTest::addColumn<double>("outgoingOpacity");

        const auto trailing = SeasonPush::Edge::trailing;
        const auto leading = SeasonPush::Edge::leading;
        // With no push running there is no outgoing page, so pages() skips the two outgoing
        // columns and their values here are fillers.
        QTest::newRow("at rest") << false << trailing << false << false << false << 0.0 << 0.0 << 1.0 << 1.0;
        // The distance is the pane plus both margins, 100 + 10 + 10 = 120, so the waiting page
        // starts beyond the margin and not merely beyond the pane.
        QTest::newRow("a later season waits off to the right")
            << true << trailing << false << false << false << 120.0 << 0.0 << 1.0 << 1.0;
        // Both pages move by the same -120 once the slide starts: the new one from 120 to 0, the
        // old one from 0 to -120. They keep their distance throughout.
        QTest::newRow("a later season slides in from the right")
            << true << trailing << false << false << true << 0.0 << -120.0 << 1.0 << 1.0;
        QTest::newRow("an earlier season waits off to the left")
            << true << leading << false << false << false << -120.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("an earlier season slides in from the left")
            << true << leading << false << false << true << 0.0 << 120.0 << 1.0 << 1.0;
        // Reading direction flips the sign, because the trailing edge is then on the left: 120
        // becomes -120.
        QTest::newRow("right to left: a later season comes from the left")
            << true << trailing << true << false << false << -120.0 << 0.0 << 1.0 << 1.0;
        // Two flips cancel out, leading edge and right to left, so the old page leaves to -120
        // just as it does for a later season read left to right.
        QTest::newRow("right to left: an earlier season comes from the right")
            << true << leading << true << false << true << 0.0 << -120.0 << 1.0 << 1.0;
        // Under Reduce Motion the offsets stay 0 and opacity alone carries the change: 0 and 1
        // while waiting, 1 and 0 once started.
        QTest::newRow("Reduce Motion: the new page waits unseen")
            << true << trailing << false << true << false << 0.0 << 0.0 << 0.0 << 1.0;
        QTest::newRow("Reduce Motion: the pages cross-fade in place")
            << true << trailing << false << true << true << 0.0 << 0.0 << 1.0 << 0.0;
    }

    void pages()
    {
        QFETCH(bool, running);
        QFETCH(SeasonPush::Edge, arrival);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, reduceMotion);
        QFETCH(bool, started);
        QFETCH(double, shownOffset);
        QFETCH(double, outgoingOffset);
        QFETCH(double, shownOpacity);
        QFETCH(double, outgoingOpacity);

        // Pages are looked up by id: 5 is the arriving page, 4 the outgoing one. The push's token
        // is 5 as well, and a motion that carries that token counts as started.
        SeasonPush push;
        push.shown = {5, u"s2"_s, {}};
        if (running)
            push.outgoing = SeasonPush::Page{4, u"s1"_s, {}};
        push.arrival = arrival;
        push.token = 5;
        // A slide that started is the current push's; an older push's start does not count.
        const Motion motion{100, 10, reduceMotion, rightToLeft, started ? 5 : 4};
        QCOMPARE(pageOffset(push, 5, motion), shownOffset);
        QCOMPARE(pageOpacity(push, 5, motion), shownOpacity);
        if (running) {
            QCOMPARE(pageOffset(push, 4, motion), outgoingOffset);
            QCOMPARE(pageOpacity(push, 4, motion), outgoingOpacity);
        }
    }

    void run_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("outcome");
        // Page 0's 300 is held until page 1 reports 500. That report both starts the slide and
        // switches the container to 500, and "finish 1" then drops page 0.
        QTest::newRow("the new page waits at the old page's height until it measured itself")
            << QStringList{u"measure 0 300"_s, u"pick s2"_s, u"measure 1 500"_s, u"finish 1"_s}
            << QStringList{u"0 @300"_s, u"push"_s, u"0,1 @300"_s, u"slide 1"_s, u"0,1 @500"_s, u"1 @500"_s};
        QTest::newRow("an old page that never measured itself holds nothing")
            << QStringList{u"pick s2"_s, u"measure 1 500"_s}
            << QStringList{u"push"_s, u"0,1 @-"_s, u"slide 1"_s, u"0,1 @500"_s};
        // The height was taken when the push began, so the old page's later 320 neither moves the
        // container nor starts the slide.
        QTest::newRow("the outgoing page measuring itself changes nothing")
            << QStringList{u"measure 0 300"_s, u"pick s3"_s, u"measure 0 320"_s}
            << QStringList{u"0 @300"_s, u"push"_s, u"0,1 @300"_s, u"0,1 @300"_s};
        QTest::newRow("the arriving page growing after its slide started follows")
            << QStringList{u"pick s2"_s, u"measure 1 500"_s, u"measure 1 650"_s}
            << QStringList{u"push"_s, u"0,1 @-"_s, u"slide 1"_s, u"0,1 @500"_s, u"0,1 @650"_s};
        // Page 1 becomes the outgoing page, page 0 is dropped at once, and the 500 reached so far
        // is held. "finish 1" names the replaced push, so pages 1 and 2 both stay until "finish
        // 2".
        QTest::newRow("a second pick keeps the height held and the first finish does nothing")
            << QStringList{u"measure 0 300"_s,
                           u"pick s2"_s,
                           u"measure 1 500"_s,
                           u"pick s3"_s,
                           u"finish 1"_s,
                           u"measure 2 400"_s,
                           u"finish 2"_s}
            << QStringList{u"0 @300"_s,
                           u"push"_s,
                           u"0,1 @300"_s,
                           u"slide 1"_s,
                           u"0,1 @500"_s,
                           u"push"_s,
                           u"1,2 @500"_s,
                           u"1,2 @500"_s,
                           u"slide 2"_s,
                           u"1,2 @400"_s,
                           u"2 @400"_s};
        // Page 1 never measured itself and has no height to hand on, so the 300 held from page 0
        // carries over into the second push.
        QTest::newRow("a second pick before the first page arrived keeps the old page's height")
            << QStringList{u"measure 0 300"_s, u"pick s2"_s, u"pick s3"_s}
            << QStringList{u"0 @300"_s, u"push"_s, u"0,1 @300"_s, u"push"_s, u"1,2 @300"_s};
        // The arriving page keeps its id 1 and takes the new rows while page 0 goes. The held
        // height goes with the push, and a late measurement from page 0 is ignored.
        QTest::newRow("rows the model shows by itself end a running push in place")
            << QStringList{u"measure 0 300"_s, u"pick s2"_s, u"rows s3"_s, u"measure 0 200"_s}
            << QStringList{u"0 @300"_s, u"push"_s, u"0,1 @300"_s, u"1 @-"_s, u"1 @-"_s};
        // Picking the season already shown creates no new page: id 0 and its height of 300 remain,
        // and it can still be measured again.
        QTest::newRow("new rows of the shown season stay in place")
            << QStringList{u"measure 0 300"_s, u"pick s1"_s, u"measure 0 350"_s}
            << QStringList{u"0 @300"_s, u"0 @300"_s, u"0 @350"_s};
    }

    void run()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, outcome);
        // The qualification is needed because inside the class the plain name finds this slot,
        // which takes no arguments, and not the helper above.
        QCOMPARE(tst_tvseasonslide::run(events), outcome);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonSlideTest)

} // namespace tst_tvseasonslide

#include "tst_tvseasonslide.moc"
