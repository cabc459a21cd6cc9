#include "core/async/Worker.h"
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
    threads.resumed = QThread::currentThread();
    co_return threads;
}

Task<> appendOnWorker(QThreadPool &pool, QList<int> *order, QMutex *mutex, int value)
{
    co_await onWorker(pool, [order, mutex, value] {
        QThread::msleep(value % 2 ? 5 : 0);
        const QMutexLocker locker(mutex);
        order->append(value);
    });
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
};

ZAVELO_TEST_GUILESS_MAIN(AsyncWorkerTest)

} // namespace tst_async_worker

#include "tst_async_worker.moc"
