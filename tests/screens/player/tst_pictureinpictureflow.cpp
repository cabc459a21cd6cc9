/*
 * Checks the picture-in-picture flow as a plain state machine, where events go in and lists of
 * effects come out, with no clock or driver involved. Named scenarios feed a new flow one step at
 * a time, compare the effects after each step and check the phase at the end. Most of them begin
 * with an update, since the flow learns of the ticket and the player from snapshots. Random
 * sequences then look for broken rules in orders of events that no scenario spells out, by keeping
 * their own record of deadlines and closes beside the flow's.
 */
#include "screens/player/PictureInPictureFlow.h"
#include "screens/player/PlaybackTickets.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>
#include <array>

namespace tst_pictureinpictureflow
{

using namespace zavelo;
using namespace zavelo::PictureInPicture;

namespace
{

using Flow = PictureInPictureFlow<PlaybackTicket>;
using Event = Flow::Event;
using Effect = Flow::Effect;
using Effects = Flow::Effects;
using EK = Event::Kind;
using FK = Effect::Kind;

// Two separate objects have two different addresses, which is how the snapshots tell one player
// from another. The values themselves are not read here.
const int playerOne = 1;
const int playerTwo = 2;

// One event and the exact effects the flow must answer it with. An empty list is a claim too: the
// event must ask for nothing.
struct Step {
    Event event;
    Effects effects;
};

// The first two fields go to the flow's constructor. With startsWindowOnLeave set, leaving the
// application starts a wait for a window where it would otherwise pause a playing title at once.
struct Scenario {
    Kind kind = Kind::vod;
    bool startsWindowOnLeave = false;
    QList<Step> steps;
};

// The defaults describe a title that can have a window, holds no server work and has not ended.
// The last four parameters are all bool, so the compiler does not notice when two of them are
// swapped. Without a ticket the snapshot's own field stays empty.
Flow::Snapshot snapshot(std::optional<quint64> ticket,
                        const int *player,
                        bool playing,
                        bool possible = true,
                        bool holdsServerWork = false,
                        bool ended = false)
{
    Flow::Snapshot s;
    if (ticket)
        s.ticket = PlaybackTicket{*ticket};
    s.player = player;
    s.playing = playing;
    s.ended = ended;
    s.holdsServerWork = holdsServerWork;
    s.possible = possible;
    return s;
}

// Leaving out the effects means that the event must give none, not that they go unchecked.
Step step(EK kind, Effects effects = {})
{
    return Step{Event::of(kind), std::move(effects)};
}

Step update(Flow::Snapshot s, Effects effects = {})
{
    return Step{Event::update(s), std::move(effects)};
}

Effect close(quint64 ticket, CloseReason reason)
{
    return Effect::close(PlaybackTicket{ticket}, reason);
}

// Enough for effects that are fully described by their kind. A close also carries a ticket and a
// reason, and completeRestore an answer, so those have makers of their own.
Effect effect(FK kind)
{
    return Effect::of(kind);
}

} // namespace

class PictureInPictureFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventsGiveTheirEffects_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<Phase>("phase");

        const auto playing = snapshot(1, &playerOne, true);

        QTest::newRow("a new flow ignores a stop") << Scenario{Kind::vod, false, {step(EK::didStop)}} << Phase::idle;
        QTest::newRow("leaving with no window pauses a playing title at once")
            << Scenario{Kind::vod,
                        false,
                        {update(playing), step(EK::enteredBackground, {effect(FK::pauseForBackground)})}}
            << Phase::idle;
        // The snapshot still says playing, but its last flag marks the title as ended, and that
        // alone removes the pause expected in the row above.
        QTest::newRow("leaving with an ended title changes nothing")
            << Scenario{Kind::vod,
                        false,
                        {update(snapshot(1, &playerOne, true, true, false, true)), step(EK::enteredBackground)}}
            << Phase::idle;
        // The pause is put off because a window may still open. Once the deadline passes without
        // one, the pause follows. cancelDeadline is given although the deadline has already
        // passed, so each end of a wait is visible in the effects; the random test below counts on
        // this.
        QTest::newRow("a window the platform opens on leaving gets a deadline")
            << Scenario{Kind::vod,
                        true,
                        {update(playing),
                         step(EK::enteredBackground, {effect(FK::armDeadline)}),
                         step(EK::deadlinePassed, {effect(FK::cancelDeadline), effect(FK::pauseForBackground)})}}
            << Phase::idle;
        // Only the wait is dropped. There is no pause, because playback goes on in the window.
        QTest::newRow("a window starting before the deadline cancels it")
            << Scenario{Kind::vod,
                        true,
                        {update(playing),
                         step(EK::enteredBackground, {effect(FK::armDeadline)}),
                         step(EK::didStart, {effect(FK::cancelDeadline)})}}
            << Phase::active;
        // The stream is not playing and holds server work, so leaving closes it where an on-demand
        // title would pause. The same snapshot is then sent again to show that ticket 1 is not
        // closed a second time.
        QTest::newRow("a live stream left while not playing closes once")
            << Scenario{Kind::live,
                        false,
                        {update(snapshot(1, &playerOne, false, true, true)),
                         step(EK::enteredBackground, {close(1, CloseReason::leftApp)}),
                         update(snapshot(1, &playerOne, false, true, true))}}
            << Phase::idle;
        // The stream is playing and holds no server work, so it is neither closed nor paused,
        // unlike the on-demand title above.
        QTest::newRow("a live stream that holds nothing stays")
            << Scenario{Kind::live, false, {update(snapshot(1, &playerOne, true)), step(EK::enteredBackground)}}
            << Phase::idle;
        // The phase is still active at the end: a dismissal asks for the close, but the window
        // counts as open until its stop is reported.
        QTest::newRow("dismissing a window twice closes once")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         step(EK::systemDismissed, {close(1, CloseReason::playerDismissed)}),
                         step(EK::systemDismissed)}}
            << Phase::active;
        // The closing event gives no effect itself, yet it is remembered, so the dismissal after
        // it asks for nothing.
        QTest::newRow("no close after closing")
            << Scenario{Kind::vod,
                        false,
                        {update(playing), step(EK::didStart), step(EK::closing), step(EK::systemDismissed)}}
            << Phase::active;
        // The restore is answered while the window is still up. The flow then remembers it, so the
        // stop gives no grace even though the player is not in front; without the restore the same
        // stop would arm one, as in the next row.
        QTest::newRow("a restored window stops without pausing or settling")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         step(EK::restore, {Effect::completeRestore(true)}),
                         step(EK::notInFront),
                         step(EK::didStop)}}
            << Phase::idle;
        // A stop away from the front may still be followed by a restore, so the flow waits in a
        // grace before it acts. Only when the grace ends is ticket 1 closed.
        QTest::newRow("a window closed away settles, then closes its owner")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         step(EK::notInFront),
                         step(EK::didStop, {effect(FK::armGrace)}),
                         Step{Event::graceEnded(Qt::ApplicationActive),
                              {close(1, CloseReason::pictureInPictureClosed)}}}}
            << Phase::idle;
        // With no notInFront before the stop, the flow pauses at once and goes straight to idle
        // without a grace.
        QTest::newRow("a window closed in front pauses") << Scenario{Kind::vod,
                                                                     false,
                                                                     {update(playing),
                                                                      step(EK::didStart),
                                                                      step(EK::willStop),
                                                                      step(EK::didStop, {effect(FK::pauseInFront)})}}
                                                         << Phase::idle;
        // The new window's willStart arrives before the old window's didStop. The late stop still
        // pauses, but it must not reset the phase to idle, or the window now starting would be
        // lost.
        QTest::newRow("a start during the stop begins a new window")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         step(EK::willStop),
                         step(EK::willStart),
                         step(EK::didStop, {effect(FK::pauseInFront)})}}
            << Phase::starting;
        QTest::newRow("a failed start returns to idle")
            << Scenario{Kind::vod, false, {update(playing), step(EK::willStart), step(EK::failedToStart)}}
            << Phase::idle;
        // The grace is cancelled along with the answer. Left running, it would end later and close
        // the title that was just restored.
        QTest::newRow("restore while settling")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         step(EK::notInFront),
                         step(EK::didStop, {effect(FK::armGrace)}),
                         step(EK::restore, {effect(FK::cancelGrace), Effect::completeRestore(true)})}}
            << Phase::idle;
        // Closing gives no effect and leaves the grace running. The restore then cancels it as
        // before, but is answered with false because the screen has closed.
        QTest::newRow("restore while settling after closing is refused")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         step(EK::notInFront),
                         step(EK::didStop, {effect(FK::armGrace)}),
                         step(EK::closing),
                         step(EK::restore, {effect(FK::cancelGrace), Effect::completeRestore(false)})}}
            << Phase::idle;
        // The return takes away the reason to close, so the grace is cancelled and neither a pause
        // nor a close follows.
        QTest::newRow("coming back while settling ends the grace")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         step(EK::notInFront),
                         step(EK::didStop, {effect(FK::armGrace)}),
                         step(EK::becameActive, {effect(FK::cancelGrace)})}}
            << Phase::idle;
        // The ticket stays the same but the player is now null. The stop would otherwise arm a
        // grace here, and with no player it gives nothing.
        QTest::newRow("a lost player suppresses the stop's effects") << Scenario{Kind::vod,
                                                                                 false,
                                                                                 {update(playing),
                                                                                  step(EK::didStart),
                                                                                  update(snapshot(1, nullptr, false)),
                                                                                  step(EK::notInFront),
                                                                                  step(EK::didStop)}}
                                                                     << Phase::idle;
        // The dismissal must close ticket 2, the one in the latest snapshot, and not ticket 1,
        // under which the window started.
        QTest::newRow("a new ticket during a window becomes its owner")
            << Scenario{Kind::vod,
                        false,
                        {update(playing),
                         step(EK::didStart),
                         update(snapshot(2, &playerTwo, true)),
                         step(EK::systemDismissed, {close(2, CloseReason::playerDismissed)})}}
            << Phase::active;
    }
    void eventsGiveTheirEffects()
    {
        QFETCH(Scenario, scenario);
        QFETCH(Phase, phase);
        Flow flow(scenario.kind, scenario.startsWindowOnLeave);
        // One flow takes all the steps of a row, so each step depends on the state left by those
        // before it. The index is there for the failure message.
        for (qsizetype i = 0; i < scenario.steps.size(); ++i) {
            const auto &s = scenario.steps[i];
            const auto effects = flow.handle(s.event);
            // The message gives only the two counts. When they are equal, the lists differ in what
            // they hold.
            if (effects != s.effects)
                QFAIL(qPrintable(QStringLiteral("step %1: %2 effects, %3 expected")
                                     .arg(i)
                                     .arg(effects.size())
                                     .arg(s.effects.size())));
        }
        QCOMPARE(flow.phase(), phase);
        // A wait may be left over only where the platform opens windows on leaving.
        QVERIFY(!flow.waiting() || scenario.startsWindowOnLeave);
    }

    void markClosedStopsAWaitOnly()
    {
        Flow flow(Kind::vod, true);
        flow.update(snapshot(1, &playerOne, true));
        QCOMPARE(flow.handle(Event::of(EK::enteredBackground)), Effects{effect(FK::armDeadline)});
        // The screen closes outside the event path, so the pending deadline has to be withdrawn
        // here, and nothing else may be asked for.
        QCOMPARE(flow.markClosed(), Effects{effect(FK::cancelDeadline)});
        QVERIFY(!flow.waiting());
        // A deadline event that arrives after the wait has ended must give nothing. It would
        // otherwise pause for a screen that is already closed.
        QCOMPARE(flow.handle(Event::of(EK::deadlinePassed)), Effects{});
    }

    void randomSequencesKeepTheInvariants_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("startsWindowOnLeave");
        QTest::newRow("on demand") << Kind::vod << false;
        QTest::newRow("on demand, window on leave") << Kind::vod << true;
        QTest::newRow("live") << Kind::live << false;
        QTest::newRow("live, window on leave") << Kind::live << true;
    }
    void randomSequencesKeepTheInvariants()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, startsWindowOnLeave);
        // The kinds are listed by hand, so a new one is left out of the random runs until it is
        // added here.
        const QList<EK> kinds{EK::graceEnded,
                              EK::update,
                              EK::willStart,
                              EK::didStart,
                              EK::failedToStart,
                              EK::restore,
                              EK::willStop,
                              EK::didStop,
                              EK::enteredBackground,
                              EK::willEnterForeground,
                              EK::becameActive,
                              EK::notInFront,
                              EK::stopInFront,
                              EK::deadlinePassed,
                              EK::systemDismissed,
                              EK::closing};
        // The null entry stands for a player that has gone.
        const int *players[] = {&playerOne, &playerTwo, nullptr};
        for (quint32 seed = 1; seed <= 40; ++seed) {
            // Fixed seeds let the same build repeat a failing sequence. Each row sends 40 times
            // 400, or 16,000, events.
            QRandomGenerator random(seed);
            Flow flow(kind, startsWindowOnLeave);
            // Kept for the whole sequence and not per presentation: if ticket 1 is closed, gives
            // way to ticket 2 and then returns, it must still not be closed again.
            QSet<quint64> closedTickets;
            bool closedWithoutTicket = false;
            bool armed = false;
            for (int i = 0; i < 400; ++i) {
                // Events are drawn with no regard to a sensible order, so a stop can come without
                // a start, and the rules below must hold even then.
                Event event = Event::of(kinds[random.bounded(int(kinds.size()))]);
                if (event.kind == EK::graceEnded)
                    event.state = std::array{Qt::ApplicationActive,
                                             Qt::ApplicationInactive,
                                             Qt::ApplicationHidden,
                                             Qt::ApplicationSuspended}[random.bounded(4)];
                if (event.kind == EK::update) {
                    // Gives 0 to 3, where 0 means no ticket. With only three serials the same
                    // tickets come back often, which is what puts the repeated close to the test.
                    const int ticket = random.bounded(4);
                    event.snapshot = snapshot(ticket == 0 ? std::nullopt : std::optional<quint64>(ticket),
                                              players[random.bounded(3)],
                                              random.bounded(2) == 1,
                                              random.bounded(2) == 1,
                                              random.bounded(2) == 1,
                                              random.bounded(4) == 0);
                }
                // Rarely the screen closes instead of closing through an event.
                const bool markClosed = event.kind == EK::closing && random.bounded(2) == 1;
                // Read before the event is handled, because a close marks the flow as closed. Read
                // afterwards, it would be true even for the first, permitted close.
                const bool closedBefore = flow.closed();
                const auto effects = markClosed ? flow.markClosed() : flow.handle(event);
                for (const auto &e : effects) {
                    if (e.kind == FK::armDeadline) {
                        // The effects are walked in order, so a list that cancels one deadline and
                        // then arms another passes, while two arms in a row do not.
                        QVERIFY2(!armed, "a second deadline armed without a cancel");
                        armed = true;
                    }
                    if (e.kind == FK::cancelDeadline)
                        armed = false;
                    if (e.kind != FK::close)
                        continue;
                    QVERIFY2(!closedBefore, "a close after the screen closed");
                    if (e.ticket) {
                        QVERIFY2(!closedTickets.contains(e.ticket->serial), "a second close for one ticket");
                        closedTickets.insert(e.ticket->serial);
                    } else {
                        // A close without a ticket has no serial to remember, so a flag allows one
                        // of them per sequence.
                        QVERIFY2(!closedWithoutTicket, "a second close without a ticket");
                        closedWithoutTicket = true;
                    }
                }
                // The record built from the effects must match the flow's own view after each
                // event. A wait that ended without a cancelDeadline would show up here, and in use
                // it would leave a timer running.
                QCOMPARE(flow.waiting(), armed);
            }
        }
    }
};

ZAVELO_TEST_GUILESS_MAIN(PictureInPictureFlowTest)

} // namespace tst_pictureinpictureflow

#include "tst_pictureinpictureflow.moc"
