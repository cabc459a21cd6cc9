/*
 * Drives the Live TV model through loads, sort choices, favourite changes, its refresh loop and
 * the channel preview, with fakes for the server, the sort store and the clock. A test sets what
 * the server lists, calls the model, and answers held requests by hand, so the order of the
 * answers is under its control. Outcomes are read from the model, from the signals the fixture
 * records and from the requests the fakes keep. The clock and the date move separately: a test
 * that needs both must set the date before it advances the clock, because the model reads the date
 * when it wakes.
 */
#include "core/async/ManualClock.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/livetv/views/LiveTVRefresh.h"
#include "tests/screens/livetv/support/Channels.h"
#include "tests/screens/livetv/support/FakeLiveTV.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_livetvmodel
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

/// A live TV model over a held server, a held sort store, a manual clock and a date the test moves.
struct Fixture {
    // Shared with the model, so a test can change the list, hold reads or count requests after the
    // model is built.
    std::shared_ptr<FakeLiveTV> server = std::make_shared<FakeLiveTV>();
    std::shared_ptr<HeldSortStore> sorts = std::make_shared<HeldSortStore>();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // The model's date function holds the same pointer, so writing through it changes what the
    // model reads next. Advancing the clock leaves it alone.
    std::shared_ptr<double> date = std::make_shared<double>(1000);
    std::unique_ptr<LiveTVModel> model;
    // One entry for each signal, so its size tells how often the model asked to sign out.
    QStringList unauthorized;
    QList<ZaveloError> failures;
    QStringList played;

    Fixture()
    {
        model = std::make_unique<LiveTVModel>(
            server,
            sorts,
            [date = date] {
                return Instant{*date};
            },
            clock);
        // The handlers capture this, so the fixture has to stay where it was built. The unique_ptr
        // member already rules out copies, and the declared destructor keeps a move from being
        // generated.
        QObject::connect(model.get(), &LiveTVModel::unauthorized, [this] {
            unauthorized.append(QStringLiteral("unauthorized"));
        });
        QObject::connect(model.get(), &LiveTVModel::failed, [this](const ZaveloError &error) {
            failures.append(error);
        });
        QObject::connect(model.get(), &LiveTVModel::playRequested, [this](const Channel &channel) {
            // What the page is told to focus when the player closes is set before the player starts.
            played.append(channel.id + QStringLiteral(" return ") + model->returnTarget().value_or(QString()));
        });
    }

    ~Fixture()
    {
        // Members are destroyed only after this body has run, so work resumed by these answers
        // still finds the model and the recording lists alive.
        sorts->answerWaiting();
        server->refuseWaiting();
    }

    QStringList shown() const
    {
        return ids(model->channels());
    }
    bool isFavourite(const QString &id) const
    {
        // Gives false for an id that is not listed as well as for one that is not a favourite, so
        // a false result alone does not prove that the channel is there. With duplicate ids the
        // first copy decides.
        for (const auto &channel : model->channels()) {
            if (channel.id == id)
                return channel.isFavorite;
        }
        return false;
    }
};

} // namespace

// When nothing is held, the model's tasks finish inside the call that starts them. Tests can
// therefore check isFinished() at once, without spinning an event loop.
class LiveTVModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLoadShowsTheServerListInTheModelsOrder()
    {
        Fixture f;
        // The last two arguments of channel() are the start and end of a programme. At 1010 b is
        // inside 900 to 1200, the copies of a have no programme, and c is the favourite, which
        // gives c, b, a, a.
        f.server->listed = {channel(QStringLiteral("a")),
                            channel(QStringLiteral("b"), std::nullopt, 900, 1200),
                            channel(QStringLiteral("a")),
                            favourite(channel(QStringLiteral("c")))};
        // Attached before the load so that it sees the rows arrive; a breach of the item model
        // rules fails the test.
        QAbstractItemModelTester tester(f.model->channelList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        *f.date = 1010;
        QVERIFY(f.model->load().isFinished());

        // Favourites first, then guide data first; the duplicated id keeps both copies.
        QCOMPARE(f.shown(), (QStringList{u"c"_qs, u"b"_qs, u"a"_qs, u"a"_qs}));
        QCOMPARE(ids(f.model->favoriteChannels()), QStringList{u"c"_qs});
        QCOMPARE(ids(f.model->otherChannels()), (QStringList{u"b"_qs, u"a"_qs, u"a"_qs}));
        // The date is taken at the load, not when the model is built: 1010, not the fixture's
        // starting 1000.
        QCOMPARE(f.model->now(), Instant{1010});
        QVERIFY(f.model->loaded());
        QVERIFY(!f.model->unreachable());
    }

    void loadFailures_data()
    {
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<bool>("signsOut");

        QTest::newRow("a rejected session signs out and changes nothing") << ZaveloError::unauthorized() << true;
        QTest::newRow("an unreachable server keeps the list and says so") << ZaveloError::unreachable() << false;
    }

    void loadFailures()
    {
        QFETCH(ZaveloError, error);
        QFETCH(bool, signsOut);

        Fixture f;
        f.server->listed = {channel(QStringLiteral("a")), channel(QStringLiteral("b"))};
        QVERIFY(f.model->load().isFinished());
        // Held only from here on, so that the first load fills the list at date 1000 and the
        // second waits for the error under test.
        f.server->holdReads = true;
        *f.date = 2000;
        const auto load = f.model->load();
        f.server->answerRead(error);
        QVERIFY(load.isFinished());

        QCOMPARE(f.shown(), (QStringList{u"a"_qs, u"b"_qs}));
        QCOMPARE(f.unauthorized.size(), signsOut ? 1 : 0);
        // A failed load never goes through the failed signal. It shows as a sign-out or as the
        // unreachable flag, depending on the error.
        QVERIFY(f.failures.isEmpty());
        QCOMPARE(f.model->unreachable(), !signsOut);
        // An unreachable server keeps the old list but still moves now to 2000, so what is on can
        // be judged against the current date. A rejected session leaves now at 1000.
        QCOMPARE(f.model->now(), signsOut ? Instant{1000} : Instant{2000});

        // The next good load clears the flag.
        f.server->holdReads = false;
        QVERIFY(f.model->load().isFinished());
        QVERIFY(!f.model->unreachable());
    }

    void aRejectedFirstLoadLeavesThePageLoading()
    {
        Fixture f;
        f.server->holdReads = true;
        const auto load = f.model->load();
        f.server->answerRead(ZaveloError::unauthorized());
        QVERIFY(load.isFinished());
        // A rejected session does not count as an answer, so an empty list is not presented as a
        // loaded one.
        QVERIFY(!f.model->loaded());
    }

    void overtakenLoads_data()
    {
        QTest::addColumn<QString>("overtaker");
        QTest::newRow("a newer load") << u"load"_qs;
        QTest::newRow("a favourite change") << u"favourite"_qs;
        QTest::newRow("a cancelled page task") << u"cancel"_qs;
    }

    void overtakenLoads()
    {
        QFETCH(QString, overtaker);

        Fixture f;
        f.server->listed = {channel(QStringLiteral("a"))};
        QVERIFY(f.model->load().isFinished());
        f.server->holdReads = true;
        // Not const, since one of the cases cancels it.
        auto old = f.model->load();
        // The server's list now differs from the one shown, so applying a late answer would change
        // the channels and be noticed.
        f.server->listed = {channel(QStringLiteral("a")), channel(QStringLiteral("b"))};
        if (overtaker == u"load")
            std::ignore = f.model->load();
        else if (overtaker == u"favourite")
            std::ignore = f.model->toggleFavorite(f.model->channels().first());
        else
            old.cancel();
        // Created after the overtaking step, so the star that a favourite change shows at once is
        // not counted; only what the late answers do is.
        QSignalSpy changes(f.model.get(), &LiveTVModel::channelsChanged);
        QSignalSpy now(f.model.get(), &LiveTVModel::nowChanged);
        *f.date = 3000;
        f.server->answerRead(ZaveloError::unreachable());
        f.server->reads.first().give(f.server->current());

        QVERIFY(old.isFinished());
        QCOMPARE(changes.size(), 0);
        QCOMPARE(now.size(), 0);
        QVERIFY(!f.model->unreachable());
        // Still the date of the first load. A value of 3000 would mean that a late answer had been
        // applied.
        QCOMPARE(f.model->now(), Instant{1000});
    }

    void aSavedSortReadLateNeverOverridesAChoice()
    {
        Fixture f;
        // Keeps the store's answer back, which leaves room for the user to choose a sort while the
        // first load is waiting for the saved one.
        f.sorts->holdReads = true;
        f.sorts->saved = ChannelSort::name;
        f.server->listed = {channel(QStringLiteral("b"), u"2"_qs), channel(QStringLiteral("a"), u"1"_qs)};
        const auto load = f.model->load();
        QCOMPARE(f.sorts->reads.size(), 1);

        std::ignore = f.model->chooseSort(ChannelSort::number);
        // The late answer says name, but number has been chosen by now, so the answer only lets
        // the load go on.
        f.sorts->reads.first().give(ChannelSort::name);
        // The load that waited for the read was overtaken by nothing: it shows the list in the chosen order.
        QVERIFY(load.isFinished());
        QCOMPARE(f.model->channelSort(), ChannelSort::number);
        // The choice is written once, and the late read causes no further write that would put
        // name back.
        QCOMPARE(f.sorts->writes, QList<ChannelSort>{ChannelSort::number});
        QCOMPARE(f.shown(), (QStringList{u"a"_qs, u"b"_qs}));

        // Settled: later loads never read the store again.
        QVERIFY(f.model->load().isFinished());
        QCOMPARE(f.sorts->reads.size(), 1);
    }

    void theSavedSortOrdersTheFirstLoad()
    {
        Fixture f;
        f.sorts->saved = ChannelSort::number;
        // Numbers are compared by value: 9 comes before 10, so a leads. Compared as text, "10"
        // would come first and b would lead.
        f.server->listed = {channel(QStringLiteral("b"), u"10"_qs), channel(QStringLiteral("a"), u"9"_qs)};
        QSignalSpy sorts(f.model.get(), &LiveTVModel::channelSortChanged);
        QVERIFY(f.model->load().isFinished());
        QCOMPARE(f.model->channelSort(), ChannelSort::number);
        QCOMPARE(sorts.size(), 1);
        QCOMPARE(f.shown(), (QStringList{u"a"_qs, u"b"_qs}));
        // Taking over the saved sort is not a choice by the user, so it is not written back.
        QVERIFY(f.sorts->writes.isEmpty());
    }

    void choosingTheActiveSortSavesNothingButSettles()
    {
        Fixture f;
        f.sorts->saved = ChannelSort::name;
        // guideFirst is what a new model starts with, so there is nothing to save. The call still
        // counts as a choice: the load below does not ask the store, and the saved name is never
        // used.
        std::ignore = f.model->chooseSort(ChannelSort::guideFirst);
        QVERIFY(f.sorts->writes.isEmpty());
        QVERIFY(f.model->load().isFinished());
        QVERIFY(f.sorts->reads.isEmpty());
        QCOMPARE(f.model->channelSort(), ChannelSort::guideFirst);
    }

    void favouritesLeadUnderEverySortAndTiesKeepServerOrder()
    {
        Fixture f;
        // Same numbers and names: only the server's order tells them apart.
        Channel x = channel(QStringLiteral("x"), u"5"_qs);
        Channel y = channel(QStringLiteral("y"), u"5"_qs);
        Channel z = channel(QStringLiteral("z"), u"5"_qs);
        x.name = y.name = z.name = QStringLiteral("Same");
        // By number f, with 9, would come after the fives. It leads only because it is a
        // favourite, while x, y and z have to keep the order they are listed in here.
        f.server->listed = {x, y, favourite(channel(QStringLiteral("f"), u"9"_qs)), z};
        QVERIFY(f.model->load().isFinished());
        // Ends with name again to check that going back to an earlier sort does not disturb the
        // ties either.
        for (const ChannelSort sort :
             {ChannelSort::name, ChannelSort::number, ChannelSort::guideFirst, ChannelSort::name}) {
            std::ignore = f.model->chooseSort(sort);
            QCOMPARE(f.shown(), (QStringList{u"f"_qs, u"x"_qs, u"y"_qs, u"z"_qs}));
        }
    }

    void twoQuickChanges_data()
    {
        QTest::addColumn<bool>("firstStored");
        QTest::addColumn<bool>("secondStored");
        QTest::addColumn<bool>("secondAnsweredFirst");
        QTest::addColumn<int>("reports");

        // The first change stars the channel, the second unstars it.
        for (const bool reversed : {false, true}) {
            const QString order = reversed ? u", answered in reverse"_qs : QString();
            QTest::addRow("both stored%s", qPrintable(order)) << true << true << reversed << 0;
            // The refusal of a change that a newer one has replaced is not reported, whichever
            // answer comes first. Only the newest change can add a report, so two refusals still
            // give one.
            QTest::addRow("first refused%s", qPrintable(order)) << false << true << reversed << 0;
            QTest::addRow("second refused%s", qPrintable(order)) << true << false << reversed << 1;
            QTest::addRow("both refused%s", qPrintable(order)) << false << false << reversed << 1;
        }
    }

    void twoQuickChanges()
    {
        QFETCH(bool, firstStored);
        QFETCH(bool, secondStored);
        QFETCH(bool, secondAnsweredFirst);
        QFETCH(int, reports);

        Fixture f;
        f.server->listed = {channel(QStringLiteral("a")), channel(QStringLiteral("b"))};
        QVERIFY(f.model->load().isFinished());
        const auto first = f.model->toggleFavorite(f.model->channels().at(0));
        // The star shows before the server has answered.
        QVERIFY(f.isFavourite(u"a"_qs));
        QCOMPARE(f.shown(), (QStringList{u"a"_qs, u"b"_qs}));
        // The channel is read from the list again, so the model gets the starred copy and this
        // call takes the star off.
        const auto second = f.model->toggleFavorite(f.model->channels().at(0));
        QVERIFY(!f.isFavourite(u"a"_qs));

        // Changes are numbered in the order they were sent: 0 is the star, 1 the unstar. No error
        // means that the server stored the change.
        const auto answer = [&](qsizetype index, bool stored) {
            f.server->answerChange(index, stored ? std::nullopt : std::optional(ZaveloError::unreachable()));
        };
        if (secondAnsweredFirst) {
            answer(1, secondStored);
            answer(0, firstStored);
        } else {
            answer(0, firstStored);
            answer(1, secondStored);
        }
        // A change that was replaced must still finish, or whoever waits for it would hang.
        QVERIFY(first.isFinished());
        QVERIFY(second.isFinished());

        // Whatever the answers, the list ends where the server is.
        QCOMPARE(f.isFavourite(u"a"_qs), f.server->current().at(0).isFavorite);
        QCOMPARE(f.failures.size(), reports);
        QVERIFY(f.unauthorized.isEmpty());
    }

    void favouriteFailures_data()
    {
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("signOuts");

        QTest::newRow("a rejected session signs out") << ZaveloError::unauthorized() << 0 << 1;
        QTest::newRow("any other error is reported") << ZaveloError::unreachable() << 1 << 0;
    }

    void favouriteFailures()
    {
        QFETCH(ZaveloError, error);
        QFETCH(int, failures);
        QFETCH(int, signOuts);

        Fixture f;
        f.server->listed = {channel(QStringLiteral("a")), channel(QStringLiteral("b"))};
        QVERIFY(f.model->load().isFinished());
        const int reads = int(f.server->reads.size());
        std::ignore = f.model->toggleFavorite(f.model->channels().at(1));
        // The star moves b ahead of a at once, before any answer.
        QCOMPARE(f.shown(), (QStringList{u"b"_qs, u"a"_qs}));
        f.server->answerChange(0, error);

        // The refusal takes back both the star and the place in the list.
        QCOMPARE(f.shown(), (QStringList{u"a"_qs, u"b"_qs}));
        QVERIFY(!f.isFavourite(u"b"_qs));
        QCOMPARE(f.failures.size(), failures);
        QCOMPARE(f.unauthorized.size(), signOuts);
        // The old state is restored without asking the server: a refused change causes no read,
        // unlike a stored one.
        QCOMPARE(int(f.server->reads.size()), reads);
    }

    void aStoredChangeReloadsAndThePendingStateWinsUntilThen()
    {
        Fixture f;
        f.server->listed = {channel(QStringLiteral("a"))};
        QVERIFY(f.model->load().isFinished());
        std::ignore = f.model->toggleFavorite(f.model->channels().at(0));
        // A load while the change waits still shows the user's choice.
        QVERIFY(f.model->load().isFinished());
        QVERIFY(f.isFavourite(u"a"_qs));
        const int reads = int(f.server->reads.size());
        f.server->answerChange(0);
        // A stored change is followed by exactly one new read of the list.
        QCOMPARE(int(f.server->reads.size()), reads + 1);
        QVERIFY(f.isFavourite(u"a"_qs));
    }

    void aChannelNotListedStillReachesTheServer_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored, the list is read again") << true;
        QTest::newRow("refused, the error is reported") << false;
    }

    void aChannelNotListedStillReachesTheServer()
    {
        QFETCH(bool, stored);

        Fixture f;
        f.server->listed = {channel(QStringLiteral("a"))};
        QVERIFY(f.model->load().isFinished());
        const int reads = int(f.server->reads.size());
        // The model has no entry for this id, so the wanted state comes from the channel passed
        // in: it is not a favourite, so the server is asked to make it one.
        std::ignore = f.model->toggleFavorite(channel(QStringLiteral("gone")));
        QCOMPARE(f.server->changes.size(), 1);
        QCOMPARE(f.server->changes.first().favorite, true);
        f.server->answerChange(0, stored ? std::nullopt : std::optional(ZaveloError::unreachable()));
        QCOMPARE(int(f.server->reads.size()), reads + (stored ? 1 : 0));
        QCOMPARE(f.failures.size(), stored ? 0 : 1);
        // Neither answer adds the unknown channel to the list; only a load from the server could.
        QCOMPARE(f.shown(), QStringList{u"a"_qs});
    }

    void refreshDelay_data()
    {
        QTest::addColumn<QList<Channel>>("channels");
        QTest::addColumn<double>("seconds");

        const double now = 1000;
        QTest::newRow("no channels") << QList<Channel>{} << 60.0;
        QTest::newRow("no programme on now") << QList<Channel>{channel(u"a"_qs)} << 60.0;
        // An end equal to now counts as over. Were it still counted as on, the wait would be zero
        // and then be raised to one second.
        QTest::newRow("only ended programmes") << QList<Channel>{channel(u"a"_qs, {}, 0, now)} << 60.0;
        // The delay is the time to the earliest end still ahead, kept between 1 and 60 seconds:
        // 0.2 becomes 1, and 90 becomes 60. The lower bound keeps the loop from spinning around an
        // end.
        QTest::newRow("an end a fifth of a second ahead waits a second")
            << QList<Channel>{channel(u"a"_qs, {}, 0, now + 0.2)} << 1.0;
        QTest::newRow("an end 90 s ahead waits a minute") << QList<Channel>{channel(u"a"_qs, {}, 0, now + 90)} << 60.0;
        // The ends are 45 and 30 seconds ahead, so the delay is 30, although the channel with the
        // later end is listed first.
        QTest::newRow("the earliest end counts")
            << QList<Channel>{channel(u"a"_qs, {}, 0, now + 45), channel(u"b"_qs, {}, 0, now + 30)} << 30.0;
    }

    void refreshDelay()
    {
        QFETCH(QList<Channel>, channels);
        QFETCH(double, seconds);
        // QCOMPARE allows doubles a tiny relative difference, so rounding in the subtraction does
        // not fail the test.
        QCOMPARE(LiveTVModel::refreshDelay(channels, Instant{1000}).toSeconds(), seconds);
    }

    void theRefreshLoopFollowsProgrammeEndsAndRestsUnderThePlayer()
    {
        Fixture f;
        f.server->listed = {channel(QStringLiteral("a"), std::nullopt, 900, 1030)};
        auto loop = f.model->refreshLoop();
        // The loop loads as soon as it starts and waits afterwards.
        QCOMPARE(f.server->reads.size(), 1);

        // The programme ends 30 s after the date the model reads.
        f.clock->advance(Duration::seconds(29));
        QCOMPARE(f.server->reads.size(), 1);
        *f.date = 1030;
        // This is the thirtieth second, and the loop wakes. The date was set to 1030 beforehand,
        // because the load takes it during this call.
        f.clock->advance(Duration::seconds(1));
        QCOMPARE(f.server->reads.size(), 2);
        QCOMPARE(f.model->now(), Instant{1030});

        // Nothing on now any more: a minute between wakes, and none reads while a player covers the page.
        f.model->setPlayerUp(true);
        // Covers two wakes, 60 and 120 seconds after the last read. Both are skipped, but the loop
        // keeps running.
        f.clock->advance(Duration::seconds(120));
        QCOMPARE(f.server->reads.size(), 2);
        // Closing the player does not load by itself. The next wake comes 60 seconds after the
        // last skipped one, hence no read at 59 and one at 60.
        f.model->setPlayerUp(false);
        f.clock->advance(Duration::seconds(59));
        QCOMPARE(f.server->reads.size(), 2);
        f.clock->advance(Duration::seconds(1));
        QCOMPARE(f.server->reads.size(), 3);

        loop.cancel();
        QVERIFY(loop.isFinished());
        // Long enough for ten more wakes, had the loop survived the cancel.
        f.clock->advance(Duration::seconds(600));
        QCOMPARE(f.server->reads.size(), 3);
    }

    void cancellingTheLoopStopsItsLoadBeforeItApplies()
    {
        Fixture f;
        f.server->holdReads = true;
        f.server->listed = {channel(QStringLiteral("a"))};
        auto loop = f.model->refreshLoop();
        // Cancelled while its first read is still waiting. The answer that follows must not touch
        // the model, so the list stays empty and loaded stays false.
        loop.cancel();
        f.server->answerRead();
        QVERIFY(loop.isFinished());
        QVERIFY(f.model->channels().isEmpty());
        QVERIFY(!f.model->loaded());
    }

    void thePagesTaskEndsWhenThePageGoes_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("hidden") << false;
        QTest::newRow("destroyed") << true;
    }

    void thePagesTaskEndsWhenThePageGoes()
    {
        QFETCH(bool, destroyed);

        Fixture f;
        auto refresh = std::make_unique<LiveTVRefresh>();
        refresh->setModel(f.model.get());
        // Setting the model starts nothing; the task begins once the page is shown.
        QVERIFY(f.server->reads.isEmpty());
        refresh->setShown(true);
        QCOMPARE(f.server->reads.size(), 1);
        // The server lists no channels, so the loop waits the full minute between loads.
        f.clock->advance(Duration::seconds(60));
        QCOMPARE(f.server->reads.size(), 2);

        if (destroyed)
            refresh.reset();
        else
            refresh->setShown(false);
        f.clock->advance(Duration::seconds(600));
        QCOMPARE(f.server->reads.size(), 2);
        if (destroyed)
            return;
        // Shown again, it starts over with a load.
        refresh->setShown(true);
        QCOMPARE(f.server->reads.size(), 3);
    }

    void playingSetsTheReturnTargetFirst()
    {
        Fixture f;
        QSignalSpy tokens(f.model.get(), &LiveTVModel::returnTokenChanged);
        f.model->playChannel(channel(QStringLiteral("a")));
        // The text is put together while the signal is being handled, so "return a" proves that
        // the target was set before the player was asked to start.
        QCOMPARE(f.played, QStringList{u"a return a"_qs});
        f.model->requestReturn();
        QCOMPARE(f.model->returnToken(), 1);
        QCOMPARE(tokens.size(), 1);
    }

    void theFocusedChannelFallsBackToTheFirst_data()
    {
        QTest::addColumn<QString>("focusedID");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("shown");

        const QStringList abc{u"a"_qs, u"b"_qs, u"c"_qs};
        QTest::newRow("the previewed channel") << u"b"_qs << abc << u"b"_qs;
        // An empty id means that no channel is previewed. Setting it on a new model changes
        // nothing, which is why this row expects no signal below.
        QTest::newRow("none previewed: the first") << QString() << abc << u"a"_qs;
        QTest::newRow("a previewed channel no longer listed: the first") << u"z"_qs << abc << u"a"_qs;
        QTest::newRow("no channels: none") << u"b"_qs << QStringList() << QString();
    }
    void theFocusedChannelFallsBackToTheFirst()
    {
        QFETCH(QString, focusedID);
        QFETCH(QStringList, listed);
        QFETCH(QString, shown);

        Fixture f;
        for (const QString &id : listed)
            f.server->listed.append(channel(id));
        QVERIFY(f.model->load().isFinished());
        // From here on ids is the spy and hides the helper function of that name.
        QSignalSpy ids(f.model.get(), &LiveTVModel::focusedIDChanged);
        // Goes through the property system, as QML does, so the declared property is tested and
        // not just the setter.
        f.model->setProperty("focusedID", focusedID);
        QCOMPARE(ids.size(), focusedID.isEmpty() ? 0 : 1);
        // Without any channel the fallback is a default Channel, whose id is empty and matches the
        // empty string in the table.
        QCOMPARE(f.model->focusedChannel().value_or(Channel()).id, shown);
        QCOMPARE(f.model->property("focusedChannel").value<Channel>().id, shown);
        // An unchanged value tells nobody.
        f.model->setProperty("focusedID", focusedID);
        QCOMPARE(ids.size(), focusedID.isEmpty() ? 0 : 1);
    }

    void theFocusedChannelFollowsTheList()
    {
        Fixture f;
        f.server->listed = {channel(QStringLiteral("a")), channel(QStringLiteral("b"))};
        QVERIFY(f.model->load().isFinished());
        f.model->setFocusedID(QStringLiteral("b"));
        QSignalSpy changes(f.model.get(), &LiveTVModel::focusedChannelChanged);

        // The previewed channel leaves the list: the first takes its place, and comes back with it.
        f.server->listed = {channel(QStringLiteral("a"))};
        QVERIFY(f.model->load().isFinished());
        QCOMPARE(f.model->focusedChannel()->id, u"a"_qs);
        // One signal for the step from b to a, and one more when b returns. The loads themselves
        // do not add signals.
        QCOMPARE(changes.size(), 1);
        f.server->listed = {channel(QStringLiteral("a")), channel(QStringLiteral("b"))};
        QVERIFY(f.model->load().isFinished());
        QCOMPARE(f.model->focusedChannel()->id, u"b"_qs);
        QCOMPARE(changes.size(), 2);
        // The previewed id stays b the whole time. The fallback to the first channel is worked out
        // from the list and never written back, which is what lets b return.
        QCOMPARE(f.model->focusedID(), std::optional(u"b"_qs));
    }

    void aRefreshMovesRowsInsteadOfResettingThem()
    {
        Fixture f;
        f.server->listed = {channel(QStringLiteral("a")), channel(QStringLiteral("b")), channel(QStringLiteral("c"))};
        QVERIFY(f.model->load().isFinished());
        ChannelList *rows = f.model->otherList();
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        // A persistent index follows its row only if the model announces moves, inserts and
        // removals. A reset would make it invalid.
        const QPersistentModelIndex b = rows->index(1);

        // The new list drops a, adds d and gives b a programme that is on at date 1000. Guide data
        // comes first, so b moves from row 1 to row 0, and d and c follow in server order.
        f.server->listed = {channel(QStringLiteral("d")),
                            channel(QStringLiteral("c")),
                            channel(QStringLiteral("b"), std::nullopt, 900, 1200)};
        QVERIFY(f.model->load().isFinished());

        QCOMPARE(ids(rows->channels()), (QStringList{u"b"_qs, u"d"_qs, u"c"_qs}));
        QCOMPARE(resets.size(), 0);
        QVERIFY(b.isValid());
        QCOMPARE(b.row(), 0);
        // The row must carry the new channel data as well as move: b had no programme before this
        // load.
        QVERIFY(b.data(ChannelList::channelRole).value<Channel>().now.has_value());
    }
};

ZAVELO_TEST_GUILESS_MAIN(LiveTVModelTest)

} // namespace tst_livetvmodel

#include "tst_livetvmodel.moc"
