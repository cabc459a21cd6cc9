/*
 * Tells the server that a live channel has started and then how it goes on, every ten seconds.
 * startReports sends the start report and launches progressLoop, which calls sendReport after each
 * sleep; the loop doesn't wait for a reply. Both coroutines hold the session through a QPointer
 * and check its generation after waiting, so a session destroyed or moved on meanwhile is left
 * alone.
 */
#include "playback/live/LiveSession.h"

namespace zavelo
{

namespace
{

constexpr Duration progressInterval = Duration::seconds(10);

} // namespace

void LiveSession::sendReport(Report report)
{
    // Without a stream the call does nothing, but a running progressLoop carries on and tries
    // again after its next sleep.
    if (!m_stream)
        return;
    std::ignore = reportTask(this, m_liveTV, *m_stream, report, m_paused, m_attempt);
}

Task<> LiveSession::reportTask(QPointer<LiveSession> session,
                               std::shared_ptr<LiveTV> liveTV,
                               LiveStream stream,
                               Report report,
                               bool paused,
                               qint64 generation)
{
    auto sending = report == Report::start ? liveTV->reportLiveStart(std::move(stream))
                                           : liveTV->reportLiveProgress(std::move(stream), paused);
    const auto sent = co_await sending.join();
    // Only a rejected token matters: the next progress report goes out as usual after any other error.
    if (!sent && sent.error().kind() == ZaveloError::Kind::unauthorized && session && session->isCurrent(generation))
        session->fail(Failure::unauthorized);
}

void LiveSession::startReports(qint64 generation)
{
    sendReport(Report::start);
    m_startReported = true;
    // An earlier loop would otherwise run on beside the new one until its own generation check
    // ended it.
    if (m_progressTask)
        m_progressTask->cancel();
    m_progressTask = progressLoop(this, m_clock, generation);
}

Task<> LiveSession::progressLoop(QPointer<LiveSession> session, std::shared_ptr<Clock> clock, qint64 generation)
{
    for (;;) {
        const bool slept = co_await clock->sleep(progressInterval);
        if (!slept || !session || !session->isCurrent(generation))
            co_return;
        session->sendReport(Report::progress);
    }
}

} // namespace zavelo
