/*
 * Checks how values travel from a continuation, the producing end, to a consumer that awaits them
 * on the stream. Small coroutines act as consumers; they run at once up to their first real wait,
 * so the tests need no event loop and can inspect a task right after the call that should have
 * moved it. Covered are buffering, direct hand-over, finishing, cancelling, and either end going
 * away.
 */
#include "core/async/AsyncStream.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_stream
{

using namespace zavelo;

namespace
{

/// Reads the stream to its end.
Task<QList<int>> collect(AsyncStream<int> stream)
{
    QList<int> values;
    // The loop tests whether there is a value, not what it is, so a 0 in the stream would not end
    // it. An empty result marks the end.
    while (const auto value = co_await stream.next())
        values.append(*value);
    co_return values;
}

// Taking the stream by value keeps the consumer's end alive for as long as the coroutine is
// waiting.
Task<std::optional<int>> nextValue(AsyncStream<int> stream)
{
    co_return co_await stream.next();
}

/// Cancels its own task with values waiting in the stream, then reads.
Task<std::optional<int>> nextAfterCancellingSelf(AsyncStream<int> stream)
{
    (co_await currentToken()).cancel();
    // The task is already cancelled when it gets here, so the read must come back empty although a
    // value is waiting.
    co_return co_await stream.next();
}

} // namespace

class StreamTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newestOnlyKeepsTheLastUnreadValue()
    {
        auto continuation = AsyncStream<int>::Continuation::keepingNewest();
        // Nobody reads yet, so 2 replaces 1 and 3 replaces 2. Finishing must leave the 3 to be
        // read.
        continuation.yield(1);
        continuation.yield(2);
        continuation.yield(3);
        continuation.finish();
        const auto values = collect(continuation.stream());
        QVERIFY(values.isFinished());
        QCOMPARE(values.result(), QList<int>{3});
    }

    void terminatedWhenNoConsumerIsLeft()
    {
        AsyncStream<int>::Continuation continuation;
        {
            // Holds the only consumer end; leaving the block destroys it, and the continuation
            // must notice.
            const auto stream = continuation.stream();
            QVERIFY(!continuation.isTerminated());
        }
        QVERIFY(continuation.isTerminated());

        AsyncStream<int>::Continuation cancelled;
        auto reader = nextValue(cancelled.stream());
        QVERIFY(!cancelled.isTerminated());
        reader.cancel();
        QVERIFY(cancelled.isTerminated());
    }

    void valuesArriveInOrder_data()
    {
        QTest::addColumn<int>("buffered");
        // The number is how many of the four values are sent before the consumer starts. With 2,
        // the values 1 and 2 wait in the buffer, and 3 and 4 go to the suspended reader.
        QTest::newRow("all buffered before the consumer reads") << 4;
        QTest::newRow("each handed to the waiting consumer") << 0;
        QTest::newRow("some buffered, the rest handed over") << 2;
    }

    void valuesArriveInOrder()
    {
        QFETCH(int, buffered);
        AsyncStream<int>::Continuation continuation;
        for (int value = 1; value <= buffered; ++value)
            continuation.yield(value);
        const auto consumer = collect(continuation.stream());
        for (int value = buffered + 1; value <= 4; ++value)
            continuation.yield(value);
        // All four values have been sent, but the reader must go on waiting until the stream is
        // finished.
        QVERIFY(!consumer.isFinished());

        continuation.finish();
        QVERIFY(consumer.isFinished());
        QCOMPARE(consumer.result(), (QList<int>{1, 2, 3, 4}));
    }

    void finishingKeepsWhatIsBufferedAndDropsLaterValues()
    {
        AsyncStream<int>::Continuation continuation;
        continuation.yield(1);
        continuation.finish();
        continuation.yield(2);
        const auto consumer = collect(continuation.stream());
        QCOMPARE(consumer.result(), QList<int>{1});
    }

    void droppingTheContinuationFinishesTheStream()
    {
        // Kept on the heap so that the test can destroy the producing end while the consumer is
        // still waiting.
        auto continuation = std::make_unique<AsyncStream<int>::Continuation>();
        const auto consumer = collect(continuation->stream());
        continuation->yield(1);
        continuation.reset();
        QVERIFY(consumer.isFinished());
        QCOMPARE(consumer.result(), QList<int>{1});
    }

    void cancellingTheConsumerEndsTheStream()
    {
        AsyncStream<int>::Continuation continuation;
        const auto waiting = nextValue(continuation.stream());
        waiting.cancel();
        QVERIFY(waiting.isFinished());
        QCOMPARE(waiting.result(), std::nullopt);

        // Cancelling one reader ends the stream for good: this value is dropped, and a new reader
        // finishes at once with nothing.
        continuation.yield(1);
        const auto later = nextValue(continuation.stream());
        QVERIFY(later.isFinished());
        QCOMPARE(later.result(), std::nullopt);
    }

    void aCancelledConsumerGetsNothingEvenWithValuesBuffered()
    {
        AsyncStream<int>::Continuation continuation;
        continuation.yield(1);
        const auto consumer = nextAfterCancellingSelf(continuation.stream());
        QVERIFY(consumer.isFinished());
        QCOMPARE(consumer.result(), std::nullopt);
    }
};

ZAVELO_TEST_GUILESS_MAIN(StreamTest)

} // namespace tst_stream

#include "tst_stream.moc"
