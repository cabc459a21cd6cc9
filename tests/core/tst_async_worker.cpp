/*
 * Checks that onWorker runs a function on a pool thread and hands its answer back to the awaiting
 * task on the main thread. The coroutines at the top are the tasks under test, and the first two
 * tests let QTRY_VERIFY run the event loop that brings the answers in. The last test runs no loop
 * and calls deliverWorkerAnswers instead, which has to finish the task before it returns.
 */
#include "core/async/Worker.h"
#include "core/async/WorkerAnswers.h"
#include "tests/support/TestMain.h"

#include <QMutex>
#include <QTest>
#include <QThread>

namespace tst_async_worker
{

using namespace zavelo;

namespace
{

struct Threads {
    QThread *work = nullptr;
    QThread *resumed = nullptr;
};

Task<Threads> workOffTheMainThread()
{
    Threads threads;
    threads.work = co_await onWorker([] {
        return QThread::currentThread();
    });
    // Read after the co_await, so this is the thread the coroutine resumed on, not the one that
    // did the work.
    threads.resumed = QThread::currentThread();
    co_return threads;
}

Task<> appendOnWorker(QThreadPool &pool, QList<int> *order, QMutex *mutex, int value)
{
    co_await onWorker(pool, [order, mutex, value] {
        // Odd values sleep 5 ms and even ones do not, so with a second thread 2 could be appended
        // before 1. The order 1 to 6 therefore depends on the pool's single thread.
        QThread::msleep(value % 2 ? 5 : 0);
        const QMutexLocker locker(mutex);
        order->append(value);
    });
}

/// The sum of 1 to `works`, each number the answer of a work that starts once the one before has answered.
Task<int> sumOfWorks(QThreadPool &pool, int works, int workMilliseconds)
{
    int sum = 0;
    for (int number = 1; number <= works; ++number) {
        const int answer = co_await onWorker(pool, [number, workMilliseconds] {
            QThread::msleep(workMilliseconds);
            return number;
        });
        sum += answer;
    }
    co_return sum;
}

} // namespace

class AsyncWorkerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workRunsOnAWorkerAndResumesOnTheMainThread()
    {
        const auto task = workOffTheMainThread();
        QVERIFY(!task.isFinished());
        QTRY_VERIFY(task.isFinished());
        QVERIFY(task.result().work != QThread::currentThread());
        QCOMPARE(task.result().resumed, QThread::currentThread());
    }

    void aPoolOfOneThreadRunsJobsInOrder()
    {
        QThreadPool pool;
        pool.setMaxThreadCount(1);
        QList<int> order;
        QMutex mutex;
        QList<Task<>> jobs;
        for (int value = 1; value <= 6; ++value)
            jobs.append(appendOnWorker(pool, &order, &mutex, value));
        QTRY_VERIFY(std::all_of(jobs.cbegin(), jobs.cend(), [](const auto &job) {
            return job.isFinished();
        }));
        QCOMPARE(order, (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    void theProgramsEndDeliversEveryAnswer_data()
    {
        QTest::addColumn<int>("works");
        QTest::addColumn<int>("workMilliseconds");
        QTest::addColumn<bool>("answerQueued");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("answer already queued") << 1 << 0 << true << false;
        QTest::newRow("work still running") << 1 << 100 << false << false;
        QTest::newRow("resumed task starts more work") << 3 << 20 << true << false;
        QTest::newRow("cancelled task") << 2 << 20 << false << true;
    }
    // No event loop runs in this test, as none does once the program's loop has ended: the answers reach the tasks
    // only through the delivery, which must also wait for the works under way and those they lead to.
    void theProgramsEndDeliversEveryAnswer()
    {
        QFETCH(int, works);
        QFETCH(int, workMilliseconds);
        QFETCH(bool, answerQueued);
        QFETCH(bool, cancelled);
        QThreadPool pool;
        const auto task = sumOfWorks(pool, works, workMilliseconds);
        if (cancelled)
            task.cancel();
        // Only the first work exists at this point. In the row with three works, the delivery must
        // resume the task, wait for works 2 and 3 in turn, and end at 1 + 2 + 3 = 6.
        if (answerQueued)
            pool.waitForDone();
        deliverWorkerAnswers();
        QVERIFY(task.isFinished());
        // The cancelled row expects the full sum too, 1 + 2 = 3: cancelling neither drops an
        // answer nor stops the second work.
        QCOMPARE(task.result(), works * (works + 1) / 2);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AsyncWorkerTest)

} // namespace tst_async_worker

#include "tst_async_worker.moc"
