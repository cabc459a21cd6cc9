/*
 * Checks which media segment is active at a playback position, whether credits run to the end of a
 * title, and how segments are stored. The schedule functions take the segments, position and title
 * length as arguments and keep nothing between calls. The helpers below build segments from
 * seconds. In JSON a segment is an object with a plain string for its kind and two Duration pairs
 * for its bounds.
 */
#include "core/Json.h"
#include "core/MediaSegment.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_mediasegment
{

using namespace zavelo;

namespace
{

MediaSegment segment(MediaSegment::Kind kind, double start, double end)
{
    return MediaSegment{kind, Duration::fromSeconds(start), Duration::fromSeconds(end)};
}

MediaSegment intro(double start, double end)
{
    return segment(MediaSegment::Kind::intro, start, end);
}

} // namespace

class MediaSegmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void activeSegment_data()
    {
        QTest::addColumn<QList<MediaSegment>>("segments");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("active"); // index into segments, or -1 for none

        const QList<MediaSegment> oneAndAHalf{intro(10, 11.5)};
        QTest::newRow("at the start") << oneAndAHalf << 10.0 << 0;
        QTest::newRow("just before the end") << oneAndAHalf << 11.4 << 0;
        // The end is exclusive: 10 is inside the segment and 11.5 is not.
        QTest::newRow("at the end") << oneAndAHalf << 11.5 << -1;
        QTest::newRow("before the start") << oneAndAHalf << 9.9 << -1;
        // A segment has to be longer than one second to count, so 10 to 11 is ignored even at
        // 10.5.
        QTest::newRow("exactly one second long never counts") << QList{intro(10, 11)} << 10.5 << -1;
        QTest::newRow("backwards segment never counts") << QList{intro(20, 10)} << 15.0 << -1;
        // Both segments contain 9. The credits start at 5 and the intro at 8, so index 1 wins
        // despite being listed later.
        QTest::newRow("earliest start of overlapping segments")
            << QList{intro(8, 20), segment(MediaSegment::Kind::credits, 5, 12)} << 9.0 << 1;
        QTest::newRow("first listed on equal starts")
            << QList{segment(MediaSegment::Kind::credits, 5, 9), intro(5, 12)} << 6.0 << 0;
        // Both contain 4.8, but the first lasts exactly one second. Short segments must be ruled
        // out before the earliest start is chosen, or the result would be none.
        QTest::newRow("too short earlier segment does not hide a later one")
            << QList{intro(4, 5), intro(4.5, 10)} << 4.8 << 1;
        QTest::newRow("empty list") << QList<MediaSegment>{} << 0.0 << -1;
    }

    void activeSegment()
    {
        QFETCH(QList<MediaSegment>, segments);
        QFETCH(double, position);
        QFETCH(int, active);
        const auto found = SegmentSchedule::activeSegment(Duration::fromSeconds(position), segments);
        // The conditional reads the list just for an index of 0 or more, which keeps -1 from being
        // used as a position.
        QCOMPARE(found, active < 0 ? std::nullopt : std::optional(segments[active]));
    }

    void creditsReachEnd_data()
    {
        QTest::addColumn<MediaSegment>("segment");
        QTest::addColumn<std::optional<Duration>>("duration");
        QTest::addColumn<bool>("reachesEnd");
        const auto title = std::optional(Duration::seconds(1320));
        // The gap may be up to two seconds, inclusive: 1320 - 1318 = 2 passes, while 1320 - 1317.9
        // = 2.1 in the next row does not.
        QTest::newRow("two seconds short") << segment(MediaSegment::Kind::credits, 1200, 1318) << title << true;
        QTest::newRow("just over two seconds short")
            << segment(MediaSegment::Kind::credits, 1200, 1317.9) << title << false;
        QTest::newRow("past the end") << segment(MediaSegment::Kind::credits, 1200, 1400) << title << true;
        // Without a title length there is no end to compare with, so the answer is false.
        QTest::newRow("length unknown") << segment(MediaSegment::Kind::credits, 1200, 1320) << std::optional<Duration>()
                                        << false;
        // This segment ends exactly with the title; it is refused for its kind alone.
        QTest::newRow("intro never") << intro(1200, 1320) << title << false;
    }

    void creditsReachEnd()
    {
        QFETCH(MediaSegment, segment);
        QFETCH(std::optional<Duration>, duration);
        QFETCH(bool, reachesEnd);
        QCOMPARE(SegmentSchedule::creditsReachEnd(segment, duration), reachesEnd);
    }

    void storedForm()
    {
        const auto credits = segment(MediaSegment::Kind::credits, 1200.25, 1318);
        const auto json = json::write(credits);
        QCOMPARE(json.size(), 3u);
        QVERIFY(json["kind"] == "credits");
        QVERIFY(json["start"].is_array());
        QCOMPARE(decodeJson<MediaSegment>(json).value(), credits);
        // 5 * 10^18 attoseconds are 5 s. That is below 2^64, about 1.8 * 10^19, so the high half
        // stays 0.
        QCOMPARE(parseJson<MediaSegment>(R"({"kind":"intro","start":[0,0],"end":[0,5000000000000000000]})").value(),
                 intro(0, 5));
    }

    void storedFormFailures_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("server word Outro") << QByteArray(R"({"kind":"Outro","start":[0,0],"end":[0,1]})");
        QTest::newRow("capitalised kind") << QByteArray(R"({"kind":"Intro","start":[0,0],"end":[0,1]})");
        // An Item stores its kind as an object with one key, but a segment's kind must be a plain
        // string.
        QTest::newRow("kind in keyed-case form") << QByteArray(R"({"kind":{"intro":{}},"start":[0,0],"end":[0,1]})");
        QTest::newRow("missing end") << QByteArray(R"({"kind":"intro","start":[0,0]})");
        // Both bounds are required, so null is an error here and not an unset value.
        QTest::newRow("null start") << QByteArray(R"({"kind":"intro","start":null,"end":[0,1]})");
        QTest::newRow("seconds as a number") << QByteArray(R"({"kind":"intro","start":0,"end":[0,1]})");
    }

    void storedFormFailures()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!parseJson<MediaSegment>(text).ok());
    }
};

ZAVELO_TEST_GUILESS_MAIN(MediaSegmentTest)

} // namespace tst_mediasegment

#include "tst_mediasegment.moc"
