/*
 * Checks that the project's own Task can co_await what QCoro offers: a QCoro::Task waiting on a
 * timer, and a signal whose argument becomes the awaited value. The tests see the task still
 * suspended, then let QTRY_VERIFY run the event loop until it finishes.
 */
#include "core/async/Task.h"
#include "tests/support/TestMain.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QCoroTimer>
#include <QTest>
#include <QTimer>

namespace tst_async_qcoro
{

using namespace zavelo;

namespace
{

class Emitter : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void ready(int value);
};

QCoro::Task<int> qcoroAnswer()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(10);
    co_await qCoro(timer).waitForTimeout();
    co_return 42;
}

Task<int> awaitQCoroTask()
{
    // co_await binds tighter than +, so the awaited 42 becomes 43.
    co_return co_await qcoroAnswer() + 1;
}

Task<int> awaitSignal(Emitter *emitter)
{
    co_return co_await qCoro(emitter, &Emitter::ready);
}

} // namespace

class AsyncQCoroTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aTaskAwaitsAQCoroTaskOnATimer()
    {
        const auto task = awaitQCoroTask();
        QVERIFY(!task.isFinished());
        QTRY_VERIFY(task.isFinished());
        QCOMPARE(task.result(), 43);
    }

    void aTaskAwaitsASignalAndItsValue()
    {
        Emitter emitter;
        const auto task = awaitSignal(&emitter);
        // The emission waits for the event loop, by which time awaitSignal is listening.
        QTimer::singleShot(10, &emitter, [&emitter] {
            Q_EMIT emitter.ready(7);
        });
        QVERIFY(!task.isFinished());
        QTRY_VERIFY(task.isFinished());
        QCOMPARE(task.result(), 7);
    }
};

ZAVELO_TEST_GUILESS_MAIN(AsyncQCoroTest)

} // namespace tst_async_qcoro

#include "tst_async_qcoro.moc"
