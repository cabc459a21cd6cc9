/*
 * Decides what a player screen must do as its picture-in-picture window opens and closes and the
 * application leaves or returns. update() stores the latest snapshot, handle() moves the phase,
 * and both return effects that the caller must run in order. In idle, reconsiderLeaving() weighs
 * the snapshot against the application state and chooses to stay, wait, pause or close. A window
 * stopped out of view can pass through settling, where a late restore or return still prevents the
 * close. Decisions read only the stored snapshot, so it has to be refreshed before an event.
 */
#pragma once

#include <QList>
#include <QSet>
#include <qnamespace.h>
#include <optional>

namespace zavelo
{

/// The names shared by every instantiation of the flow.
namespace PictureInPicture
{

/// Where the window is.
enum class Phase {
    idle,
    /// The window is announced.
    starting,
    /// The window shows.
    active,
    /// The window is closing.
    stopping,
    /// The window closed while the application was not in front; a short grace runs.
    settling,
};
/// The flow's own view of the application.
enum class AppState { foreground, background };
enum class Kind { vod, live };
// pictureInPictureClosed comes from an ended grace, playerDismissed from a system dismissal,
// leftApp from a live stream left in the background.
enum class CloseReason { pictureInPictureClosed, playerDismissed, leftApp };
// stay also cancels a running wait; pause is chosen for vod only and close for live only.
enum class LeaveDecision { stay, wait, pause, close };

const char *name(Phase phase);
const char *name(AppState app);
const char *name(Qt::ApplicationState state);
/// No window of the application is in view: Qt reports a hidden (or suspended) application.
bool inBackground(Qt::ApplicationState state);
const char *name(CloseReason reason);

} // namespace PictureInPicture

/// The pure state machine around the picture-in-picture window: every input (a platform callback, an application
/// change, a dismissal, a timer) gives the new state and the ordered effects the driver carries out. It never
/// sleeps and touches no platform object; the player is known only by its identity.
///
/// At most one close effect is emitted per ticket, and at most one without a ticket; none once `closed`; `waiting`
/// is true exactly while a leave deadline is asked for and not cancelled.
template<class Ticket>
class PictureInPictureFlow
{
public:
    using Phase = PictureInPicture::Phase;
    using AppState = PictureInPicture::AppState;
    using Kind = PictureInPicture::Kind;
    using CloseReason = PictureInPicture::CloseReason;
    using LeaveDecision = PictureInPicture::LeaveDecision;

    /// What the screen shows now.
    struct Snapshot {
        std::optional<Ticket> ticket;
        /// Only the identity is used.
        const void *player = nullptr;
        bool playing = false;
        bool ended = false;
        /// Closing must end something the player holds open on the server (a live stream).
        bool holdsServerWork = false;
        /// A window can be started for this player.
        bool possible = false;

        friend bool operator==(const Snapshot &, const Snapshot &) = default;
    };

    struct Effect {
        enum class Kind {
            completeRestore,
            close,
            armDeadline,
            cancelDeadline,
            pauseForBackground,
            pauseInFront,
            armGrace,
            cancelGrace,
        };

        static Effect completeRestore(bool ok)
        {
            return Effect{Kind::completeRestore, ok, std::nullopt, CloseReason::playerDismissed};
        }
        static Effect close(std::optional<Ticket> ticket, CloseReason reason)
        {
            return Effect{Kind::close, false, ticket, reason};
        }
        // Fields the kind has no use for get fixed values, so two effects of one kind compare
        // equal; the reason means nothing here.
        static Effect of(Kind kind)
        {
            return Effect{kind, false, std::nullopt, CloseReason::playerDismissed};
        }

        Kind kind;
        /// completeRestore only.
        bool ok;
        /// close only.
        std::optional<Ticket> ticket;
        CloseReason reason;

        friend bool operator==(const Effect &, const Effect &) = default;
    };
    using Effects = QList<Effect>;

    struct Event {
        enum class Kind {
            graceEnded,
            update,
            willStart,
            didStart,
            failedToStart,
            restore,
            willStop,
            didStop,
            enteredBackground,
            willEnterForeground,
            becameActive,
            notInFront,
            stopInFront,
            deadlinePassed,
            systemDismissed,
            closing,
        };

        static Event graceEnded(Qt::ApplicationState state)
        {
            return Event{Kind::graceEnded, state, {}};
        }
        static Event update(Snapshot snapshot)
        {
            return Event{Kind::update, Qt::ApplicationActive, snapshot};
        }
        // For kinds without data. An update built this way would carry an empty snapshot and wipe
        // the stored one.
        static Event of(Kind kind)
        {
            return Event{kind, Qt::ApplicationActive, {}};
        }

        Kind kind;
        /// graceEnded only.
        Qt::ApplicationState state;
        /// update only.
        Snapshot snapshot;

        friend bool operator==(const Event &, const Event &) = default;
    };

    PictureInPictureFlow(Kind kind, bool startsWindowOnLeave)
        : m_kind(kind)
        , m_startsWindowOnLeave(startsWindowOnLeave)
    {
    }

    Phase phase() const
    {
        return m_phase;
    }
    AppState app() const
    {
        return m_app;
    }
    const std::optional<Ticket> &owner() const
    {
        return m_owner;
    }
    bool closed() const
    {
        return m_closed;
    }
    bool waiting() const
    {
        return m_waiting;
    }
    bool restoreSeen() const
    {
        return m_restoreSeen;
    }
    bool replaced() const
    {
        return m_replaced;
    }
    bool startPending() const
    {
        return m_startPending;
    }
    bool stopIsInFront() const
    {
        return m_stopIsInFront;
    }
    const Snapshot &snapshot() const
    {
        return m_snapshot;
    }

    /// Stores the screen's new state.
    Effects update(const Snapshot &snapshot)
    {
        // Read before the snapshot is overwritten, so a swapped player can be told from the same
        // one.
        const void *previousPlayer = m_snapshot.player;
        m_snapshot = snapshot;
        switch (m_phase) {
        case Phase::idle:
            return reconsiderLeaving(false);
        case Phase::settling:
            return {};
        case Phase::starting:
        case Phase::active:
        case Phase::stopping:
            break;
        }
        // A new ticket takes over the open window, so a later dismissal or grace closes that
        // ticket, and a missing player seen under the old one no longer counts.
        if (snapshot.ticket != m_owner) {
            m_owner = snapshot.ticket;
            m_replaced = false;
            return {};
        }
        if (!snapshot.player) {
            // The same ticket without a player is taken as a player being exchanged, so a stop
            // that follows is not treated as the user closing the window.
            m_replaced = true;
            return {};
        }
        if (snapshot.player == previousPlayer)
            return m_phase == Phase::starting ? reconsiderLeaving(false) : Effects{};
        // While stopping, the mark survives the new player: going from one player to none to
        // another and then didStop still finishes without pauseInFront or a grace.
        if (m_phase != Phase::stopping)
            m_replaced = false;
        return {};
    }

    Effects handle(const Event &event)
    {
        using K = typename Event::Kind;
        switch (event.kind) {
        case K::update:
            return update(event.snapshot);
        case K::graceEnded:
            return m_phase == Phase::settling ? graceEnded(event.state) : Effects{};
        case K::willStart:
            return willStart();
        case K::didStart:
            return didStart();
        case K::failedToStart:
            return failedToStart();
        case K::restore:
            return restore();
        case K::willStop:
            if (m_phase == Phase::starting || m_phase == Phase::active)
                beginStopping();
            return {};
        case K::didStop:
            // A didStop with no willStop before it begins the stop here, so that m_frontAtWillStop
            // is set before finishStop() reads it.
            if (m_phase == Phase::starting || m_phase == Phase::active)
                beginStopping();
            return m_phase == Phase::stopping ? finishStop() : Effects{};
        case K::enteredBackground:
            return enteredBackground();
        case K::willEnterForeground:
        case K::becameActive:
            return cameForward();
        case K::notInFront:
            // Only stored, for inFront() and graceEnded() to read, so it has to arrive before the
            // stop event it describes.
            m_stopIsInFront = false;
            return {};
        case K::stopInFront:
            m_stopIsInFront = true;
            return {};
        case K::deadlinePassed:
            // A deadline that was cancelled in the meantime finds m_waiting false and does
            // nothing.
            return m_phase == Phase::idle && m_waiting ? reconsiderLeaving(true) : Effects{};
        case K::systemDismissed:
            return systemDismissed();
        case K::closing:
            m_closed = true;
            return m_phase == Phase::idle ? reconsiderLeaving(false) : Effects{};
        }
        return {};
    }

    /// The player screen is closed: no window starts and no close follows.
    Effects markClosed()
    {
        // In idle the decision now becomes stay, which cancels a running deadline.
        m_closed = true;
        return m_phase == Phase::idle ? reconsiderLeaving(false) : Effects{};
    }

    // Says what leaving calls for without changing anything. Outside idle, in the foreground or
    // once closed the answer is stay; `forced` rules out wait.
    LeaveDecision leaveDecision(bool forced) const
    {
        if (m_phase != Phase::idle || m_app != AppState::background || m_closed || alreadyClosed(m_snapshot.ticket))
            return LeaveDecision::stay;
        // Waiting makes sense only while a window may still open by itself. The last term covers
        // playback that began after the application left: m_awayPlaying is false, so a vod is
        // paused at once instead of getting a deadline.
        const bool giveUp =
            forced || !m_startsWindowOnLeave || !m_snapshot.possible || (m_snapshot.playing && !m_awayPlaying);
        if (m_kind == Kind::vod) {
            if (!m_snapshot.playing || m_snapshot.ended)
                return LeaveDecision::stay;
            return giveUp ? LeaveDecision::pause : LeaveDecision::wait;
        }
        if (!m_snapshot.holdsServerWork)
            return LeaveDecision::stay;
        // A live stream that is not playing is closed without a wait. One carried into the
        // background playing, with a window possible, waits first and is closed when the deadline
        // forces the decision.
        return !m_snapshot.playing || giveUp ? LeaveDecision::close : LeaveDecision::wait;
    }

private:
    using EffectKind = typename Effect::Kind;

    bool alreadyClosed(const std::optional<Ticket> &ticket) const
    {
        return ticket ? m_closeLatch.contains(*ticket) : m_closedWithoutTicket;
    }

    bool inFront() const
    {
        // With automatic starts the tracked application state answers; otherwise the last
        // notInFront or stopInFront event does.
        return m_startsWindowOnLeave ? m_app == AppState::foreground : m_stopIsInFront;
    }

    // Resets what belonged to the previous window and ties the new one to the ticket shown now.
    // Clearing m_waiting emits nothing, so a running deadline must already have its cancel effect.
    void beginWindow(Phase phase)
    {
        m_phase = phase;
        m_owner = m_snapshot.ticket;
        m_restoreSeen = false;
        m_replaced = false;
        m_startPending = false;
        m_waiting = false;
        m_frontAtWillStop = false;
    }

    // The ticket is latched when the effect is emitted, not when it is carried out, so a second
    // request returns an empty list whatever the caller did with the first.
    Effects closeOnce(const std::optional<Ticket> &ticket, CloseReason reason)
    {
        if (m_closed)
            return {};
        if (!ticket) {
            if (m_closedWithoutTicket)
                return {};
            m_closedWithoutTicket = true;
        } else {
            if (m_closeLatch.contains(*ticket))
                return {};
            m_closeLatch.insert(*ticket);
        }
        return {Effect::close(ticket, reason)};
    }

    // Turns leaveDecision() into effects. It can be called after any change, since a wait is armed
    // once and closes are latched.
    Effects reconsiderLeaving(bool forced)
    {
        Effects effects;
        switch (leaveDecision(forced)) {
        case LeaveDecision::stay:
            // The recorded playing state goes with the wait: a vod paused while waiting and then
            // resumed, still in the background, is paused again at once without a second deadline.
            if (m_waiting) {
                m_waiting = false;
                m_awayPlaying = false;
                effects.append(Effect::of(EffectKind::cancelDeadline));
            }
            break;
        case LeaveDecision::wait:
            // Armed on the first wait only, so repeated updates do not push the deadline back.
            if (!m_waiting) {
                m_waiting = true;
                effects.append(Effect::of(EffectKind::armDeadline));
            }
            break;
        case LeaveDecision::pause:
            stopWaiting(effects);
            m_awayPlaying = false;
            // Not latched: while the snapshot still reports playing in the background, the next
            // update asks for the pause again.
            effects.append(Effect::of(EffectKind::pauseForBackground));
            break;
        case LeaveDecision::close:
            stopWaiting(effects);
            m_awayPlaying = false;
            effects.append(closeOnce(m_snapshot.ticket, CloseReason::leftApp));
            break;
        }
        return effects;
    }

    void stopWaiting(Effects &effects)
    {
        if (m_waiting) {
            m_waiting = false;
            effects.append(Effect::of(EffectKind::cancelDeadline));
        }
    }

    /// Leaving idle for a window drops a leave deadline.
    Effects dropWaitForWindow()
    {
        Effects effects;
        // m_waiting stays set here and is cleared by beginWindow(), so this has to run first or
        // the cancel effect would be lost.
        if (m_waiting) {
            m_awayPlaying = false;
            effects.append(Effect::of(EffectKind::cancelDeadline));
        }
        return effects;
    }

    Effects willStart()
    {
        if (m_closed)
            return {};
        switch (m_phase) {
        case Phase::idle: {
            auto effects = dropWaitForWindow();
            beginWindow(Phase::starting);
            return effects;
        }
        case Phase::stopping:
            // The old window has to finish closing first; finishStop() then begins the new one.
            m_startPending = true;
            return {};
        case Phase::settling:
            beginWindow(Phase::starting);
            // The new window replaces the closed one, so the grace must not end in a close.
            return {Effect::of(EffectKind::cancelGrace)};
        case Phase::starting:
        case Phase::active:
            return {};
        }
        return {};
    }

    Effects didStart()
    {
        // A window that shows without a willStart goes straight from idle to active.
        if (m_phase == Phase::idle) {
            if (m_closed)
                return {};
            auto effects = dropWaitForWindow();
            beginWindow(Phase::active);
            return effects;
        }
        if (m_phase == Phase::starting) {
            m_phase = Phase::active;
            Effects effects;
            if (m_waiting) {
                m_waiting = false;
                m_awayPlaying = false;
                effects.append(Effect::of(EffectKind::cancelDeadline));
            }
            return effects;
        }
        return {};
    }

    Effects failedToStart()
    {
        if (m_phase == Phase::starting) {
            m_phase = Phase::idle;
            // Forced, because the expected window will not come: a vod playing in the background
            // is paused now, while in the foreground nothing happens.
            return reconsiderLeaving(true);
        }
        if (m_phase == Phase::stopping)
            m_startPending = false;
        return {};
    }

    // Every phase answers the request, with false once the flow is closed, and takes the
    // application as foreground without waiting for its own event.
    Effects restore()
    {
        switch (m_phase) {
        case Phase::idle: {
            m_app = AppState::foreground;
            Effects effects{Effect::completeRestore(!m_closed)};
            effects.append(reconsiderLeaving(false));
            return effects;
        }
        case Phase::starting:
        case Phase::active:
        case Phase::stopping:
            // Tells finishStop() that this stop is a return to the player, so playback goes on.
            m_restoreSeen = true;
            m_app = AppState::foreground;
            return {Effect::completeRestore(!m_closed)};
        case Phase::settling:
            m_phase = Phase::idle;
            m_app = AppState::foreground;
            // The restore came after didStop; calling off the grace keeps the ticket from being
            // closed.
            return {Effect::of(EffectKind::cancelGrace), Effect::completeRestore(!m_closed)};
        }
        return {};
    }

    void beginStopping()
    {
        m_phase = Phase::stopping;
        // Sampled as the stop begins, so finishStop() can tell a window closed in front of the
        // user from an application that came forward during the closing.
        m_frontAtWillStop = inFront();
    }

    Effects finishStop()
    {
        Effects effects;
        // The first match decides why the window went. A restore comes first and needs neither a
        // pause nor a grace.
        if (m_restoreSeen) {
        } else if (m_replaced) {
            m_replaced = false;
        } else if (inFront()) {
            // Background at willStop and foreground now means the user came back meanwhile, so
            // playback continues.
            if (m_frontAtWillStop)
                effects.append(Effect::of(EffectKind::pauseInFront));
        } else if (!m_snapshot.ended && !m_startPending) {
            // Out of view the cause is still open, as a restore or a return may follow, so the
            // close is left to graceEnded().
            m_phase = Phase::settling;
            effects.append(Effect::of(EffectKind::armGrace));
            effects.append(reconsiderLeaving(false));
            return effects;
        }
        // A start requested during the stop leads directly to starting, without passing through
        // idle.
        if (m_startPending)
            beginWindow(Phase::starting);
        else
            m_phase = Phase::idle;
        // A live stream that ended before its window closed in the background gets no grace; if it
        // still holds server work, it is closed here as leftApp.
        effects.append(reconsiderLeaving(false));
        return effects;
    }

    Effects enteredBackground()
    {
        switch (m_phase) {
        case Phase::idle:
            m_app = AppState::background;
            // Recorded on leaving and before the decision, which reads it to tell playback carried
            // into the background from playback begun there.
            m_awayPlaying = m_snapshot.playing;
            return reconsiderLeaving(false);
        case Phase::starting:
            m_app = AppState::background;
            // No decision yet, as the window is on its way; if it fails, failedToStart() makes it.
            m_awayPlaying = m_snapshot.playing;
            return {};
        case Phase::active:
        case Phase::stopping:
            m_app = AppState::background;
            return {};
        case Phase::settling:
            return {};
        }
        return {};
    }

    Effects cameForward()
    {
        m_app = AppState::foreground;
        switch (m_phase) {
        case Phase::idle:
            return reconsiderLeaving(false);
        case Phase::settling:
            m_phase = Phase::idle;
            // Back in front within the grace: nothing is closed and playback is not paused.
            return {Effect::of(EffectKind::cancelGrace)};
        case Phase::starting:
        case Phase::active:
        case Phase::stopping:
            return {};
        }
        return {};
    }

    Effects systemDismissed()
    {
        if (m_phase == Phase::idle && !m_closed)
            return closeOnce(m_snapshot.ticket, CloseReason::playerDismissed);
        // With a window up, the dismissed presentation is the window's owner. After a restore the
        // dismissal is ignored, since the player is coming back.
        if (m_phase == Phase::active && !m_restoreSeen && !m_closed)
            return closeOnce(m_owner, CloseReason::playerDismissed);
        return {};
    }

    Effects graceEnded(Qt::ApplicationState state)
    {
        m_phase = Phase::idle;
        Effects effects;
        if (m_startsWindowOnLeave) {
            // Hidden or suspended at the end of the grace closes the owner; active or inactive
            // counts as being back in front.
            if (PictureInPicture::inBackground(state))
                effects.append(closeOnce(m_owner, CloseReason::pictureInPictureClosed));
            else
                m_app = AppState::foreground;
        } else if (!m_stopIsInFront) {
            // Without automatic starts, the presence told before the stop decides instead of the
            // state passed in.
            effects.append(closeOnce(m_owner, CloseReason::pictureInPictureClosed));
        }
        // Runs after closeOnce(): a live ticket closed above is already latched, so no leftApp
        // close follows for it.
        effects.append(reconsiderLeaving(false));
        return effects;
    }

    Phase m_phase = Phase::idle;
    AppState m_app = AppState::foreground;
    // Outlives the window, so an ended grace closes this ticket even if the snapshot has moved on
    // to another.
    std::optional<Ticket> m_owner;
    // Not reset once set; closes and willStart events are refused from then on.
    bool m_closed = false;
    Kind m_kind;
    bool m_restoreSeen = false;
    bool m_replaced = false;
    bool m_startPending = false;
    // True only in idle, because both ways out of idle go through beginWindow(), which clears it.
    bool m_waiting = false;
    bool m_frontAtWillStop = false;
    bool m_awayPlaying = false;
    // Starts as true, so without automatic starts and with no presence event a stop counts as in
    // front.
    bool m_stopIsInFront = true;
    Snapshot m_snapshot;
    bool m_startsWindowOnLeave;
    // Only grows: a ticket that is shown again later gets no second close effect.
    QSet<Ticket> m_closeLatch;
    bool m_closedWithoutTicket = false;
};

} // namespace zavelo
