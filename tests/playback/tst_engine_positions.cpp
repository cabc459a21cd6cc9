#include "playback/LatestValueStream.h"

#include <QtTest>

using namespace zavelo;

namespace
{

Task<> readAll(LatestValueStream<int> stream, std::shared_ptr<QList<int>> into, std::shared_ptr<bool> ended)
{
    for (;;) {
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
    LatestValueStream<int>::Continuation continuation;
    continuation.yield(1);
    continuation.yield(2);
    continuation.yield(3);
    continuation.finish();
    const auto values = std::make_shared<QList<int>>();
    const auto ended = std::make_shared<bool>(false);
    const auto reader = readAll(continuation.stream(), values, ended);
    QCOMPARE(*values, QList<int>{3});
    QVERIFY(*ended);
}

void PositionStreamTest::aWaitingReaderGetsEveryValueThenTheEnd()
{
    LatestValueStream<int>::Continuation continuation;
    const auto values = std::make_shared<QList<int>>();
    const auto ended = std::make_shared<bool>(false);
    const auto reader = readAll(continuation.stream(), values, ended);
    continuation.yield(1);
    continuation.yield(2);
    QCOMPARE(*values, (QList<int>{1, 2}));
    QVERIFY(!*ended);
    continuation.finish();
    QVERIFY(*ended);
    continuation.yield(3);
    QCOMPARE(*values, (QList<int>{1, 2}));
}

void PositionStreamTest::cancellingTheReaderEndsTheStream()
{
    LatestValueStream<int>::Continuation continuation;
    const auto values = std::make_shared<QList<int>>();
    const auto ended = std::make_shared<bool>(false);
    const auto reader = readAll(continuation.stream(), values, ended);
    reader.cancel();
    QVERIFY(*ended);
    continuation.yield(1);
    QVERIFY(values->isEmpty());
}

QTEST_GUILESS_MAIN(PositionStreamTest)
#include "tst_engine_positions.moc"
