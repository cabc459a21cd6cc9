#pragma once

#include "core/async/Task.h"
#include "downloads/TransferDisk.h"

#include <QObject>
#include <QThreadPool>
#include <memory>

namespace zavelo
{

/// Runs the transfers' file work on one thread, in the order it was asked for, and answers on the main thread.
/// Writing a film in 64 KiB pieces, or copying it to another disk, then never holds up the window: a slow disk
/// slows only the transfers, which stop reading the network while their pieces wait.
///
/// Plain callbacks rather than coroutines: GCC 12 destroys twice a coroutine parameter that a lambda of an awaited
/// expression captures, which is every shape this work takes.
class TransferDiskQueue
{
    Q_DISABLE_COPY_MOVE(TransferDiskQueue)

public:
    explicit TransferDiskQueue(std::shared_ptr<TransferDisk> disk);
    /// Waits for the work under way; answers not yet delivered are dropped.
    ~TransferDiskQueue();

    /// `work(disk)` on the disk thread after everything asked for earlier. Its work and answer must hold copies,
    /// never a main-thread object: the answer checks that its receiver is still there.
    template<class Work, class Answer>
    void run(Work work, Answer answer)
    {
        m_thread.start([disk = m_disk, answers = m_answers.get(), work, answer] {
            auto value = work(*disk);
            QMetaObject::invokeMethod(
                answers,
                [answer, value] {
                    answer(value);
                },
                Qt::QueuedConnection);
        });
    }

    /// `work(disk)` on the disk thread after everything asked for earlier, nobody waiting for it.
    template<class Work>
    void run(Work work)
    {
        m_thread.start([disk = m_disk, work] {
            work(*disk);
        });
    }

    /// Answers on the main thread once everything asked for earlier has run.
    Task<> settled();

private:
    std::shared_ptr<TransferDisk> m_disk;
    /// Lives on the main thread: the answers are delivered as its queued calls.
    std::unique_ptr<QObject> m_answers;
    QThreadPool m_thread;
};

} // namespace zavelo
