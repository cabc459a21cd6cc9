// How a session lets go: of an engine, of a remuxed stream on the server, of everything; and how it starts over.

#include "playback/session/PlaybackSession.h"

namespace zavelo
{

Task<> PlaybackSession::stop()
{
    if (!m_stopped) {
        m_stopped = true;
        // The handle stays: waitForClose() waits for a start that may still close the stream it opened.
        if (m_startTask)
            m_startTask->cancel();
        if (m_settleTask)
            m_settleTask->cancel();
        m_lastPosition = takePosition();
        retireEngine();
        releaseAudio();
        const auto stopWritten = reportStop(m_lastPosition);
        m_reportQueue->close();
        // The server stops the stream only once its last position is in the pending store.
        closeRemux(stopWritten);
    }
    const auto last = m_writer->last();
    if (last)
        co_await last->join();
}

Task<> PlaybackSession::waitForReports()
{
    const auto sender = m_reportTask;
    if (sender)
        co_await sender->join();
}

Task<> PlaybackSession::waitForClose()
{
    const QPointer<PlaybackSession> self(this);
    const auto starting = m_startTask;
    if (starting)
        co_await starting->join();
    if (!self)
        co_return;
    const auto closes = self->m_closeTasks;
    for (const auto &close : closes)
        co_await close.join();
}

void PlaybackSession::retry()
{
    if (m_stopped || m_state.kind() != PlaybackState::Kind::interrupted)
        return;
    const auto position = *m_state.lastPosition();
    if (m_startTask)
        m_startTask->cancel();
    retireEngine();
    // A segment skipped automatically that the break happened in is skipped again.
    QList<MediaSegment> kept;
    for (const auto &segment : std::as_const(m_autoSkipped)) {
        if (!(segment.start <= position && segment.end > position))
            kept.append(segment);
    }
    m_autoSkipped = kept;
    setState(PlaybackState(PlaybackState::Kind::preparing));
    beginStart(position, true);
}

void PlaybackSession::retireEngine()
{
    if (m_eventTask)
        std::exchange(m_eventTask, std::nullopt)->cancel();
    if (m_positionTask)
        std::exchange(m_positionTask, std::nullopt)->cancel();
    setSkipOffer(std::nullopt);
    m_skipping.reset();
    cancelProgress();
    if (const auto engine = std::exchange(m_engine, nullptr))
        engine->retire();
    setPlayer(nullptr);
    m_retiredEngine = false;
}

void PlaybackSession::closeRemux(std::optional<Task<>> after)
{
    if (!m_remuxStream)
        return;
    closeOpened(*std::exchange(m_remuxStream, std::nullopt), std::move(after));
}

void PlaybackSession::closeOpened(const RemuxStream &stream, std::optional<Task<>> after)
{
    m_activity->begin();
    m_closeTasks.append(closeStream(std::move(after), m_locator.remux, stream, m_activity));
}

Task<> PlaybackSession::closeStream(std::optional<Task<>> after,
                                    std::shared_ptr<RemuxService> remux,
                                    RemuxStream stream,
                                    std::shared_ptr<ActivityHold> activity)
{
    if (after)
        co_await after->join();
    if (remux) {
        const auto stopping = remux->stopRemux(std::move(stream));
        co_await stopping.join();
    }
    activity->end();
}

void PlaybackSession::releaseAudio()
{
    if (m_lease)
        m_lease->release();
}

} // namespace zavelo
