/*
 * Runs the player's stop sequence on a hand-driven clock and checks what holds it together: the
 * steps run in a fixed order, the sequence counts as an in-flight close until it ends, and neither
 * a cancelled caller nor a destroyed registry cuts it short. Each test starts the sequence, which
 * logs its step names into a shared Steps object, then advances that object's clock and looks at
 * the task and the log.
 */
#include "screens/browse/PlayerClose.h"
#include "tests/screens/browse/support/Steps.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <memory>

namespace tst_stopsequence
{

using namespace zavelo;

/// The stop sequence with each step logging its name, the awaited ones taking the given times on the clock.
static Task<> loggedStopSequence(Steps &steps, InFlightCloses &closes, Duration stop, Duration reports, Duration close)
{
    return runStopSequence(closes,
                           steps.taking(stop, QStringLiteral("stop")),
                           steps.now(QStringLiteral("record")),
                           steps.taking(reports, QStringLiteral("reports")),
                           steps.taking(close, QStringLiteral("close")),
                           steps.now(QStringLiteral("finish")));
}

class StopSequenceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepsRunInOrderAndSignOutWaitsForThem()
    {
        Steps steps;
        InFlightCloses closes;
        const auto sequence =
            loggedStopSequence(steps, closes, Duration::seconds(2), Duration::seconds(3), Duration::seconds(4));
        // The sequence has entered the registry by the time the call returns, before the clock
        // moves, and it adds no label there.
        QCOMPARE(closes.count(), 1);
        QVERIFY(closes.labels().isEmpty());
        const auto all = closes.awaitAll(steps.doing(steps.now(QStringLiteral("all closed"))));

        // The awaited steps take 2 + 3 + 4 = 9 seconds in turn, so after 8 the close step is still
        // pending and one more second ends it.
        steps.clock.advance(Duration::seconds(8));
        QVERIFY(!sequence.isFinished());
        QVERIFY(!all.isFinished());
        steps.clock.advance(Duration::seconds(1));
        QVERIFY(sequence.isFinished());
        QVERIFY(all.isFinished());
        QCOMPARE(steps.log,
                 (QStringList{QStringLiteral("stop"),
                              QStringLiteral("record"),
                              QStringLiteral("reports"),
                              QStringLiteral("close"),
                              QStringLiteral("finish"),
                              QStringLiteral("all closed")}));
        QCOMPARE(closes.count(), 0);
    }

    void cancelledCallerDoesNotCutTheSequenceShort()
    {
        Steps steps;
        InFlightCloses closes;
        const auto sequence =
            loggedStopSequence(steps, closes, Duration::seconds(2), Duration::seconds(2), Duration::seconds(2));
        // The steps go on after the cancel: at 2 + 2 + 2 = 6 seconds all five names are logged and
        // the registry is empty again.
        sequence.cancel();
        steps.clock.advance(Duration::seconds(6));
        QVERIFY(sequence.isFinished());
        QCOMPARE(steps.log.size(), 5);
        QCOMPARE(closes.count(), 0);
    }

    void sequenceOutlivingTheRegistryEndsQuietly()
    {
        Steps steps;
        auto closes = std::make_unique<InFlightCloses>();
        const auto sequence = loggedStopSequence(steps, *closes, Duration::seconds(2), Duration(), Duration());
        // The registry goes while the stop step still waits, so the rest of the sequence has to
        // run without it.
        closes.reset();
        steps.clock.advance(Duration::seconds(2));
        QVERIFY(sequence.isFinished());
        QCOMPARE(steps.log.last(), QStringLiteral("finish"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(StopSequenceTest)

} // namespace tst_stopsequence

#include "tst_stopsequence.moc"
