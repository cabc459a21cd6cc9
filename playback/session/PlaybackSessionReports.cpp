// What the session tells the server, and the positions it keeps in the pending store on the way.

#include "playback/session/PlaybackSession.h"

#include <QEventLoop>
#include <QTimer>

namespace zavelo
{

namespace
{

// Turns the session's position into entries in the pending store and, for kinds other than keep,
// into reports to the server. report() and reportStop() write through the PositionWriter and queue
// the request; the sendReports() coroutine takes requests from the queue one by one, waits for the
// store write of each, sends it, and removes or replaces the stored entry once the server accepts.
// The coroutine shares ownership of queue, writer and reporter but holds the session weakly, so it
// checks that pointer before using it. An unauthorized answer ends the loop and winds the session
// down in becomeUnauthorized().
Task<Result<void>> sent(const std::shared_ptr<PlaybackReporter> &reporter,
                        const std::shared_ptr<PositionWriter> &writer,
                        const ReportRequest &request)
{
    const auto &item = writer->itemID();
    const auto &source = writer->sourceID();
    switch (request.kind) {
    case ReportKind::start:
        return reporter->reportStart(item, source, request.position, request.playSessionID);
    case ReportKind::progress:
        return reporter->reportProgress(item, source, request.position, request.playSessionID);
    case ReportKind::pause:
        return reporter->reportPause(item, source, request.position, request.playSessionID);
    case ReportKind::stop:
    case ReportKind::keep:
        break;
    }
    return reporter->reportStopped(item, source, request.position, request.playSessionID);
}

PlaybackReportKind acceptedKind(ReportKind kind)
{
    switch (kind) {
    case ReportKind::pause:
        return PlaybackReportKind::pause;
    case ReportKind::stop:
        return PlaybackReportKind::stop;
    default:
        return PlaybackReportKind::progress;
    }
}

// The loop lives on the stack of writePositionBeforeExit() and may be gone when a slow write
// finishes after the time limit; the QPointer is null by then, so quit() is not called on a dead
// object.
Task<> signalWhenDone(Task<> write, QPointer<QEventLoop> loop)
{
    co_await write.join();
    if (loop)
        loop->quit();
}

} // namespace

// A recorded end wins over the engine: after skip() ends a 2700 s title at 2600 s, this gives 2700
// s. Otherwise the engine's position is cached in m_lastPosition, which remains the answer once
// the engine is gone.
Duration PlaybackSession::takePosition()
{
    if (m_endedAt)
        return *m_endedAt;
    if (m_engine)
        m_lastPosition = m_engine->currentPosition();
    return m_lastPosition;
}

// The id comes from the remux stream, so reports that need it must be made before closeRemux()
// empties m_remuxStream. Direct play has none.
std::optional<QString> PlaybackSession::playSessionID() const
{
    if (!m_remuxStream)
        return std::nullopt;
    return m_remuxStream->playSessionID;
}

ReportRequest PlaybackSession::report(ReportKind kind)
{
    const auto position = takePosition();
    if (kind == ReportKind::keep)
        return m_writer->write(kind, position, std::nullopt);
    auto request = kind == ReportKind::stop ? m_writer->writeLast(kind, position, playSessionID())
                                            : m_writer->write(kind, position, playSessionID());
    if (kind == ReportKind::progress)
        m_positionReports += 1;
    m_reportQueue->enqueue(request);
    return request;
}

// Gives back the store write of the stop, which stop() passes to closeRemux() to wait for, or
// nothing if no start was reported or a stop already was. Setting m_stopReported makes a second
// call do nothing.
std::optional<Task<>> PlaybackSession::reportStop(Duration position)
{
    if (!m_startReported || m_stopReported)
        return std::nullopt;
    m_stopReported = true;
    const auto request = m_writer->writeLast(ReportKind::stop, position, playSessionID());
    m_reportQueue->enqueue(request);
    return request.write;
}

Task<> PlaybackSession::sendReports(std::shared_ptr<ReportQueue> queue,
                                    std::shared_ptr<PositionWriter> writer,
                                    std::shared_ptr<PlaybackReporter> reporter,
                                    QPointer<PlaybackSession> session)
{
    for (;;) {
        const auto request = co_await queue->next();
        if (!request)
            co_return;
        const auto sending = sendReport(*request, writer, reporter);
        const auto outcome = co_await sending;
        if (outcome.first == SendOutcome::unauthorized) {
            // What is still queued is in the pending store; the flush sends it once the user signs in again.
            if (session) {
                const auto reacting = becomeUnauthorized(session);
                co_await reacting;
            }
            co_return;
        }
        if (outcome.first == SendOutcome::accepted && session && session->onReportAccepted)
            session->onReportAccepted(outcome.second);
    }
}

Task<std::pair<PlaybackSession::SendOutcome, PlaybackReportKind>>
PlaybackSession::sendReport(ReportRequest request,
                            std::shared_ptr<PositionWriter> writer,
                            std::shared_ptr<PlaybackReporter> reporter)
{
    const auto nothing = std::pair(SendOutcome::nothing, PlaybackReportKind::progress);
    // The position is in the store before the server hears of it.
    co_await request.write.join();
    if (request.kind == ReportKind::keep)
        co_return nothing;
    const auto sending = sent(reporter, writer, request);
    const auto answer = co_await sending.join();
    if (!answer) {
        if (answer.error() == ZaveloError::unauthorized())
            co_return std::pair(SendOutcome::unauthorized, PlaybackReportKind::progress);
        co_return nothing;
    }
    // An accepted start leaves the stored entry in place; a later progress, pause or stop clears
    // it.
    if (request.kind == ReportKind::start)
        co_return nothing;

    const auto &store = writer->store();
    if (request.kind == ReportKind::stop) {
        // An accepted stop is the item's latest word, even when a further position is stored (the user went back
        // before stopping): a later flush must not send that one again. A position written after the stop (the
        // next stream of the same session) replaces it instead.
        const auto last = writer->last();
        if (last)
            co_await last->join();
        const auto newest = writer->newest();
        // The numbers tell which write is later: with a stop numbered 7, a newest entry 9 is saved
        // in its place, while a newest entry 7 means nothing followed and the item is removed.
        if (newest && newest->first > request.n) {
            const auto saving = store->save(newest->second);
            const auto saved = co_await saving;
            std::ignore = saved;
        } else {
            const auto removing = store->removeItem(writer->itemID());
            const auto removed = co_await removing;
            std::ignore = removed;
        }
        co_return std::pair(SendOutcome::accepted, PlaybackReportKind::stop);
    }

    std::optional<PendingReport> newer;
    const auto newest = writer->newest();
    if (newest && newest->first > request.n)
        newer = newest->second;
    const PendingReport confirmed{writer->itemID(), writer->sourceID(), request.position};
    const auto removing = store->remove(confirmed, newer);
    const auto removed = co_await removing;
    std::ignore = removed;
    co_return std::pair(SendOutcome::accepted, acceptedKind(request.kind));
}

Task<> PlaybackSession::becomeUnauthorized(QPointer<PlaybackSession> session)
{
    const bool alreadyStopped = session->m_stopped;
    if (session->m_state.kind() == PlaybackState::Kind::unauthorized)
        co_return;
    if (alreadyStopped) {
        session->setState(PlaybackState(PlaybackState::Kind::unauthorized));
        co_return;
    }
    // Set before the wait below, so that methods which check it, such as skip() and selectTrack(),
    // turn calls away while this is suspended.
    session->m_stopped = true;
    session->cancelProgress();
    if (session->m_startTask)
        session->m_startTask->cancel();
    if (session->m_settleTask)
        session->m_settleTask->cancel();
    // The engine must still be there for takePosition() to read the current position. The kind is
    // keep because the server has just refused a report; the entry waits in the store.
    const auto kept = session->m_writer->writeLast(ReportKind::keep, session->takePosition(), std::nullopt);
    co_await kept.write.join();
    if (!session)
        co_return;
    session->retireEngine();
    session->releaseAudio();
    session->m_reportQueue->close();
    session->closeRemux(std::nullopt);
    session->setState(PlaybackState(PlaybackState::Kind::unauthorized));
}

void PlaybackSession::writePositionBeforeExit()
{
    if (m_stopped || !m_startReported || m_stopReported || m_endedAt)
        return;
    if (m_engine)
        m_lastPosition = m_engine->currentPosition();
    const auto request = m_writer->writeLast(ReportKind::keep, m_lastPosition, std::nullopt);
    if (request.write.isFinished())
        return;
    // The store finishes its write through the main loop; run it here, for a bounded time.
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(terminationWriteBound.toMilliseconds()), &loop, &QEventLoop::quit);
    const auto waiter = signalWhenDone(request.write, &loop);
    // A quit() before exec() has no effect, so exec() must not be entered when the write is
    // already done; it would then sit there until the timer fires.
    if (!waiter.isFinished())
        loop.exec();
}

Task<> PlaybackSession::pauseForBackground()
{
    const QPointer<PlaybackSession> self(this);
    if (m_state.kind() != PlaybackState::Kind::playing || m_stopped || m_pausing)
        co_return;
    m_pausing = true;
    std::function<void()> end;
    if (m_background)
        end = m_background->begin([] {});
    const auto kept = report(ReportKind::keep);
    co_await kept.write.join();
    // The user may have paused or stopped, or the session may be gone, while the write was
    // awaited. end is a local, so the background hold is given back in that case too.
    if (self) {
        if (self->m_state.kind() == PlaybackState::Kind::playing && !self->m_stopped && self->m_engine)
            self->m_engine->pause();
        self->m_pausing = false;
    }
    if (end)
        end();
}

} // namespace zavelo
