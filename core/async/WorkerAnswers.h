#pragma once

class QObject;

// What onWorker (Worker.h) needs to give every answer back, even after the event loop has ended.
//
// A work's answer reaches the main thread as a queued call. Once the program's event loop has ended, nothing reads
// that queue any more: an answer still in it, or still to come from a work under way, would never resume its task,
// and the task's frame, with whatever it holds (fetches, loads waiting on it), would stay for good. So every work
// is counted from its start until its answer is delivered, and the answers go to an object of their own, so that
// the program's end can deliver exactly them:
//
//     connect(qApp, &QCoreApplication::aboutToQuit, ...);   // the loop has ended, the models still exist
//     deliverWorkerAnswers();                               // every task awaiting onWorker has resumed
//
// Threads: deliverWorkerAnswers() and what onWorker calls on the main thread belong to the main thread; posted()
// is called by the pool thread that ran the work.

namespace zavelo
{

/// Waits for every work started with onWorker and delivers its answer, so that every task awaiting one resumes; a
/// task that starts another work meanwhile is waited for again. Blocks the main thread until then: for the
/// program's end, after its event loop, while everything the tasks read still exists.
void deliverWorkerAnswers();

namespace detail
{

/// The bookkeeping of onWorker's awaits, from the start of a work to the delivery of its answer.
struct WorkerAnswers {
    /// Where a work posts its answer: a main-thread object that goes with the application.
    static QObject &receiver();
    /// A work is about to start (main thread).
    static void started();
    /// A work has posted its answer to the receiver (pool thread).
    static void posted();
    /// An answer reached the main thread and is about to resume its task.
    static void delivered();
};

} // namespace detail

} // namespace zavelo
