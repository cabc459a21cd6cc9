// Where the pages of a season push stand while the new page waits, once its slide started and under Reduce
// Motion, in both reading directions; and the clip that lets them cross the margins only while they move.

#include "screens/detail/views/SeasonSlide.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_seasonslide
{

using namespace zavelo;
using namespace zavelo::SeasonSlide;
using namespace Qt::StringLiterals;

class SeasonSlideTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pushClip_data()
    {
        QTest::addColumn<bool>("hasEdges");
        QTest::addColumn<QRectF>("clip");
        // The left margin of 30 moves the clip's start to -30, and both margins add to the width:
        // 100 + 30 + 10 = 140. The height stays at the pane's 40, so nothing is let through above
        // or below.
        QTest::newRow("while a push runs: widened by the margins") << true << QRectF(-30, 0, 100 + 30 + 10, 40);
        // Without edges the clip reaches 20 past each side (100 + 40 = 140) and 40 past the top
        // and bottom (40 + 80 = 120).
        QTest::newRow("at rest: nothing of the pages is cut") << false << QRectF(-20, -40, 140, 120);
    }

    void pushClip()
    {
        QFETCH(bool, hasEdges);
        QFETCH(QRectF, clip);
        const auto edges = hasEdges ? std::optional(PaneEdges{30, 10}) : std::nullopt;
        // The qualifier is needed: inside this class the plain name finds the test slot, which
        // hides the function under test.
        QCOMPARE(SeasonSlide::pushClip(QSizeF(100, 40), edges, 20), clip);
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
        // No push runs, so there is no outgoing page and its two values in this row are never
        // compared.
        QTest::newRow("at rest") << false << trailing << false << false << false << 0.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("a later season waits off to the right")
            << true << trailing << false << false << false << 120.0 << 0.0 << 1.0 << 1.0;
        // Both pages move by the same 120: the new one from 120 to 0, the old one from 0 to -120,
        // so they keep their distance.
        QTest::newRow("a later season slides in from the right")
            << true << trailing << false << false << true << 0.0 << -120.0 << 1.0 << 1.0;
        QTest::newRow("an earlier season waits off to the left")
            << true << leading << false << false << false << -120.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("an earlier season slides in from the left")
            << true << leading << false << false << true << 0.0 << 120.0 << 1.0 << 1.0;
        // The reading direction flips the sign only: the same trailing arrival that waits at 120
        // above waits at -120 here.
        QTest::newRow("right to left: a later season comes from the left")
            << true << trailing << true << false << false << -120.0 << 0.0 << 1.0 << 1.0;
        QTest::newRow("right to left: an earlier season comes from the right")
            << true << leading << true << false << true << 0.0 << -120.0 << 1.0 << 1.0;
        // Neither page is displaced under Reduce Motion; the opacities carry the change, 0 and 1
        // before the start, then 1 and 0 after it.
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

        SeasonPush push;
        push.shown = {5, u"s2"_s, {}};
        // Page 4 leaves and page 5 arrives. Leaving outgoing empty is what puts the push at rest,
        // whatever the arrival edge says.
        if (running)
            push.outgoing = SeasonPush::Page{4, u"s1"_s, {}};
        push.arrival = arrival;
        push.token = 5;
        // A slide that started is the current push's; an older push's start does not count.
        const Motion motion{100, 10, reduceMotion, rightToLeft, started ? 5 : 4};
        // The page is looked up by its number, so the same push and motion answer for the shown
        // page (5) and, below, for the outgoing one (4).
        QCOMPARE(pageOffset(push, 5, motion), shownOffset);
        QCOMPARE(pageOpacity(push, 5, motion), shownOpacity);
        if (running) {
            QCOMPARE(pageOffset(push, 4, motion), outgoingOffset);
            QCOMPARE(pageOpacity(push, 4, motion), outgoingOpacity);
        }
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonSlideTest)

} // namespace tst_seasonslide

#include "tst_seasonslide.moc"
