/*
 * Runs a PlayerEndingModel past the end of a title on a clock moved by hand, and checks what it
 * offers, counts down, plays, closes and announces. Rig hands the model callbacks that read and
 * write Rig's own fields, so a test steers the model by changing a field and reads the results
 * from the recorded lists. A test that needs an ended title calls end() first, which starts the
 * watching, raises the flag and lets the event loop run. The lookup and the countdown then move on
 * only as the test advances the clock.
 */
#include "core/async/ManualClock.h"
#include "screens/player/PlayerEndingModel.h"
#include "tests/support/AccessibilityEvents.h"
#include "tests/support/TestMain.h"
#include "ui/environment/Announcer.h"
#include "ui/environment/Motion.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_playerendingmodel
{

using namespace zavelo;

namespace
{

using Ending = PlayerEndingModel::Ending;

NextEpisodeOffer offer(const QString &id)
{
    // Two calls with the same id fill in the same fields, so a test can compare the model's offer
    // with a freshly built one.
    NextEpisodeOffer o;
    o.item.id = id;
    o.item.kind = ItemKind::episode;
    return o;
}

// The parameters are taken by value because the coroutine outlives the call: its frame keeps the
// clock and the outcome alive while it sleeps.
Task<NextEpisodeOutcome> answerAfter(std::shared_ptr<ManualClock> clock, Duration delay, NextEpisodeOutcome outcome)
{
    const bool slept = co_await clock->sleep(delay);
    // The outcome is returned whatever the sleep reports, so an interrupted sleep still yields an
    // answer.
    Q_UNUSED(slept);
    co_return outcome;
}

/// Records the track changes it is asked for.
struct RecordingTarget final : TrackChangeTarget {
    // Borrowed from the Rig, which must outlive each target that writes to it.
    QStringList *calls;

    explicit RecordingTarget(QStringList *calls)
        : calls(calls)
    {
    }
    // This is a plain function, not a coroutine, so the call is recorded at once, whether or not
    // the returned task is awaited. A missing index is written as -1.
    Task<> changeRemuxTracks(std::optional<qint64> audio, std::optional<qint64> subtitle) override
    {
        calls->append(QStringLiteral("remux %1 %2").arg(audio.value_or(-1)).arg(subtitle.value_or(-1)));
        return done();
    }
    void selectTrack(TrackKind kind, std::optional<qint64> index) override
    {
        calls->append(QStringLiteral("select %1 %2").arg(int(kind)).arg(index.value_or(-1)));
    }
    // The co_return makes this a coroutine, which gives changeRemuxTracks a Task<> with nothing
    // left to do.
    static Task<> done()
    {
        co_return;
    }
};

} // namespace

/// Whether the title ended, as the screen's session would tell it.
class EndedFlag : public QObject
{
    Q_OBJECT

public:
    bool ended = false;

    // Emits even when the value stays the same. oneLookupPerEnd relies on that to signal the same
    // end twice.
    void set(bool value)
    {
        ended = value;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();
};

/// An ending model over a manual clock, with a lookup and a window the test controls.
struct Rig {
    // Shared with the lookup coroutine, the model's setup and the announcer, so that one advance
    // moves them all.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    EndedFlag ended;
    // Read afresh at each call of the ticket callback, so a test can swap it while a lookup is
    // under way.
    std::optional<PlaybackTicket> ticket = PlaybackTicket{1};
    NextEpisodeOutcome outcome = NextEpisodeOutcome::offer(offer(QStringLiteral("next")));
    // Left at its default, the lookup answers without the clock moving, so the offer is there as
    // soon as end() returns.
    Duration lookupTime;
    // An empty value turns autoplay off: the offer still shows, but no countdown starts.
    std::optional<Duration> autoplay = Duration::seconds(10);
    bool minimized = false;
    // The answer the announce callback gives when the rig has no announcer.
    bool voiceOver = false;
    int lookups = 0;
    QStringList played;
    QList<std::optional<PlaybackTicket>> closes;
    QStringList announcements;
    QStringList trackCalls;
    /// Says the countdown when the rig is made to announce through it.
    std::unique_ptr<ui::Announcer> announcer;
    // Declared last so that it is destroyed first, while the fields its callbacks reach through
    // the captured rig still exist.
    std::unique_ptr<PlayerEndingModel> model;

    /// With `throughAnnouncer`, the countdown is said by a window's announcer and the model hears when it ended.
    explicit Rig(Duration arrivalGrace = Duration::seconds(1), bool throughAnnouncer = false)
    {
        if (throughAnnouncer)
            announcer = std::make_unique<ui::Announcer>(clock, *ui::Motion::instance());
        PlayerEndingModel::Setup setup;
        setup.currentSession = [] {
            return nullptr;
        };
        // Reading through the tracker ties the answer to the changed signal, which is how a later
        // set() reaches the model.
        setup.isEnded = [this](ChangeTracker &tracker) {
            tracker.read(&ended, &EndedFlag::changed);
            return ended.ended;
        };
        setup.ticket = [this] {
            return ticket;
        };
        // Delay and outcome are copied when the lookup starts. Changing the fields afterwards
        // affects the next lookup, not the one already running.
        setup.loadNextEpisode = [this] {
            lookups += 1;
            return answerAfter(clock, lookupTime, outcome);
        };
        setup.onPlayNext = [this](const Item &item) {
            played.append(item.id);
        };
        setup.onClose = [this](const std::optional<PlaybackTicket> &closing) {
            closes.append(closing);
        };
        setup.autoplay = [this] {
            return autoplay;
        };
        setup.clock = clock;
        setup.inFront = [this] {
            return !minimized;
        };
        setup.countsDown = [this] {
            return !minimized;
        };
        setup.arrivalGrace = arrivalGrace;
        // The text is recorded either way. The result tells the model whether the announcement is
        // being spoken.
        setup.announce = [this](const QString &text) {
            announcements.append(text);
            return announcer ? announcer->announce(text) : voiceOver;
        };
        setup.skip = [] {};
        setup.trackTarget = [this]() -> std::unique_ptr<TrackChangeTarget> {
            return std::make_unique<RecordingTarget>(&trackCalls);
        };
        model = std::make_unique<PlayerEndingModel>(std::move(setup));
        // With a real announcer the end of speech arrives by signal. Without one, a test calls
        // announcementFinished itself.
        if (announcer)
            QObject::connect(announcer.get(),
                             &ui::Announcer::finished,
                             model.get(),
                             &PlayerEndingModel::announcementEnded);
    }

    // Advances in separate steps of one second, so tick(4) is four small moves and not one jump of
    // four seconds.
    void tick(int seconds = 1)
    {
        for (int i = 0; i < seconds; ++i)
            clock->advance(Duration::seconds(1));
    }

    /// The title ends and the observer's pass has run.
    void end()
    {
        // Watching starts before the flag changes, and the change is acted on in the event loop,
        // so without processEvents the tests would read the model too early.
        model->watch();
        ended.set(true);
        QCoreApplication::processEvents();
    }
};

class PlayerEndingModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countdownPlaysTheNextEpisodeOnTheTenthTick()
    {
        Rig rig;
        rig.end();
        QCOMPARE(rig.model->ending(), std::optional(Ending::offer(offer(QStringLiteral("next")))));
        // Ten captions are gathered: the first at 10 seconds, then one after each of nine ticks.
        // Index 8 therefore follows eight ticks and shows 2 seconds, and the last shows 1.
        QStringList captions{PlayerEndingModel::countdownText(rig.model->countdown())};
        for (int second = 1; second < 10; ++second) {
            rig.tick();
            captions.append(PlayerEndingModel::countdownText(rig.model->countdown()));
        }
        QCOMPARE(captions.first(), QStringLiteral("Next episode in 10 seconds"));
        QCOMPARE(captions.at(8), QStringLiteral("Next episode in 2 seconds"));
        QCOMPARE(captions.last(), QStringLiteral("Next episode in 1 second"));
        QVERIFY(rig.played.isEmpty());
        rig.tick();
        QCOMPARE(rig.played, QStringList{QStringLiteral("next")});
        // Playing the episode uses up the offer: the model goes back to looking and the countdown
        // is cleared.
        QCOMPARE(rig.model->ending(), std::optional(Ending::looking()));
        QCOMPARE(rig.model->countdown(), std::nullopt);
        QCOMPARE(PlayerEndingModel::countdownText(std::nullopt), QStringLiteral("Next episode"));
        // Only the starting value is announced, not each second that follows.
        QCOMPARE(rig.announcements, QStringList{QStringLiteral("Next episode in 10 seconds")});
    }

    void countdownStartsOnlyWhenAllowed_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("autoplay");
        QTest::newRow("minimized") << true << true;
        QTest::newRow("autoplay off") << false << false;
    }
    void countdownStartsOnlyWhenAllowed()
    {
        QFETCH(bool, minimized);
        QFETCH(bool, autoplay);
        Rig rig;
        rig.minimized = minimized;
        if (!autoplay)
            rig.autoplay.reset();
        rig.end();
        // Being minimized or having autoplay off holds back the countdown, not the offer itself.
        QVERIFY(rig.model->ending()->offerValue());
        QCOMPARE(rig.model->countdown(), std::nullopt);
        rig.tick(30);
        QVERIFY(rig.played.isEmpty());
        // The window returns: a full countdown starts when autoplay is on.
        rig.minimized = false;
        // Changing the field tells the model nothing, so the test has to ask it to consider the
        // countdown again.
        rig.model->considerCountdown();
        QCOMPARE(rig.model->countdown(), autoplay ? std::optional(Duration::seconds(10)) : std::nullopt);
    }

    // Four ticks leave 6 of 10 seconds. After the stop, time passes without effect, and the
    // restart begins at 10 again, not at 6, so the episode plays on the tenth tick after it.
    void resumeRestartsTheFullDelay()
    {
        Rig rig;
        rig.end();
        rig.tick(4);
        QCOMPARE(rig.model->countdown(), std::optional(Duration::seconds(6)));
        rig.model->stopCountdown();
        rig.tick(20);
        QVERIFY(rig.played.isEmpty());
        rig.model->considerCountdown();
        QCOMPARE(rig.model->countdown(), std::optional(Duration::seconds(10)));
        rig.tick(9);
        QVERIFY(rig.played.isEmpty());
        rig.tick();
        QCOMPARE(rig.played.size(), 1);
    }

    // Unlike stopCountdown, a stop by the user is not undone by considerCountdown. It lasts until
    // another lookup brings an offer.
    void userStopHoldsForThatOfferOnly()
    {
        Rig rig;
        rig.end();
        rig.model->stopByUser();
        QCOMPARE(rig.model->countdown(), std::nullopt);
        rig.model->considerCountdown();
        QCOMPARE(rig.model->countdown(), std::nullopt);
        rig.tick(30);
        QVERIFY(rig.played.isEmpty());
        // A new offer clears the stop.
        rig.model->startLookup();
        QCOMPARE(rig.model->countdown(), std::optional(Duration::seconds(10)));
    }

    void focusMovesCountOnlyAfterTheCardSettled()
    {
        Rig rig;
        rig.end();
        // This move comes before the card has settled, so it must not count as the user's wish to
        // stop.
        rig.model->focusMoved();
        QVERIFY(rig.model->countdown());
        // The rig's default grace is one second. Stopping at 999 ms and adding one more pins the
        // exact moment, which tick() is too coarse for.
        rig.clock->advance(Duration::milliseconds(999));
        QVERIFY(!rig.model->arrivalSettled());
        rig.clock->advance(Duration::milliseconds(1));
        QVERIFY(rig.model->arrivalSettled());
        rig.model->focusMoved();
        QCOMPARE(rig.model->countdown(), std::nullopt);
        QVERIFY(rig.model->stoppedByUser());
    }

    void unreachableLookupOffersTryAgain()
    {
        Rig rig;
        rig.outcome = NextEpisodeOutcome::unreachable();
        rig.lookupTime = Duration::seconds(2);
        rig.end();
        QCOMPARE(rig.model->ending(), std::optional(Ending::looking()));
        rig.tick(2);
        QCOMPARE(rig.model->ending(), std::optional(Ending::failed()));
        // Set before startLookup, because the lookup copies the outcome when it starts.
        rig.outcome = NextEpisodeOutcome::offer(offer(QStringLiteral("next")));
        rig.model->startLookup();
        QCOMPARE(rig.model->ending(), std::optional(Ending::looking()));
        rig.tick(2);
        QVERIFY(rig.model->ending()->offerValue());
        // One lookup from the end and one from the retry, so the model did not try again by
        // itself.
        QCOMPARE(rig.lookups, 2);
    }

    void lateLookupClosesWithItsOwnTicket()
    {
        Rig rig;
        rig.outcome = NextEpisodeOutcome::none();
        rig.lookupTime = Duration::seconds(5);
        rig.end();
        // The lookup began under ticket 1. The ticket changes while it is still running, and its
        // close must carry 1 so that it cannot close the newer playback.
        rig.ticket = PlaybackTicket{2};
        rig.tick(5);
        QCOMPARE(rig.closes, (QList<std::optional<PlaybackTicket>>{PlaybackTicket{1}}));
        // A close of the user's reads the ticket of now.
        rig.model->close();
        QCOMPARE(rig.closes.last(), std::optional(PlaybackTicket{2}));
    }

    void oneLookupPerEnd()
    {
        Rig rig;
        rig.end();
        // Signals the same end again, which must not start a second lookup.
        rig.ended.set(true);
        QCoreApplication::processEvents();
        QCOMPARE(rig.lookups, 1);
        // The session leaves its end (the next episode replaced it): everything of the offer goes.
        rig.ended.set(false);
        QCoreApplication::processEvents();
        QCOMPARE(rig.model->ending(), std::nullopt);
        QCOMPARE(rig.model->countdown(), std::nullopt);
        // Waits well past the ten seconds to show that the dropped countdown cannot fire later.
        rig.tick(30);
        QVERIFY(rig.played.isEmpty());
        rig.ended.set(true);
        QCoreApplication::processEvents();
        QCOMPARE(rig.lookups, 2);
    }

    // The clock stands still in this test, so the card can settle only through a finished
    // announcement and not through the grace running out.
    void announcementsSettleOnlyTheirOwnCountdown()
    {
        Rig rig;
        rig.voiceOver = true;
        rig.end();
        // The countdown restarts: two announcements wait, the older for a stale countdown.
        rig.model->stopCountdown();
        rig.model->considerCountdown();
        // The first finish belongs to the countdown that was stopped, so it settles nothing. The
        // second belongs to the running one and does.
        rig.model->announcementFinished(true);
        QVERIFY(!rig.model->arrivalSettled());
        rig.model->announcementFinished(true);
        QVERIFY(rig.model->arrivalSettled());

        Rig failing;
        failing.voiceOver = true;
        failing.end();
        // A failed announcement does not settle the card, and a success reported after it does not
        // either.
        failing.model->announcementFinished(false);
        QVERIFY(!failing.model->arrivalSettled());
        failing.model->announcementFinished(true);
        QVERIFY(!failing.model->arrivalSettled());
    }

    void theCardWaitsForTheCountdownToBeSpoken_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("cutShort");
        QTest::addColumn<bool>("settlesWhenSpoken");
        QTest::newRow("spoken before the grace ends") << true << false << true;
        QTest::newRow("cut short by the skip offer") << true << true << false;
        QTest::newRow("no screen reader") << false << false << false;
    }

    void theCardWaitsForTheCountdownToBeSpoken()
    {
        QFETCH(bool, listening);
        QFETCH(bool, cutShort);
        QFETCH(bool, settlesWhenSpoken);
        // Longer than the time needed to speak the countdown, so settling by speech and settling
        // by grace happen at different moments.
        const Duration grace = Duration::seconds(5);
        Rig rig(grace, true);
        // Has to exist before end(), since the countdown is announced in there.
        ScreenReader reader(listening);
        rig.end();
        const QString countdown = QStringLiteral("Next episode in 10 seconds");
        QCOMPARE(rig.announcer->text(), countdown);
        const Duration start = rig.clock->now();
        if (cutShort) {
            rig.clock->advance(Duration::milliseconds(500));
            QVERIFY(rig.announcer->announce(QStringLiteral("Skip Intro available")));
        }
        // A countdown spoken to its end settles the card at that point. One that is cut short or
        // not heard leaves the card to wait for the whole grace.
        const Duration settles = settlesWhenSpoken ? ui::Announcer::speakingTime(countdown) : grace;
        // advance() takes a step, not a point in time, so the time already gone is taken off. In
        // the cut-short row that is 5000 - 1 - 500 = 4499 ms, and the next millisecond reaches the
        // limit.
        rig.clock->advance(start + settles - Duration::milliseconds(1) - rig.clock->now());
        QVERIFY(!rig.model->arrivalSettled());
        rig.clock->advance(Duration::milliseconds(1));
        QVERIFY(rig.model->arrivalSettled());
    }

    void trackChoicesReachTheSession()
    {
        Rig rig;
        // Having no subtitles is a choice too: the missing index is recorded as -1, after the
        // number of the subtitle kind, 1.
        rig.model->chooseTrack(TrackMenu::Choice::direct(TrackKind::subtitles, std::nullopt));
        rig.model->chooseTrack(TrackMenu::Choice::remux(2, 5));
        QCOMPARE(rig.trackCalls, (QStringList{QStringLiteral("select 1 -1"), QStringLiteral("remux 2 5")}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PlayerEndingModelTest)

} // namespace tst_playerendingmodel

#include "tst_playerendingmodel.moc"
