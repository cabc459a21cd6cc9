#include "core/async/WorkerAnswers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <condition_variable>
#include <mutex>

namespace zavelo
{

namespace
{

struct Counts {
    std::mutex mutex;
    std::condition_variable answerPosted;
    /// Works started whose answer has not been delivered.
    int unanswered = 0;
    /// Answers in the queue, not delivered yet.
    int queued = 0;
};

Counts &counts()
{
    static Counts instance;
    return instance;
}

} // namespace

QObject &detail::WorkerAnswers::receiver()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    // A child of the application, so that it lives on the main thread and goes with it; made again for the next
    // application, in a process that makes more than one.
    static QPointer<QObject> object;
    if (!object)
        object = new QObject(QCoreApplication::instance());
    return *object;
}

void detail::WorkerAnswers::started()
{
    const std::lock_guard lock(counts().mutex);
    ++counts().unanswered;
}

void detail::WorkerAnswers::posted()
{
    {
        const std::lock_guard lock(counts().mutex);
        ++counts().queued;
    }
    counts().answerPosted.notify_all();
}

void detail::WorkerAnswers::delivered()
{
    const std::lock_guard lock(counts().mutex);
    --counts().unanswered;
    --counts().queued;
}

void deliverWorkerAnswers()
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    auto &shared = counts();
    std::unique_lock lock(shared.mutex);
    while (shared.unanswered > 0) {
        shared.answerPosted.wait(lock, [&shared] {
            return shared.queued > 0;
        });
        // Delivers every answer queued so far; a task it resumes may start another work, which the loop waits for.
        lock.unlock();
        QCoreApplication::sendPostedEvents(&detail::WorkerAnswers::receiver(), QEvent::MetaCall);
        lock.lock();
    }
}

} // namespace zavelo
