/*
 * Tests the decision on what to do with the answer to a fetch of media segments. The outcome of
 * the fetch is combined with whether its session is still shown, and the result is to apply the
 * segments, ignore the answer or reject the token. Each row describes the fetch by two flags, from
 * which decide() builds a real result.
 */
#include "screens/player/SegmentAnswer.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_segmentanswer
{

using namespace zavelo;

using Fetched = Result<QList<MediaSegment>>;

namespace
{

// One segment is enough to tell an applied answer from one that carries none.
const QList<MediaSegment> intro{{MediaSegment::Kind::intro, Duration::seconds(5), Duration::seconds(65)}};

} // namespace

class SegmentAnswerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decide_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("unauthorized");
        QTest::addColumn<bool>("stillShown");
        QTest::addColumn<SegmentAnswer::Kind>("expected");

        QTest::newRow("segments for the session shown are applied")
            << true << false << true << SegmentAnswer::Kind::apply;
        QTest::newRow("segments for a session gone are dropped")
            << true << false << false << SegmentAnswer::Kind::ignore;
        QTest::newRow("a rejected token ends the session") << false << true << true << SegmentAnswer::Kind::rejectToken;
        // The missing session outweighs the rejection: the same failure with `stillShown` true
        // gives rejectToken in the row above.
        QTest::newRow("a rejection for a session gone changes nothing")
            << false << true << false << SegmentAnswer::Kind::ignore;
        QTest::newRow("an unreachable server is no reason to stop")
            << false << false << true << SegmentAnswer::Kind::ignore;
    }

    void decide()
    {
        QFETCH(bool, ok);
        QFETCH(bool, unauthorized);
        QFETCH(bool, stillShown);
        QFETCH(SegmentAnswer::Kind, expected);

        // The two flags stand for three outcomes. `unauthorized` counts only when `ok` is false,
        // so false and false means an unreachable server.
        const Fetched fetched =
            ok ? Fetched(intro) : Fetched(unauthorized ? ZaveloError::unauthorized() : ZaveloError::unreachable());
        const auto answer = SegmentAnswer::decide(fetched, stillShown);
        QCOMPARE(answer.kind, expected);
        // Only an applied answer carries segments, so two answers of another case are always equal.
        QCOMPARE(answer.segments, expected == SegmentAnswer::Kind::apply ? intro : QList<MediaSegment>());
    }
};

ZAVELO_TEST_GUILESS_MAIN(SegmentAnswerTest)

} // namespace tst_segmentanswer

#include "tst_segmentanswer.moc"
