// The season pager over a show's model: which motion a new selection gets, a fade that a drag overtakes, a swipe
// or an arrow key that selects where it lands, the steps to the seasons beside, and the height held while the
// pager moves.

#include "screens/detail/views/DetailPageSeasons.h"
#include "screens/detail/views/SeasonPager.h"
#include "tests/screens/detail/support/DetailHarness.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_seasonpager
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

/// A show of three seasons resting on the first, with the first season's rows.
struct ShowPager {
    DetailHarness harness{u"show"_s};
    DetailPage page;
    QAbstractItemModelTester pagesTester{page.seasons()->seasonPages()};
    SeasonPager pager;

    ShowPager()
    {
        harness.loadShow({season(u"s1"_s, 1), season(u"s2"_s, 2), season(u"s3"_s, 3)});
        harness.giveEpisodes(1, {episode(u"e11"_s, 1, 1)});
        page.setModel(harness.model.get());
        pager.setPage(&page);
    }
};

} // namespace

class SeasonPagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aDragOvertakesAFadeAndSelectsWhereItLands()
    {
        ShowPager show;
        QCOMPARE(show.harness.model->selectedSeasonItem()->id, u"s1"_s);
        QCOMPARE(show.page.seasons()->seasonPages()->seasonIDs(), (QList<QString>{u"s1"_s, u"s2"_s, u"s3"_s}));
        QVERIFY(!show.pager.busy());
        QSignalSpy slides(&show.pager, &SeasonPager::slideTo);
        QSignalSpy fades(&show.pager, &SeasonPager::fadeOut);
        QSignalSpy jumps(&show.pager, &SeasonPager::jumpTo);
        QSignalSpy unfades(&show.pager, &SeasonPager::unfade);

        // Two seasons away: a fade.
        show.harness.model->chooseSeason(u"s3"_s, false);
        QCOMPARE(fades.size(), 1);
        QCOMPARE(slides.size(), 0);
        QVERIFY(show.pager.busy());
        const qint64 token = fades.first().first().toLongLong();

        // The user drags before the fade-out ends: the fade is over, and its late completion changes nothing.
        show.pager.dragged();
        QCOMPARE(unfades.size(), 1);
        show.pager.fadedOut(token);
        QCOMPARE(jumps.size(), 0);

        // The drag lands back on the first season: the model is asked for it as swiped.
        show.pager.showing(0);
        show.pager.idle();
        QVERIFY(!show.pager.move());
        QCOMPARE(show.pager.restPage(), u"s1"_s);
        QCOMPARE(show.harness.model->selectedSeasonItem()->id, u"s1"_s);
        QCOMPARE(show.harness.model->swipedSeasonID(), std::optional(u"s1"_s));
        // The selection coming back causes no motion of its own.
        QCOMPARE(slides.size(), 0);
        QCOMPARE(fades.size(), 1);
        QVERIFY(!show.pager.busy());

        // The season beside slides in and rests there without asking the model again.
        show.harness.model->chooseSeason(u"s2"_s, false);
        QCOMPARE(slides.size(), 1);
        QCOMPARE(slides.first().first().toInt(), 1);
        show.pager.showing(1);
        show.pager.idle();
        QCOMPARE(show.pager.restPage(), u"s2"_s);
        QVERIFY(!show.pager.busy());
        QCOMPARE(show.harness.model->swipedSeasonID(), std::optional(u"s1"_s));
    }

    void anArrowKeyStepsToTheSeasonBeside_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("target");
        QTest::newRow("right to the next") << 0 << true << 1;
        QTest::newRow("left to the previous") << 2 << false << 1;
        QTest::newRow("left of the first is nowhere") << 0 << false << -1;
        QTest::newRow("right of the last is nowhere") << 2 << true << -1;
    }

    void anArrowKeyStepsToTheSeasonBeside()
    {
        QFETCH(int, index);
        QFETCH(bool, forward);
        QFETCH(int, target);
        ShowPager show;
        QCOMPARE(show.pager.keyTarget(index, 3, forward), target);
        // A step counts as a gesture: where it lands is selected as swiped.
        if (target >= 0) {
            QVERIFY(show.pager.busy());
            show.pager.showing(target);
            show.pager.idle();
            QCOMPARE(show.harness.model->swipedSeasonID(),
                     std::optional(show.page.seasons()->seasonPages()->seasonIDs()[target]));
        }
    }

    void theStepsToTheSeasonsBeside_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lands");
        QTest::newRow("the first steps only forward")
            << u"s1"_s << QStringList{u"Next Season"_s} << u"Next Season"_s << u"s2"_s;
        QTest::newRow("the middle steps both ways, next first")
            << u"s2"_s << QStringList{u"Next Season"_s, u"Previous Season"_s} << u"Previous Season"_s << u"s1"_s;
        QTest::newRow("the last steps only back")
            << u"s3"_s << QStringList{u"Previous Season"_s} << u"Previous Season"_s << u"s2"_s;
        QTest::newRow("past the last is nowhere") << u"s3"_s << QStringList{u"Previous Season"_s} << u"Next Season"_s
                                                  << QString();
    }

    void theStepsToTheSeasonsBeside()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, names);
        QFETCH(QString, name);
        QFETCH(QString, lands);
        ShowPager show;
        QSignalSpy slides(&show.pager, &SeasonPager::slideTo);
        if (from != u"s1"_s) {
            // Resting on `from` at once, whichever motion would have brought it there.
            show.harness.model->chooseSeason(from, false);
            show.pager.paneWidthChanged();
            slides.clear();
        }
        QVERIFY(!show.pager.busy());
        QCOMPARE(show.pager.stepNames(), names);
        QCOMPARE(show.pager.seasonTitle(), u"Season "_s + from.back());

        QCOMPARE(show.pager.runStep(name), !lands.isEmpty());
        if (lands.isEmpty()) {
            QCOMPARE(show.harness.model->selectedSeasonItem()->id, from);
            QVERIFY(!show.pager.busy());
            return;
        }
        // A step picks the season as its card does: the pager slides there, and nothing counts as swiped.
        QCOMPARE(show.harness.model->selectedSeasonItem()->id, lands);
        QCOMPARE(slides.size(), 1);
        QCOMPARE(show.harness.model->swipedSeasonID(), std::nullopt);
        // No step while the pager moves.
        QVERIFY(show.pager.busy());
        QVERIFY(show.pager.stepNames().isEmpty());
        QVERIFY(!show.pager.step(true) && !show.pager.step(false));
        show.pager.showing(show.pager.indexOf(lands));
        show.pager.idle();
        QVERIFY(!show.pager.busy());
        QVERIFY(!show.pager.stepNames().isEmpty());
    }

    void noArrowKeyStepWhileTheSelectionFades()
    {
        ShowPager show;
        show.harness.model->chooseSeason(u"s3"_s, false);
        QCOMPARE(show.pager.keyTarget(0, 3, true), -1);
    }

    void aFadeThatRunsItsCourseLandsOnTheSeason()
    {
        ShowPager show;
        QSignalSpy fades(&show.pager, &SeasonPager::fadeOut);
        QSignalSpy jumps(&show.pager, &SeasonPager::jumpTo);
        QSignalSpy fadeIns(&show.pager, &SeasonPager::fadeIn);
        show.harness.model->chooseSeason(u"s3"_s, false);
        const qint64 token = fades.first().first().toLongLong();

        show.pager.fadedOut(token);
        QCOMPARE(jumps.size(), 1);
        QCOMPARE(jumps.first().first().toInt(), 2);
        QCOMPARE(fadeIns.size(), 1);
        QVERIFY(show.pager.busy());
        show.pager.fadedIn(token);
        QCOMPARE(show.pager.restPage(), u"s3"_s);
        QVERIFY(!show.pager.busy());
        QCOMPARE(show.harness.model->swipedSeasonID(), std::nullopt);
    }

    void theHeightHoldsAndOnlyGrowsDuringAMove()
    {
        ShowPager show;
        show.pager.measured(u"s1"_s, 500);
        show.pager.measured(u"s2"_s, 800);
        QCOMPARE(show.pager.height(), 500);

        show.pager.dragged();
        QCOMPARE(show.pager.height(), 800);
        show.pager.measured(u"s2"_s, 900);
        QCOMPARE(show.pager.height(), 900);
        show.pager.measured(u"s2"_s, 300);
        QCOMPARE(show.pager.height(), 900);

        // Springing back to the start page: its own height again, no selection.
        show.pager.showing(0);
        show.pager.idle();
        QCOMPARE(show.pager.height(), 500);
        QCOMPARE(show.harness.model->swipedSeasonID(), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonPagerTest)

} // namespace tst_seasonpager

#include "tst_seasonpager.moc"
