/*
 * Checks what a stream made with `keepingNewest` hands to its reader. `readAll` gathers the values
 * in a shared list and sets a flag at the end, while the tests yield, finish or cancel and look at
 * both at once, without a turn of the event loop. The tests differ in whether the reader is
 * already waiting when values arrive.
 */
#include "core/async/AsyncStream.h"
#include "tests/support/TestMain.h"

#include <QtTest>

namespace tst_engine_positions
{

using namespace zavelo;

namespace
{

Task<> readAll(AsyncStream<int> stream, std::shared_ptr<QList<int>> into, std::shared_ptr<bool> ended)
{
    for (;;) {
        // An empty result means the end, after `finish` as after a cancel.
        const auto value = co_await stream.next();
        if (!value)
            break;
        into->append(*value);
    }
    *ended = true;
}

} // namespace

class PositionStreamTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLateReaderGetsOnlyTheNewestValue();
    void aWaitingReaderGetsEveryValueThenTheEnd();
    void cancellingTheReaderEndsTheStream();
};

void PositionStreamTest::aLateReaderGetsOnlyTheNewestValue()
{
    auto continuation = AsyncStream<int>::Continuation::keepingNewest();
    continuation.yield(1);
    continuation.yield(2);
    continuation.yield(3);
    continuation.finish();
    const auto values = std::make_shared<QList<int>>();
    const auto ended = std::make_shared<bool>(false);
    // Nobody waited for 1 and 2, so 3 took their place; it is still delivered although the stream
    // was finished first.
    const auto reader = readAll(continuation.stream(), values, ended);
    QCOMPARE(*values, QList<int>{3});
    QVERIFY(*ended);
}

void PositionStreamTest::aWaitingReaderGetsEveryValueThenTheEnd()
{
    auto continuation = AsyncStream<int>::Continuation::keepingNewest();
    const auto values = std::make_shared<QList<int>>();
    const auto ended = std::make_shared<bool>(false);
    const auto reader = readAll(continuation.stream(), values, ended);
    // The waiting reader takes 1 before 2 is yielded, so nothing is replaced.
    continuation.yield(1);
    continuation.yield(2);
    QCOMPARE(*values, (QList<int>{1, 2}));
    QVERIFY(!*ended);
    continuation.finish();
    QVERIFY(*ended);
    // A value yielded after `finish` is dropped.
    continuation.yield(3);
    QCOMPARE(*values, (QList<int>{1, 2}));
}

void PositionStreamTest::cancellingTheReaderEndsTheStream()
{
    auto continuation = AsyncStream<int>::Continuation::keepingNewest();
    const auto values = std::make_shared<QList<int>>();
    const auto ended = std::make_shared<bool>(false);
    const auto reader = readAll(continuation.stream(), values, ended);
    // `finish` is not called here: the cancel alone has to end the reader's loop.
    reader.cancel();
    QVERIFY(*ended);
    continuation.yield(1);
    QVERIFY(values->isEmpty());
}

ZAVELO_TEST_GUILESS_MAIN(PositionStreamTest)

} // namespace tst_engine_positions

#include "tst_engine_positions.moc"
