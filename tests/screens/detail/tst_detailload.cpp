/*
 * Drives the detail model through its loads with every read answered by hand, so failures,
 * refusals, cancellations and late answers arrive in an order the test picks. Answering a read
 * resumes the model's coroutine on the spot, which is why the checks follow directly without
 * waiting for events. A show's load reads its detail, then seasons and next up side by side, then
 * the chosen season's episodes and the play target; answers have to be given in an order that
 * fits, since a read not yet requested cannot be answered.
 */
#include "tests/screens/detail/support/DetailHarness.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_detailload
{

using namespace zavelo;
using namespace zavelo::test;

using State = DetailModel::State;

namespace
{

const Item movie = title(QStringLiteral("m"), ItemKind::movie, QStringLiteral("Heat"));
const Item s1 = season(QStringLiteral("s1"), 1);
const Item s2 = season(QStringLiteral("s2"), 2);
const Item s3 = season(QStringLiteral("s3"), 3);
// The digits give season and episode: e21 is season 2, episode 1.
const Item e11 = episode(QStringLiteral("e11"), 1, 1);
const Item e12 = episode(QStringLiteral("e12"), 1, 2);
const Item e21 = episode(QStringLiteral("e21"), 2, 1);
const Item e31 = episode(QStringLiteral("e31"), 3, 1);

} // namespace

class DetailLoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstLoadFailsThenRetrySucceeds()
    {
        DetailHarness page(movie.id);
        QCOMPARE(page.model->state(), State::loading);
        std::ignore = page.model->load();
        page.library->detail(movie.id).give(ZaveloError::unreachable());
        QCOMPARE(page.model->state(), State::unreachable);
        QVERIFY(!page.model->playSettled());
        QCOMPARE(page.unauthorized, 0);

        page.loadTitle(detailOf(movie, {directSource()}));
        QCOMPARE(page.model->state(), State::loaded);
        QCOMPARE(page.model->item(), movie);
        // The detail came with a directly playable source, so playing is settled without a further
        // read.
        QVERIFY(page.model->playSettled());
        QVERIFY(!page.model->playCheckRunning());
        QVERIFY(page.model->seasons().isEmpty());
        // Two loads ran, but only the one that succeeded reported user data.
        QCOMPARE(page.fresh.size(), 1);
    }

    void failedReloadKeepsWhatIsShown()
    {
        DetailHarness page(QStringLiteral("show"));
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11, e12});
        page.givePlayTarget(e11);
        QCOMPARE(page.model->episodes(), (QList<Item>{e11, e12}));

        // Created after the first load, so it records only what the reload does. A failed reload
        // must not pass through loading or unreachable, or the page would lose its content.
        QSignalSpy stateSpy(page.model.get(), &DetailModel::stateChanged);
        std::ignore = page.model->load();
        page.library->detail(QStringLiteral("show")).give(ZaveloError::unreachable());
        QCOMPARE(page.model->state(), State::loaded);
        QVERIFY(page.model->reloadFailed());
        QCOMPARE(page.model->seasons(), (QList<Item>{s1, s2}));
        QCOMPARE(page.model->episodes(), (QList<Item>{e11, e12}));
        QCOMPARE(page.model->page(s1), SeasonPageContent::withRows({e11, e12}));
        QVERIFY(stateSpy.isEmpty());

        // The failure flag is lowered again by a reload that succeeds.
        page.loadShow({s1, s2});
        page.giveEpisodes(1, {e11, e12});
        QVERIFY(!page.model->reloadFailed());
    }

    void refusedFirstReadReportsOnce()
    {
        DetailHarness page(movie.id);
        std::ignore = page.model->load();
        page.library->detail(movie.id).give(ZaveloError::unauthorized());
        // A refusal leaves the same state as an ordinary failure when nothing is shown yet; the
        // unauthorized signal is what sets it apart.
        QCOMPARE(page.model->state(), State::unreachable);
        QCOMPARE(page.unauthorized, 1);
    }

    void threeRefusedReadsReportOnce()
    {
        DetailHarness page(QStringLiteral("show"));
        // Cancelled reads stay open, so the test can still deliver answers after the first refusal
        // has cancelled the others.
        page.library->endsOnCancel = false;
        // Next up in season 2: that season is the target, 1 and 3 are read ahead.
        page.loadShow({s1, s2, s3}, {e21});
        page.giveEpisodes(2, {e21});
        QVERIFY(page.waits(QStringLiteral("episodes show 1")));
        QVERIFY(page.waits(QStringLiteral("episodes show 3")));

        page.failEpisodes(3, ZaveloError::unauthorized());
        QCOMPARE(page.unauthorized, 1);
        // One refusal stops the sibling read too, as it would be refused just the same.
        QVERIFY(page.library->wasCancelled(QStringLiteral("episodes show 1")));
        page.library->detail(e21.id).give(ZaveloError::unauthorized());
        // Season 3's earlier read has been answered, so selecting it starts a new one. Its refusal
        // marks the season as failed but is not reported again, because the load has already
        // reported once.
        std::ignore = page.model->selectSeason(s3, false);
        page.failEpisodes(3, ZaveloError::unauthorized());
        QCOMPARE(page.unauthorized, 1);
        QCOMPARE(page.model->failedSeasonID(), s3.id);
        QVERIFY(!page.model->playSettled());
        QVERIFY(!page.model->playCheckRunning());

        // A new load may report again.
        std::ignore = page.model->load();
        page.library->detail(QStringLiteral("show")).give(ZaveloError::unauthorized());
        QCOMPARE(page.unauthorized, 2);
    }

    void showReadRace_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("firstRefused");
        QTest::addColumn<bool>("secondAnswered");
        QTest::addColumn<State>("state");
        QTest::addColumn<int>("unauthorized");

        // Next up fails first and the seasons then arrive properly, yet the show still fails: both
        // reads are needed.
        QTest::newRow("an ordinary failure of next up fails the show")
            << QStringLiteral("nextUp show") << false << true << State::unreachable << 0;
        QTest::newRow("an ordinary failure of the seasons fails the show")
            << QStringLiteral("seasons show") << false << true << State::unreachable << 0;
        QTest::newRow("a refusal of the seasons stops next up and reports once")
            << QStringLiteral("seasons show") << true << false << State::loading << 1;
        // The ordinary failure must not end the wait for the other read, otherwise the refusal
        // behind it would go unreported.
        QTest::newRow("a refusal after an ordinary failure still reports")
            << QStringLiteral("nextUp show") << false << false << State::loading << 1;
    }

    void showReadRace()
    {
        QFETCH(QString, first);
        QFETCH(bool, firstRefused);
        QFETCH(bool, secondAnswered);
        QFETCH(State, state);
        QFETCH(int, unauthorized);

        DetailHarness page(QStringLiteral("show"));
        std::ignore = page.model->load();
        page.library->detail(QStringLiteral("show")).give(detailOf(title(QStringLiteral("show"), ItemKind::show)));
        const QString second =
            first == QStringLiteral("seasons show") ? QStringLiteral("nextUp show") : QStringLiteral("seasons show");
        page.library->list(first).give(firstRefused ? ZaveloError::unauthorized() : ZaveloError::unreachable());
        // A refusal ends the other read through cancellation, so there is nothing left to answer;
        // asking for it here would fail the test as "no waiting request".
        if (firstRefused) {
            QVERIFY(page.library->wasCancelled(second));
        } else if (secondAnswered) {
            QVERIFY(!page.library->wasCancelled(second));
            page.library->list(second).give(QList<Item>{s1});
        } else {
            page.library->list(second).give(ZaveloError::unauthorized());
        }
        QCOMPARE(page.model->state(), state);
        QCOMPARE(page.unauthorized, unauthorized);
        // No seasons are taken over in any of the cases, not even when the seasons read itself
        // succeeded, and no episodes read is started.
        QVERIFY(page.model->seasons().isEmpty());
        QVERIFY(page.library->waiting().isEmpty());
    }

    void olderLoadIsIgnored()
    {
        DetailHarness page(movie.id);
        std::ignore = page.model->load();
        std::ignore = page.model->load();
        auto renamed = movie;
        renamed.name = QStringLiteral("Heat (Director's Cut)");
        // Index 1 is the second load's read, index 0 the first's. The newer answer is given first,
        // so the older one arrives late and would put the old name back if the model accepted it.
        page.library->detail(movie.id, 1).give(detailOf(renamed, {directSource()}));
        page.library->detail(movie.id).give(detailOf(movie, {directSource()}));
        QCOMPARE(page.model->item(), renamed);
        QVERIFY(page.model->playSettled());
        QVERIFY(!page.model->playCheckRunning());
    }

    void cancelledLoadChangesNothing()
    {
        DetailHarness page(movie.id);
        const auto load = page.model->load();
        // Cancelling ends the waiting read as unreachable right away, so the load finishes inside
        // this call. The state stays loading because a cancelled load must not pass that result on
        // as a failure.
        load.cancel();
        QVERIFY(load.isFinished());
        QCOMPARE(page.model->state(), State::loading);
        QVERIFY(!page.model->item());
    }

    void seasonsSortByNumber()
    {
        DetailHarness page(QStringLiteral("show"));
        const Item unnumbered = season(QStringLiteral("sx"), std::nullopt);
        const Item specials = season(QStringLiteral("s0"), 0);
        const Item other2 = season(QStringLiteral("s2b"), 2);
        page.loadShow({s2, unnumbered, s1, other2, specials});
        // A season without a number sorts first, then 0, 1, 2. The two seasons numbered 2 keep the
        // order they were read in, s2 before s2b.
        QCOMPARE(page.model->seasons(), (QList<Item>{unnumbered, specials, s1, s2, other2}));
        QCOMPARE(page.model->seasonList()->rowCount(), 5);
        // The default choice is not simply the first row: the unnumbered season and season 0 are
        // passed over for season 1.
        QCOMPARE(page.model->selectedSeasonItem(), s1);
    }

    void pendingSelection_data()
    {
        QTest::addColumn<std::optional<QString>>("episodeID");
        QTest::addColumn<DetailFocusRequest>("focus");

        QTest::newRow("an episode among the rows is brought into view")
            << std::optional(e21.id) << DetailFocusRequest(DetailFocusRequest::Kind::episode, e21.id);
        // "gone" is not among the rows of season 2, so the focus falls back to the season itself.
        QTest::newRow("an episode the season does not list shows its season")
            << std::optional(QStringLiteral("gone")) << DetailFocusRequest(DetailFocusRequest::Kind::season, s2.id);
    }

    void pendingSelection()
    {
        QFETCH(std::optional<QString>, episodeID);
        QFETCH(DetailFocusRequest, focus);

        DetailHarness page(QStringLiteral("show"));
        // The season is given by number, without an id, and has to be matched against the seasons
        // once they are read.
        page.model->setPending({std::nullopt, 2, episodeID});
        page.loadShow({s1, s2});
        QCOMPARE(page.model->selectedSeasonItem(), s2);
        page.giveEpisodes(2, {e21});
        QCOMPARE(page.model->focusRequest(), focus);
        // The selection is used up when the season's rows arrive, while the focus request it led
        // to stays until it is cleared.
        QVERIFY(!page.model->pending());
        page.model->clearFocusRequest();
        QVERIFY(!page.model->focusRequest());
    }

    // Whatever picks the season, it is chosen by the time the show counts as loaded: a page built at that moment
    // lays out the season it is going to show.
    void theSeasonIsChosenWhenTheShowLoads_data()
    {
        QTest::addColumn<std::optional<qint64>>("pendingNumber");
        QTest::addColumn<QList<Item>>("nextUp");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the first season") << std::optional<qint64>() << QList<Item>() << s1.id;
        QTest::newRow("the next episode's season") << std::optional<qint64>() << QList<Item>{e21} << s2.id;
        // The three rows give the precedence: the season asked for (3) beats next up's season (2),
        // which beats the first season.
        QTest::newRow("the season asked for") << std::optional<qint64>(3) << QList<Item>{e21} << s3.id;
    }

    void theSeasonIsChosenWhenTheShowLoads()
    {
        QFETCH(std::optional<qint64>, pendingNumber);
        QFETCH(QList<Item>, nextUp);
        QFETCH(QString, chosen);

        DetailHarness page(QStringLiteral("show"));
        if (pendingNumber)
            page.model->setPending({std::nullopt, pendingNumber, std::nullopt});
        // Stays empty if the loaded state is never signalled, whereas loading without a chosen
        // season stores an empty string, so the two failures look different.
        std::optional<QString> chosenWhenLoaded;
        QObject::connect(page.model.get(), &DetailModel::stateChanged, page.model.get(), [&page, &chosenWhenLoaded] {
            if (page.model->state() == State::loaded)
                chosenWhenLoaded = page.model->selectedSeasonItem() ? page.model->selectedSeasonItem()->id : QString();
        });
        // The season's episodes are left unanswered: the choice has to be made before any rows
        // arrive.
        page.loadShow({s1, s2, s3}, nextUp);
        QCOMPARE(chosenWhenLoaded, std::optional(chosen));
        QCOMPARE(page.model->selectedSeasonItem()->id, chosen);
    }

    void newerPendingSelectionOutlivesTheLoad()
    {
        DetailHarness page(QStringLiteral("show"));
        page.model->setPending({s2.id, std::nullopt, std::nullopt});
        page.loadShow({s1, s2});
        const DetailPendingSelection newer{s1.id, std::nullopt, e11.id};
        // Set while the rows for the first selection are still awaited. Their arrival may clear
        // only the selection they were read for; clearing whatever is pending would lose the
        // user's newer one.
        page.model->setPending(newer);
        page.giveEpisodes(2, {e21});
        QCOMPARE(page.model->pending(), newer);
    }

    // There is no check after the reset: the test is that the coroutines resumed by the final
    // answers end without touching the destroyed model.
    void destroyedWithReadsInFlight()
    {
        auto page = std::make_unique<DetailHarness>(QStringLiteral("show"));
        page->loadShow({s1, s2, s3}, {e21});
        page->giveEpisodes(2, {e21});
        std::ignore = page->model->selectSeason(s1, false);
        QVERIFY(page->waits(QStringLiteral("detail e21")));
        QVERIFY(page->waits(QStringLiteral("episodes show 1")));
        // The harness drops the model first, then ends every read still waiting.
        page.reset();
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailLoadTest)

} // namespace tst_detailload

#include "tst_detailload.moc"
