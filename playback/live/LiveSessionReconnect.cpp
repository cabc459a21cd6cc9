#include "playback/live/LiveSession.h"

#include "playback/ActivityHold.h"

namespace zavelo
{

namespace
{

/// A stall shorter than this is waited out.
constexpr Duration stallGrace = Duration::seconds(8);
/// The time a reconnect gives the server to answer the reopen.
constexpr Duration reopenWindow = Duration::seconds(45);
/// The time left after the reopen's answer: for a new stream to start, or before the next attempt.
constexpr Duration candidateWindow = Duration::seconds(15);
/// Reconnects in a row before the session gives up; a resumption starts the count again.
constexpr qint64 reconnectBudget = 2;

} // namespace

void LiveSession::startStallTimer(qint64 generation)
{
    m_stallTask = stallTimer(this, m_clock, generation);
}

Task<> LiveSession::stallTimer(QPointer<LiveSession> session, std::shared_ptr<Clock> clock, qint64 generation)
{
    const bool slept = co_await clock->sleep(stallGrace);
    if (!slept || !session || !session->isCurrent(generation) || !session->m_state.is(State::Kind::playing))
        co_return;
    session->reconnect(generation);
}

void LiveSession::reconnect(qint64 generation)
{
    if (!isCurrent(generation))
        return;
    if (m_reconnectsUsed >= reconnectBudget) {
        fail(Failure::stopped);
        return;
    }
    m_reconnectsUsed += 1;
    const qint64 reconnectID = ++m_reconnectID;
    setState(State::reconnecting());
    resolveCandidate();
    for (auto *task : {&m_stallTask, &m_progressTask}) {
        if (*task)
            std::exchange(*task, std::nullopt)->cancel();
    }
    // The last picture stays on screen while the new stream is prepared.
    if (m_engine)
        m_engine->freeze();
    settle({dropStream(), m_reopenTask});
    const auto closing = m_closing;
    // Armed before the reopen starts, so that an answer that comes at once re-arms it.
    armWindow(reopenWindow, reconnectID, generation);
    m_activity->begin();
    auto task = reopen(this, m_liveTV, m_activity, m_channel.id, closing, reconnectID, generation);
    m_reopenTask = task;
    m_openTasks->push_back(task);
}

void LiveSession::resolveCandidate()
{
    if (m_candidateShares && m_candidate) {
        // The candidate already drives the shown player: it becomes the frozen engine.
        if (m_engine)
            m_engine->detach();
        if (m_eventTask)
            m_eventTask->cancel();
        m_eventTask = std::exchange(m_candidateEventTask, std::nullopt);
        m_engine = std::exchange(m_candidate, noEngine());
        m_engine->freeze();
    } else {
        if (m_candidateEventTask)
            m_candidateEventTask->cancel();
        retire(std::exchange(m_candidate, noEngine()));
    }
    m_candidateEventTask.reset();
    m_candidateShares = false;
}

Task<> LiveSession::reopen(QPointer<LiveSession> session,
                           std::shared_ptr<LiveTV> liveTV,
                           std::shared_ptr<ActivityHold> activity,
                           QString channelID,
                           std::optional<Task<>> closing,
                           qint64 reconnectID,
                           qint64 generation)
{
    // The broken stream is closed on the server, and an earlier reopen is over, before a new stream is asked for.
    if (closing)
        co_await closing->join();
    if (!session || !session->isCurrentReconnect(reconnectID, generation)) {
        activity->end();
        co_return;
    }
    auto opening = liveTV->openLiveStream(channelID);
    const auto stream = co_await opening.join();
    const bool current = session && session->isCurrentReconnect(reconnectID, generation);
    if (!stream) {
        if (current && stream.error().kind() == ZaveloError::Kind::unauthorized)
            session->fail(Failure::unauthorized);
        else if (current)
            session->armWindow(candidateWindow, reconnectID, generation);
    } else if (current) {
        session->m_stream = *stream;
        session->makeCandidate(*stream, generation);
        session->armWindow(candidateWindow, reconnectID, generation);
    } else {
        auto close = session ? session->closeStream(*stream, false) : closeStream(liveTV, activity, *stream, false);
        co_await close.join();
    }
    activity->end();
}

bool LiveSession::isCurrentReconnect(qint64 reconnectID, qint64 generation) const
{
    return isCurrent(generation) && m_state.is(State::Kind::reconnecting) && m_reconnectID == reconnectID;
}

void LiveSession::armWindow(Duration length, qint64 reconnectID, qint64 generation)
{
    cancelWindow();
    m_windowTask = windowTimer(this, m_clock, length, m_windowToken, reconnectID, generation);
}

void LiveSession::cancelWindow()
{
    m_windowToken += 1;
    if (m_windowTask)
        std::exchange(m_windowTask, std::nullopt)->cancel();
}

Task<> LiveSession::windowTimer(QPointer<LiveSession> session,
                                std::shared_ptr<Clock> clock,
                                Duration length,
                                qint64 token,
                                qint64 reconnectID,
                                qint64 generation)
{
    const bool slept = co_await clock->sleep(length);
    if (!slept || !session || session->m_windowToken != token || !session->isCurrentReconnect(reconnectID, generation))
        co_return;
    session->reconnect(generation);
}

void LiveSession::makeCandidate(const LiveStream &stream, qint64 generation)
{
    PlayerEngine *shown = m_engine ? m_engine.get() : m_candidate.get();
    EngineHandle candidate = noEngine();
    if (m_keepsPlayer && shown) {
        // The player view keeps its player: the new stream goes into it, and the engine that drove it lets go.
        shown->detach();
        candidate = adopt(m_makePlayer(requestFor(stream), shown->player()));
        m_candidateShares = true;
    } else {
        candidate = adopt(m_makePlayer(requestFor(stream), {}));
        m_candidateShares = false;
    }
    // A candidate that is replaced was detached above when it lent its player; retiring it then leaves the player.
    retire(std::exchange(m_candidate, std::move(candidate)));
    if (m_candidateEventTask)
        m_candidateEventTask->cancel();
    m_candidateEventTask = watch(*m_candidate, generation);
    if (!m_paused)
        m_candidate->play();
}

void LiveSession::handleWhileReconnecting(const PlayerEvent &event, PlayerEngine *source, qint64 generation)
{
    const auto kind = event.kind();
    if (source == m_candidate.get()) {
        // A candidate that fails is left to the window, which starts the next reconnect.
        if (kind == PlayerEvent::Kind::playing)
            promoteCandidate(true, generation);
        else if (kind == PlayerEvent::Kind::ready && m_paused)
            promoteCandidate(false, generation);
        return;
    }
    if (source == m_engine.get() && (kind == PlayerEvent::Kind::playing || kind == PlayerEvent::Kind::stalled)) {
        // Play pressed on the frozen picture: the broken stream stays still and the new one is started instead.
        m_engine->freeze();
        setPaused(false);
        if (m_candidate)
            m_candidate->play();
    }
}

void LiveSession::promoteCandidate(bool plays, qint64 generation)
{
    if (!m_candidate)
        return;
    if (m_eventTask)
        m_eventTask->cancel();
    m_eventTask = std::exchange(m_candidateEventTask, std::nullopt);
    auto old = std::exchange(m_engine, std::exchange(m_candidate, noEngine()));
    setPlayer(m_engine->player());
    // An old engine that lent its player was detached when the candidate was made: it is only dropped.
    if (!m_candidateShares)
        retire(std::move(old));
    m_candidateShares = false;
    cancelWindow();
    setState(State::playing());
    if (plays) {
        m_reconnectsUsed = 0;
        setPaused(false);
        startReports(generation);
    }
}

void LiveSession::shareCandidate()
{
    if (!m_state.is(State::Kind::reconnecting) || !m_candidate || m_candidateShares || !m_stream)
        return;
    if (m_candidateEventTask)
        std::exchange(m_candidateEventTask, std::nullopt)->cancel();
    retire(std::exchange(m_candidate, noEngine()));
    const auto stream = *m_stream;
    makeCandidate(stream, m_attempt);
}

} // namespace zavelo
