#pragma once

#include "core/async/Task.h"
#include "core/async/WorkerAnswers.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <optional>
#include <type_traits>
#include <utility>

// Blocking work (disk, heavy computing) off the main thread, awaited on it.
//
//     const bool saved = co_await onWorker([bytes] { return writeFile(bytes); });
//
//     QThreadPool m_disk;                         // member of a store; m_disk.setMaxThreadCount(1) in the
//     co_await onWorker(m_disk, [copy] { ... });  // constructor makes a queue that runs jobs one at a time, in order
//
// The work runs on a pool thread and must not touch main-thread objects; give it copies. The awaiting coroutine
// resumes on the main thread (the QCoreApplication's thread) through a queued call, after the work returned.
// The work cannot be stopped: a cancelled task still waits for it and gets its value. The pool must outlive
// the work (QThreadPool's destructor waits for its jobs). Once the event loop has ended, deliverWorkerAnswers()
// (WorkerAnswers.h) resumes the tasks still waiting.

namespace zavelo
{

namespace detail
{

template<class Work>
class WorkerAwaiter
{
public:
    using Value = std::invoke_result_t<Work &>;

    WorkerAwaiter(QThreadPool &pool, Work &work)
        : m_pool(pool)
        , m_work(work)
    {
    }

    bool await_ready() const noexcept
    {
        return false;
    }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        Q_ASSERT(QCoreApplication::instance());
        QObject *answers = &WorkerAnswers::receiver();
        WorkerAnswers::started();
        // The awaiting frame, and this await in it, stay suspended until the queued resume: the pool thread
        // may write the value here without a lock.
        m_pool.start([this, waiting, answers] {
            if constexpr (std::is_void_v<Value>)
                m_work();
            else
                m_value.emplace(m_work());
            QMetaObject::invokeMethod(
                answers,
                [waiting] {
                    WorkerAnswers::delivered();
                    waiting.resume();
                },
                Qt::QueuedConnection);
            WorkerAnswers::posted();
        });
    }
    Value await_resume()
    {
        if constexpr (!std::is_void_v<Value>)
            return std::move(*m_value);
    }

private:
    struct Nothing {
    };

    QThreadPool &m_pool;
    Work &m_work;
    std::optional<std::conditional_t<std::is_void_v<Value>, Nothing, Value>> m_value;
};

} // namespace detail

/// Runs `work` on a thread of `pool` and gives its value back on the main thread.
template<class Work>
Task<std::invoke_result_t<Work &>> onWorker(QThreadPool &pool, Work work)
{
    co_return co_await detail::WorkerAwaiter<Work>(pool, work);
}

/// Runs `work` on a thread of the global pool (no order among jobs) and gives its value back on the main thread.
template<class Work>
Task<std::invoke_result_t<Work &>> onWorker(Work work)
{
    return onWorker(*QThreadPool::globalInstance(), std::move(work));
}

} // namespace zavelo
