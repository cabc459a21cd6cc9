/*
 * Feeds events to a PictureInPictureFlow for one player screen, then logs and carries out the
 * effects it returns through callbacks and two timer tasks. Each event takes the path through
 * send(), which stores a fresh snapshot in the flow first, so the decision rests on current state.
 * The timers come back through send() as events of their own. A callback may destroy the driver,
 * so code that goes on after one holds a QPointer to itself and checks it.
 */
#include "screens/player/PictureInPictureDriver.h"

namespace zavelo
{

using namespace PictureInPicture;
using Flow = PictureInPictureDriver::Flow;
using EventKind = Flow::Event::Kind;
using EffectKind = Flow::Effect::Kind;

PictureInPictureDriver::PictureInPictureDriver(Setup setup, QObject *parent)
    : QObject(parent)
    , applicationState(std::move(setup.applicationState))
    , m_flow(setup.kind, setup.startsWindowOnLeave)
    , m_clock(std::move(setup.clock))
    , m_log(std::move(setup.log))
    , m_snapshot(std::move(setup.snapshot))
    , m_readsPresenceOnStop(setup.readsPresenceOnStop)
    , m_actions(std::move(setup.actions))
{
}

PictureInPictureDriver::~PictureInPictureDriver()
{
    if (m_deadlineTask)
        m_deadlineTask->cancel();
    if (m_graceTask)
        m_graceTask->cancel();
    if (auto restore = std::exchange(pendingRestore, nullptr))
        restore(false);
}

QString PictureInPictureDriver::label(const Flow::Event &event)
{
    switch (event.kind) {
    case EventKind::graceEnded:
        // The state is part of the label because the flow may choose by it between closing and
        // staying; a hidden application logs graceEnded(hidden).
        return QStringLiteral("graceEnded(%1)").arg(QLatin1StringView(name(event.state)));
    case EventKind::update:
        return QStringLiteral("update");
    case EventKind::willStart:
        return QStringLiteral("willStart");
    case EventKind::didStart:
        return QStringLiteral("didStart");
    case EventKind::failedToStart:
        return QStringLiteral("failedToStart");
    case EventKind::restore:
        return QStringLiteral("restore");
    case EventKind::willStop:
        return QStringLiteral("willStop");
    case EventKind::didStop:
        return QStringLiteral("didStop");
    case EventKind::enteredBackground:
        return QStringLiteral("enteredBackground");
    case EventKind::willEnterForeground:
        return QStringLiteral("willEnterForeground");
    case EventKind::becameActive:
        return QStringLiteral("becameActive");
    case EventKind::notInFront:
        return QStringLiteral("notInFront");
    case EventKind::stopInFront:
        return QStringLiteral("stopInFront");
    case EventKind::deadlinePassed:
        return QStringLiteral("deadlinePassed");
    case EventKind::systemDismissed:
        return QStringLiteral("systemDismissed");
    case EventKind::closing:
        return QStringLiteral("closing");
    }
    return QString();
}

void PictureInPictureDriver::send(const Flow::Event &event)
{
    QPointer<PictureInPictureDriver> self(this);
    if (m_readsPresenceOnStop && (event.kind == EventKind::willStop || event.kind == EventKind::didStop)) {
        // The flow has to know where the user is before it handles the stop. An inactive
        // application is not in the background, so it gives stopInFront.
        const bool away = PictureInPicture::inBackground(applicationState());
        run(m_flow.handle(Flow::Event::of(away ? EventKind::notInFront : EventKind::stopInFront)));
        if (!self)
            return;
    }
    const Phase before = m_flow.phase();
    // Effects of the refresh run before the event. If playback paused during a leave wait, this
    // cancels the deadline, and a deadlinePassed event that follows finds nothing waiting.
    run(m_flow.update(m_snapshot()));
    if (!self)
        return;
    // Written before the event is handled, so phase and app are the ones the event met: a first
    // willStart logs phase=idle.
    m_log(QStringLiteral("pip %1 phase=%2 app=%3")
              .arg(label(event), QLatin1StringView(name(m_flow.phase())), QLatin1StringView(name(m_flow.app()))));
    run(m_flow.handle(event));
    if (!self)
        return;
    const Phase after = m_flow.phase();
    // Settling does not count: a stop out of view reports keepsPlayer(false) as soon as the grace
    // begins, while onIdle waits until it is over.
    const bool needs = after == Phase::starting || after == Phase::active || after == Phase::stopping;
    if (needs != m_keepsPlayer) {
        m_keepsPlayer = needs;
        m_actions.keepsPlayer(needs);
        if (!self)
            return;
    }
    if (after == Phase::idle && before != Phase::idle) {
        onIdle();
        if (!self)
            return;
    }
    if (after != before)
        Q_EMIT phaseChanged();
}

void PictureInPictureDriver::closed(const std::optional<PlaybackTicket> &ticket)
{
    // Two empty tickets compare equal, so closing a screen without a ticket marks the flow closed
    // too.
    if (ticket == m_snapshot().ticket)
        run(m_flow.markClosed());
}

void PictureInPictureDriver::run(const Flow::Effects &effects)
{
    QPointer<PictureInPictureDriver> self(this);
    for (const auto &effect : effects) {
        runOne(effect);
        // An action may end the screen, and this driver with it.
        if (!self)
            return;
    }
}

void PictureInPictureDriver::runOne(const Flow::Effect &effect)
{
    if (effect.kind == EffectKind::close) {
        m_log(QStringLiteral("pip close %1").arg(QLatin1StringView(name(effect.reason))));
        // A close for a presentation that is no longer shown is only logged.
        if (!effect.ticket || effect.ticket != m_snapshot().ticket)
            return;
        QPointer<PictureInPictureDriver> self(this);
        // Marked before the callback, so that events sent from within it cannot produce another
        // close. The only effect this can return is cancelDeadline.
        run(m_flow.markClosed());
        if (self)
            m_actions.close(effect.ticket);
        return;
    }
    switch (effect.kind) {
    case EffectKind::completeRestore:
        m_log(effect.ok ? QStringLiteral("pip completeRestore(true)") : QStringLiteral("pip completeRestore(false)"));
        completeRestore(effect.ok);
        return;
    case EffectKind::armDeadline:
        m_log(QStringLiteral("pip armDeadline"));
        if (m_deadlineTask)
            m_deadlineTask->cancel();
        // Cancelling may come after the sleep has finished, so the token moves as well: a task
        // started with token 1 then finds 2 and ends without an event.
        m_deadlineToken += 1;
        m_deadlineTask = deadline(this, m_clock, m_deadlineToken);
        return;
    case EffectKind::cancelDeadline:
        m_log(QStringLiteral("pip cancelDeadline"));
        m_deadlineToken += 1;
        if (m_deadlineTask)
            m_deadlineTask->cancel();
        m_deadlineTask.reset();
        return;
    case EffectKind::armGrace:
        m_log(QStringLiteral("pip armGrace"));
        if (m_graceTask)
            m_graceTask->cancel();
        // The grace has a token of its own, so restarting or cancelling one timer leaves the other
        // valid.
        m_graceToken += 1;
        m_graceTask = grace(this, m_clock, m_graceToken);
        return;
    case EffectKind::cancelGrace:
        m_log(QStringLiteral("pip cancelGrace"));
        m_graceToken += 1;
        if (m_graceTask)
            m_graceTask->cancel();
        m_graceTask.reset();
        return;
    case EffectKind::pauseForBackground:
        m_log(QStringLiteral("pip pauseForBackground"));
        m_actions.pauseForBackground();
        return;
    case EffectKind::pauseInFront:
        m_log(QStringLiteral("pip pauseInFront"));
        m_actions.pauseInFront();
        return;
    // Handled before the switch and not reached here; it keeps the switch complete over the enum.
    case EffectKind::close:
        return;
    }
}

void PictureInPictureDriver::completeRestore(bool ok)
{
    // Taken out of the member before it is called, so one request is answered at most once, even
    // when the callback leads back here.
    auto restore = std::exchange(pendingRestore, nullptr);
    if (!restore)
        return;
    // A refusal needs no screen, and a presented player is ready, so both are answered at once.
    if (!ok || isPresented()) {
        restore(ok);
        return;
    }
    // The lambda keeps its own copy of the callback, because present() may complete after this
    // method has returned.
    present([restore] {
        restore(true);
    });
}

// Static, with parameters by value: the coroutine frame owns them, so the clock outlives the sleep
// and the QPointer tells whether the driver did.
Task<>
PictureInPictureDriver::deadline(QPointer<PictureInPictureDriver> driver, std::shared_ptr<Clock> clock, int token)
{
    const bool slept = co_await clock->sleep(leaveDeadline);
    if (!slept || !driver || driver->m_deadlineToken != token)
        co_return;
    driver->send(Flow::Event::of(EventKind::deadlinePassed));
}

Task<> PictureInPictureDriver::grace(QPointer<PictureInPictureDriver> driver, std::shared_ptr<Clock> clock, int token)
{
    const bool slept = co_await clock->sleep(settlingGrace);
    if (!slept || !driver || driver->m_graceToken != token)
        co_return;
    // The application state is read after the sleep, not when the window closed, so a change
    // within the 300 ms is taken into account.
    driver->send(Flow::Event::graceEnded(driver->applicationState()));
}

} // namespace zavelo
