#include "playback/live/LiveSession.h"

#include "playback/ActivityHold.h"
#include "playback/AudioLease.h"

namespace zavelo
{

void LiveSession::teardown(bool releaseLease)
{
    if (m_timeoutTask)
        std::exchange(m_timeoutTask, std::nullopt)->cancel();
    cancelWindow();
    for (auto *task : {&m_stallTask, &m_progressTask, &m_eventTask, &m_candidateEventTask}) {
        if (*task)
            std::exchange(*task, std::nullopt)->cancel();
    }

    std::vector<EngineHandle> engines;
    if (m_candidate)
        engines.push_back(std::exchange(m_candidate, noEngine()));
    // An engine whose player the candidate took over must leave that player alone.
    if (m_engine && m_candidateShares && !engines.empty())
        m_engine->detach();
    else if (m_engine)
        engines.push_back(std::exchange(m_engine, noEngine()));
    m_engine = noEngine();
    m_candidateShares = false;
    setPlayer({});
    m_attempt += 1;

    const bool wasAudioActive = audioActive();
    for (auto &engine : engines)
        retire(std::move(engine));
    if (releaseLease && m_lease) {
        m_lease->release();
        notifyDerived(isPlaying(), wasAudioActive);
    }
}

void LiveSession::fail(Failure failure)
{
    // The audio lease stays: a failed session keeps the audio session until it is stopped.
    teardown(false);
    setState(State::failed(failure));
    settle({dropStream(), m_reopenTask, m_startTask});
}

void LiveSession::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    teardown(true);
    setState(State::stopped());
    std::ignore = dropStream();
}

std::optional<Task<>> LiveSession::dropStream()
{
    if (!m_stream)
        return std::nullopt;
    const auto stream = *std::exchange(m_stream, std::nullopt);
    const bool startReported = std::exchange(m_startReported, false);
    return closeStream(stream, startReported);
}

Task<> LiveSession::closeStream(const LiveStream &stream, bool startReported)
{
    auto task = closeStream(m_liveTV, m_activity, stream, startReported);
    m_settleTasks->push_back(task);
    return task;
}

Task<> LiveSession::closeStream(std::shared_ptr<LiveTV> liveTV,
                                std::shared_ptr<ActivityHold> activity,
                                LiveStream stream,
                                bool startReported)
{
    // A stream that was opened is always closed, whatever became of the session; the server keeps what fails.
    activity->begin();
    std::optional<Task<Result<void>>> stoppedReport;
    if (startReported)
        stoppedReport = liveTV->reportLiveStopped(stream);
    auto close = liveTV->closeLiveStream(stream);
    if (stoppedReport)
        std::ignore = co_await stoppedReport->join();
    std::ignore = co_await close.join();
    activity->end();
}

void LiveSession::settle(const std::vector<std::optional<Task<>>> &tasks)
{
    const bool anyTask = std::any_of(tasks.begin(), tasks.end(), [](const std::optional<Task<>> &task) {
        return task.has_value();
    });
    if (!m_closing && !anyTask)
        return;
    const qint64 number = ++m_closingGeneration;
    auto chain = closeChain(this, m_closing, tasks, number);
    // A chain of finished tasks is over already and has nothing left to hold up.
    if (chain.isFinished())
        m_closing.reset();
    else
        m_closing = chain;
}

Task<> LiveSession::closeChain(QPointer<LiveSession> session,
                               std::optional<Task<>> previous,
                               std::vector<std::optional<Task<>>> tasks,
                               qint64 number)
{
    if (previous)
        co_await previous->join();
    for (const auto &task : tasks) {
        if (task)
            co_await task->join();
    }
    if (session && session->m_closingGeneration == number)
        session->m_closing.reset();
}

Task<> LiveSession::awaitAll(TaskList openTasks, TaskList settleTasks)
{
    // Read as the wait goes: an open that ends may add the close of the stream it received.
    for (std::size_t i = 0; i < openTasks->size(); ++i) {
        const auto task = openTasks->at(i);
        co_await task.join();
    }
    for (std::size_t i = 0; i < settleTasks->size(); ++i) {
        const auto task = settleTasks->at(i);
        co_await task.join();
    }
}

} // namespace zavelo
