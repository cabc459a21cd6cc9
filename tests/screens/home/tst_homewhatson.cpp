/*
 * Checks when the What's On band of the home model reads its channels, which moment it judges them
 * by, and how favourites and focus behave. A fake source counts reads and can keep its answers
 * back until a test gives them, so a test decides what arrives before what. Time has two parts
 * that are moved separately: `now` is the moment the model looks at, while `clock` makes timers
 * fire. A test that expects a timer to see a later moment therefore moves `now` first and `clock`
 * second.
 */
#include "tests/screens/home/support/HomeHarness.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_homewhatson
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

/// The band's source: reads answer at once with `channels` unless held; favourite changes wait for the test.
struct BandSource {
    // Looked up when a read runs, so replacing it changes the next answer. Putting an error here
    // makes the next unheld read fail.
    Result<QList<Channel>> channels = QList<Channel>();
    bool holdReads = false;
    int reads = 0;
    // Answered calls stay in the list, so an index is the order in which the reads went out:
    // `first()` is the first held read and `at(1)` the second.
    QList<Call<Result<QList<Channel>>>> heldReads;
    QList<Call<Result<void>>> favourites;

    // Both lambdas keep a bare pointer to this object, so it has to outlive whatever holds the
    // source.
    WhatsOnSource source()
    {
        return {[this] {
                    return read(this);
                },
                [this](QString channelID, bool favorite) {
                    return setFavorite(this, channelID, favorite);
                }};
    }

    // A static coroutine with the band as parameter: parameters are copied into the coroutine
    // frame, so the pointer stays valid across the wait whatever happens to the lambda that made
    // the call.
    static Task<Result<QList<Channel>>> read(BandSource *band)
    {
        // Counted before the hold is looked at, so a read still waiting for its answer counts too.
        ++band->reads;
        if (!band->holdReads)
            co_return band->channels;
        const Call<Result<QList<Channel>>> call(QStringLiteral("channels"));
        // Stored before the wait, because the test answers through the stored copy; after
        // `co_await` there would be nothing for it to find.
        band->heldReads.append(call);
        auto answer = co_await call;
        co_return answer;
    }

    static Task<Result<void>> setFavorite(BandSource *band, QString channelID, bool favorite)
    {
        // The label carries both arguments: channel "b" made a favourite is "b on", which a test
        // can compare with `request()`.
        const Call<Result<void>> call(channelID + (favorite ? QStringLiteral(" on") : QStringLiteral(" off")));
        band->favourites.append(call);
        auto answer = co_await call;
        co_return answer;
    }

    // Ends the calls that are still waiting, so that their coroutines can finish. Calls a test
    // already answered are still in the lists and get a second answer here.
    void endAll()
    {
        for (const auto &call : heldReads)
            call.give(ZaveloError::unreachable());
        for (const auto &call : favourites)
            call.give(ZaveloError::unreachable());
    }
};

// Makes a channel whose programme began 600 s before `now` and ends `endsIn` seconds after it.
// With `endsIn` 30, moving the time by 40 s leaves the programme 10 s past its end.
Channel channel(const QString &id, Instant now, double endsIn, bool favourite = false)
{
    Channel channel;
    channel.id = id;
    channel.name = id;
    channel.isFavorite = favourite;
    channel.now =
        Programme{id + QStringLiteral("-p"), id, {}, {}, now.addingSeconds(-600), now.addingSeconds(endsIn), {}};
    return channel;
}

// Reduces channels to their ids, so one comparison covers both which channels are there and their
// order.
QList<QString> ids(const QList<Channel> &channels)
{
    QList<QString> list;
    for (const auto &channel : channels)
        list.append(channel.id);
    return list;
}

} // namespace

class HomeWhatsOnTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HomeHarness> m_home;
    std::unique_ptr<BandSource> m_band;

    // Moves only the moment the model looks at. No timer fires until `clock` is advanced as well.
    void later(double seconds)
    {
        *m_home->now = m_home->now->addingSeconds(seconds);
    }

    /// Installs the source (which reads once) and puts the band on screen.
    void showBand(const QList<Channel> &channels)
    {
        // Must come before the source is set, since that already starts the read that answers with
        // this list.
        m_band->channels = channels;
        m_home->model->setWhatsOnSource(m_band->source());
        m_home->model->setWhatsOnWatching(true);
        m_home->model->refreshWhatsOn(true);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so read counts start at zero
    // every time.
    void init()
    {
        m_home = std::make_unique<HomeHarness>();
        m_band = std::make_unique<BandSource>();
    }

    void cleanup()
    {
        // The harness goes first, so the errors given by `endAll` come after the test's model has
        // been let go. The band goes last because `endAll` walks its lists.
        m_home.reset();
        m_band->endAll();
        m_band.reset();
    }

    // `endsIn` applies to channel "a" alone; "b" runs for 3600 s in each row. The limit includes
    // its own value: exactly 60 s after a read is enough for a new one.
    void comingBackOnScreen_data()
    {
        QTest::addColumn<double>("after");
        QTest::addColumn<double>("endsIn");
        QTest::addColumn<bool>("reads");

        QTest::newRow("30 s after a read, all running: no read") << 30.0 << 3600.0 << false;
        QTest::newRow("60 s after a read: read") << 60.0 << 3600.0 << true;
        QTest::newRow("10 s after a read, a programme ended: read") << 10.0 << 5.0 << true;
    }

    void comingBackOnScreen()
    {
        QFETCH(double, after);
        QFETCH(double, endsIn);
        QFETCH(bool, reads);
        const Instant start = *m_home->now;
        showBand({channel(QStringLiteral("a"), start, endsIn), channel(QStringLiteral("b"), start, 3600)});
        QCOMPARE(m_band->reads, 1);
        m_home->model->setWhatsOnWatching(false);
        // Off screen now, at the same moment as the first read. This refresh must add no read, or
        // the row that expects a total of 1 would fail.
        m_home->model->refreshWhatsOn(true);
        later(after);
        m_home->model->setWhatsOnWatching(true);
        m_home->model->refreshWhatsOn(true);
        QCOMPARE(m_band->reads, reads ? 2 : 1);
        // The moment is brought up to date in each row, also in the one where no read happens.
        QCOMPARE(m_home->model->whatsOnMoment(), *m_home->now);
    }

    // The 120 s pass both the 60 s limit and the end of "a" at 30 s, yet a refresh with `false`
    // starts no read. It only moves the moment on, which is enough to drop "a" from the channels
    // shown.
    void playerCloseRestampsWithoutReading()
    {
        const Instant start = *m_home->now;
        showBand({channel(QStringLiteral("a"), start, 30), channel(QStringLiteral("b"), start, 3600)});
        m_home->model->setWhatsOnPlayerUp(true);
        m_home->model->refreshWhatsOn(false);
        later(120);
        m_home->model->setWhatsOnPlayerUp(false);
        m_home->model->refreshWhatsOn(false);
        QCOMPARE(m_band->reads, 1);
        QCOMPARE(m_home->model->whatsOnMoment(), *m_home->now);
        // The ended programme leaves the band at the new moment without a read.
        QCOMPARE(ids(m_home->model->whatsOnChannels()), QList<QString>{QStringLiteral("b")});
    }

    // The wait is the time to the next programme end, kept between 1 s and 60 s: 0.4 s is raised
    // to 1000 ms, 12 s stays 12000 ms, and 300 s is cut to 60000 ms.
    void timerWakesAtTheNextProgrammeEnd_data()
    {
        QTest::addColumn<double>("endsIn");
        QTest::addColumn<int>("delayMs");

        QTest::newRow("end in 0.4 s: 1 s") << 0.4 << 1000;
        QTest::newRow("end in 12 s") << 12.0 << 12000;
        QTest::newRow("end in 5 min: 60 s") << 300.0 << 60000;
    }

    void timerWakesAtTheNextProgrammeEnd()
    {
        QFETCH(double, endsIn);
        QFETCH(int, delayMs);
        showBand({channel(QStringLiteral("a"), *m_home->now, endsIn)});
        QCOMPARE(m_band->reads, 1);
        // Stops one millisecond short, so the check proves that the timer is not early; the last
        // millisecond below proves that it is not late.
        m_home->clock->advance(Duration::milliseconds(delayMs - 1));
        QCOMPARE(m_band->reads, 1);
        // Moved before the timer fires, because the wake looks at `now`. At the old moment no
        // programme would have ended and no time would have passed since the last read.
        later(delayMs / 1000.0);
        m_home->clock->advance(Duration::milliseconds(1));
        QCOMPARE(m_band->reads, 2);
        QCOMPARE(m_home->model->whatsOnMoment(), *m_home->now);
    }

    void aWakeStampsTheMomentOnceAndAnUnchangedAnswerChangesNothing_data()
    {
        QTest::addColumn<bool>("programmeChanged");
        QTest::newRow("the server answers what the band shows") << false;
        QTest::newRow("a programme changed") << true;
    }

    void aWakeStampsTheMomentOnceAndAnUnchangedAnswerChangesNothing()
    {
        QFETCH(bool, programmeChanged);
        const Instant start = *m_home->now;
        const QList<Channel> shown{channel(QStringLiteral("a"), start, 3600),
                                   channel(QStringLiteral("b"), start, 3600)};
        showBand(shown);
        // Set after `showBand`, so the first read was answered at once and only the read of the
        // wake waits.
        m_band->holdReads = true;
        // Time passes while the views follow each change, so two stamps of one wake would be two moments.
        QObject::connect(m_home->model.get(), &HomeModel::whatsOnMomentChanged, [this] {
            later(0.001);
        });
        // Created after the band is up, so the signals of the first load are not counted.
        QSignalSpy moments(m_home->model.get(), &HomeModel::whatsOnMomentChanged);
        QSignalSpy loaded(m_home->model.get(), &HomeModel::whatsOnLoadedChanged);

        later(60);
        m_home->clock->advance(Duration::seconds(60));
        QCOMPARE(m_band->reads, 2);
        QCOMPARE(moments.count(), 1);

        QList<Channel> answer = shown;
        // The id stays "b" and only the title differs, so a comparison by id alone would miss this
        // change.
        if (programmeChanged)
            answer[1].now->title = QStringLiteral("Late edition");
        // Taken before the answer is given: the stamp it causes runs the handler above and moves
        // `now` on another millisecond, so comparing with `now` afterwards would fail.
        const Instant answeredAt = *m_home->now;
        m_band->heldReads.first().give(answer);
        // The answer is judged at the moment it came.
        QCOMPARE(moments.count(), 2);
        QCOMPARE(m_home->model->whatsOnMoment(), answeredAt);
        QCOMPARE(loaded.count(), programmeChanged ? 1 : 0);
        QCOMPARE(m_home->model->whatsOnLoaded(), answer);
    }

    void favouritesFirstAndFailedFlipReverts()
    {
        const Instant start = *m_home->now;
        showBand({channel(QStringLiteral("a"), start, 3600), channel(QStringLiteral("b"), start, 3600)});
        QCOMPARE(ids(m_home->model->whatsOnLoaded()), (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        // Keeps the running change so the test can ask whether it finished. Nothing waits between
        // `give` and that check, so the answer has to be handled within `give`.
        const auto flip = m_home->model->toggleFavorite(m_home->model->whatsOnLoaded().at(1));
        // The card moves at once.
        QCOMPARE(ids(m_home->model->whatsOnLoaded()), (QList<QString>{QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(m_band->favourites.size(), 1);
        QCOMPARE(m_band->favourites.first().request(), QStringLiteral("b on"));
        m_band->favourites.first().give(ZaveloError::unreachable());
        QVERIFY(flip.isFinished());
        QCOMPARE(ids(m_home->model->whatsOnLoaded()), (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(m_home->bandFailures, QList<ZaveloError>{ZaveloError::unreachable()});
        // One read came from `showBand` and one from the flip, although it failed. `channels` was
        // not touched, so that read answers "a", "b" as well.
        QCOMPARE(m_band->reads, 2);
    }

    void flipDropsAReadThatStartedBeforeIt()
    {
        const Instant start = *m_home->now;
        m_band->holdReads = true;
        m_band->channels =
            QList<Channel>{channel(QStringLiteral("a"), start, 3600), channel(QStringLiteral("b"), start, 3600)};
        // Done by hand instead of with `showBand`, because the first read is held and must be
        // answered before there are channels to flip.
        m_home->model->setWhatsOnSource(m_band->source());
        m_band->heldReads.first().give(m_band->channels);
        m_home->model->setWhatsOnWatching(true);
        // A re-read is out when the user flips "b"; its answer still says "b" is no favourite.
        later(90);
        m_home->model->refreshWhatsOn(true);
        const auto flip = m_home->model->toggleFavorite(m_home->model->whatsOnLoaded().at(1));
        // Taking this answer would put "b" back behind "a", although its change is still on the
        // way to the server.
        m_band->heldReads.at(1).give(m_band->channels);
        QCOMPARE(ids(m_home->model->whatsOnLoaded()), (QList<QString>{QStringLiteral("b"), QStringLiteral("a")}));
        m_band->favourites.first().give(Result<void>());
        QVERIFY(flip.isFinished());
        // Once the server confirmed the change, the band shows what the next read says.
        m_band->heldReads.last().give(m_band->channels);
        QCOMPARE(ids(m_home->model->whatsOnLoaded()), (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
    }

    void refusedReadSignsOutOnceAndKeepsTheBand()
    {
        const Instant start = *m_home->now;
        showBand({channel(QStringLiteral("a"), start, 3600)});
        // One second past the limit, so the refresh below does read and meets the refusal.
        later(61);
        m_band->channels = ZaveloError::unauthorized();
        m_home->model->refreshWhatsOn(true);
        QCOMPARE(m_home->unauthorized, 1);
        QCOMPARE(ids(m_home->model->whatsOnLoaded()), QList<QString>{QStringLiteral("a")});
        // The band stopped: no timer reads again.
        m_home->clock->advance(Duration::seconds(120));
        QCOMPARE(m_band->reads, 2);
    }

    void failedReadIsSilentAndCountsAsARead()
    {
        const Instant start = *m_home->now;
        showBand({channel(QStringLiteral("a"), start, 3600)});
        later(61);
        m_band->channels = ZaveloError::unreachable();
        m_home->model->refreshWhatsOn(true);
        QCOMPARE(m_band->reads, 2);
        QCOMPARE(ids(m_home->model->whatsOnLoaded()), QList<QString>{QStringLiteral("a")});
        QVERIFY(m_home->bandFailures.isEmpty());
        // 30 s after the failed read but 91 s after the last good one. No read follows, so the
        // limit is counted from the last attempt and not from the last success.
        later(30);
        m_home->model->refreshWhatsOn(true);
        QCOMPARE(m_band->reads, 2);
    }

    void theFocusedChannelLetsGoWhenItLeavesTheBand_data()
    {
        QTest::addColumn<bool>("removeSource");
        QTest::newRow("its programme ended by the next read") << false;
        QTest::newRow("the source went") << true;
    }
    void theFocusedChannelLetsGoWhenItLeavesTheBand()
    {
        QFETCH(bool, removeSource);
        const Instant start = *m_home->now;
        showBand({channel(QStringLiteral("a"), start, 30), channel(QStringLiteral("b"), start, 3600)});
        // Gives a title the focus first, so the next lines show that focusing a channel takes it
        // away.
        m_home->model->focusItem(titled(QStringLiteral("film")));
        m_home->model->focusChannel(QStringLiteral("a"));
        QVERIFY(!m_home->model->focusedItem());
        QCOMPARE(m_home->model->heroFeaturedChannel()->id, QStringLiteral("a"));

        QSignalSpy focus(m_home->model.get(), &HomeModel::focusedChannelIDChanged);
        if (removeSource) {
            m_home->model->setWhatsOnSource(std::nullopt);
        } else {
            // 40 s is below the 60 s limit, but "a" ended at 30 s, so a read is due. The source
            // still lists "a" with its ended programme; the model is what leaves it out.
            later(40);
            m_home->model->refreshWhatsOn(true);
            QCOMPARE(ids(m_home->model->whatsOnLoaded()), QList<QString>{QStringLiteral("b")});
        }
        QCOMPARE(m_home->model->focusedChannelID(), std::nullopt);
        // Leaving the band must clear the focus with one signal, whichever way the channel went.
        QCOMPARE(focus.count(), 1);
    }

    void aTitleTakingFocusReleasesTheChannel()
    {
        const Instant start = *m_home->now;
        showBand({channel(QStringLiteral("a"), start, 3600)});
        m_home->model->focusChannel(QStringLiteral("a"));
        // Clearing the channel's focus keeps the title in focus; a title taking focus clears the channel.
        m_home->model->focusItem(titled(QStringLiteral("film")));
        QCOMPARE(m_home->model->focusedChannelID(), std::nullopt);
        // The channel's focus is already gone here, so clearing it once more must not touch the
        // title.
        m_home->model->focusChannel(std::nullopt);
        QCOMPARE(m_home->model->heroFeaturedItem()->id, QStringLiteral("film"));
    }

    void removingTheSourceEmptiesTheBand()
    {
        showBand({channel(QStringLiteral("a"), *m_home->now, 3600)});
        QSignalSpy loaded(m_home->model.get(), &HomeModel::whatsOnLoadedChanged);
        m_home->model->setWhatsOnSource(std::nullopt);
        QVERIFY(m_home->model->whatsOnLoaded().isEmpty());
        QCOMPARE(loaded.count(), 1);
        // Removing an absent source from an empty band changes nothing; replacing one source by another reads nothing.
        m_home->model->setWhatsOnSource(std::nullopt);
        QCOMPARE(loaded.count(), 1);
        m_home->model->setWhatsOnSource(m_band->source());
        m_home->model->setWhatsOnSource(m_band->source());
        // The first read came from `showBand`. The second came from setting a source where there
        // was none; replacing that source straight away added no third.
        QCOMPARE(m_band->reads, 2);
    }
};

// Qt Test finds the slots through the class's meta-object. For a Q_OBJECT class declared in a
// .cpp, that needs the .moc include below, placed after the class.
ZAVELO_TEST_GUILESS_MAIN(HomeWhatsOnTest)

} // namespace tst_homewhatson

#include "tst_homewhatson.moc"
