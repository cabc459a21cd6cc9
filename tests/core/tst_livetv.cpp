/*
 * Checks the live TV guide logic, the redacted output of streams and the stored names of channel
 * sort orders. The guide tests build programmes with the helpers below, which turn minutes into
 * the seconds an Instant holds. nowAndNext then picks the programme on air and the one to follow
 * from an unsorted list. Times are passed in as arguments, so the results don't depend on the
 * clock.
 */
#include "core/LiveTV.h"
#include "tests/support/TestMain.h"

#include <QDebug>
#include <QTest>

namespace tst_livetv
{

using namespace zavelo;

namespace
{

// Guide times in minutes from an arbitrary origin.
Programme programme(const char *id, double startMinute, double endMinute)
{
    return Programme{QString::fromLatin1(id),
                     QStringLiteral("Title ") + QString::fromLatin1(id),
                     std::nullopt,
                     std::nullopt,
                     Instant{startMinute * 60},
                     Instant{endMinute * 60},
                     std::nullopt};
}

// Uses the same origin and scale as programme, so a moment and a programme's bounds can be
// compared directly.
Instant minute(double value)
{
    return Instant{value * 60};
}

} // namespace

class LiveTVTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nowAndNext_data()
    {
        QTest::addColumn<QList<Programme>>("programmes");
        QTest::addColumn<double>("moment");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("next");

        QTest::newRow("empty guide") << QList<Programme>{} << 10.0 << QString() << QString();
        QTest::newRow("everything ended")
            << QList{programme("a", 0, 5), programme("b", 5, 10)} << 10.0 << QString() << QString();
        // With nothing on air there can still be a next programme. It is the one with the earliest
        // start, here minute 20, although it is listed second.
        QTest::newRow("only future programmes") << QList{programme("late", 30, 40), programme("soon", 20, 30)} << 10.0
                                                << QString() << QStringLiteral("soon");
        // The start belongs to a programme and the end does not: at minute 10, a has ended and b
        // is running. At a boundary this leaves one programme on air instead of two.
        QTest::newRow("starting at the moment is on air")
            << QList{programme("a", 0, 10), programme("b", 10, 20), programme("c", 20, 30)} << 10.0
            << QStringLiteral("b") << QStringLiteral("c");
        QTest::newRow("any input order") << QList{programme("c", 20, 30), programme("a", 0, 10), programme("b", 10, 20)}
                                         << 15.0 << QStringLiteral("b") << QStringLiteral("c");
        // At minute 12 both early (5 to 20) and late (10 to 25) are running. The earlier start
        // wins, and late is not offered as next because it has already begun; after, at minute 20,
        // is.
        QTest::newRow("overlap: earliest start on air, the overlapping one is not next")
            << QList{programme("late", 10, 25), programme("early", 5, 20), programme("after", 20, 30)} << 12.0
            << QStringLiteral("early") << QStringLiteral("after");
        QTest::newRow("overlap with nothing after it") << QList{programme("early", 5, 20), programme("late", 10, 25)}
                                                       << 12.0 << QStringLiteral("early") << QString();
        QTest::newRow("equal starts: first listed wins") << QList{programme("first", 0, 20), programme("second", 0, 20)}
                                                         << 5.0 << QStringLiteral("first") << QString();
        // The third entry starts right when the current one ends, but it has the same id a.
        // Entries with the id of the programme on air are passed over, so b is next.
        QTest::newRow("same broadcast listed again is never next")
            << QList{programme("a", 0, 10), programme("a", 0, 10), programme("a", 10, 20), programme("b", 20, 30)}
            << 5.0 << QStringLiteral("a") << QStringLiteral("b");
        // The next programme need not follow directly; b is still found 30 minutes after a ends.
        QTest::newRow("gap before the next programme") << QList{programme("a", 0, 10), programme("b", 40, 50)} << 5.0
                                                       << QStringLiteral("a") << QStringLiteral("b");
    }

    void nowAndNext()
    {
        QFETCH(QList<Programme>, programmes);
        QFETCH(double, moment);
        QFETCH(QString, now);
        QFETCH(QString, next);
        const auto result = Guide::nowAndNext(programmes, minute(moment));
        // An empty id in the table stands for no programme, so both sides are reduced to strings
        // before comparing.
        QCOMPARE(result.now ? result.now->id : QString(), now);
        QCOMPARE(result.next ? result.next->id : QString(), next);
    }

    void nowAndNextReturnsTheEntriesThemselves()
    {
        // Among equal ids and starts, the first listed entry (with its own end) is the one returned.
        const QList guide{programme("a", 0, 10), programme("a", 0, 12), programme("b", 10, 20)};
        const auto result = Guide::nowAndNext(guide, minute(5));
        QCOMPARE(result.now, guide[0]);
        QCOMPARE(result.next, guide[2]);
    }

    void progress_data()
    {
        QTest::addColumn<double>("moment");
        QTest::addColumn<double>("share");
        QTest::newRow("before the start") << 5.0 << 0.0;
        QTest::newRow("at the start") << 10.0 << 0.0;
        QTest::newRow("halfway") << 15.0 << 0.5;
        QTest::newRow("after the end") << 30.0 << 1.0;
    }

    void progress()
    {
        QFETCH(double, moment);
        QFETCH(double, share);
        // The share is the time elapsed divided by the length, kept between 0 and 1: at minute 15
        // of a show from 10 to 20 it is 5 / 10 = 0.5.
        QCOMPARE(programme("p", 10, 20).progress(minute(moment)), std::optional(share));
    }

    void progressNeedsAPositiveLength()
    {
        // A length of zero would mean dividing by zero, and an end before the start has no
        // meaningful share, so both give no value.
        QCOMPARE(programme("p", 10, 10).progress(minute(10)), std::nullopt);
        QCOMPARE(programme("p", 10, 5).progress(minute(7)), std::nullopt);
    }

    void minutesLeft_data()
    {
        QTest::addColumn<double>("secondsLeft");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("after the end") << -30.0 << qint64(0);
        QTest::newRow("at the end") << 0.0 << qint64(0);
        QTest::newRow("ten seconds") << 10.0 << qint64(1);
        // Started minutes count in full: 59 s gives 1, 60 s still gives 1 and 61 s gives 2. A
        // viewer is thus not told 0 minutes while the show is running.
        QTest::newRow("59 seconds") << 59.0 << qint64(1);
        QTest::newRow("60 seconds") << 60.0 << qint64(1);
        QTest::newRow("61 seconds") << 61.0 << qint64(2);
    }

    void minutesLeft()
    {
        QFETCH(double, secondsLeft);
        QFETCH(qint64, minutes);
        const auto show = programme("p", 0, 100);
        // Works back from the end, which lies at 6000 s: 61 s left means a moment of 5939 s, and
        // -30 gives 6030 s, after the end.
        QCOMPARE(show.minutesLeft(show.end.addingSeconds(-secondsLeft)), minutes);
    }

    void liveStreamNeverPrintsItsURL()
    {
        const LiveStream stream{QStringLiteral("abc"),
                                QUrl(QStringLiteral("https://tv.example/live/abc.m3u8?api_key=K3Y")),
                                QStringLiteral("play-1"),
                                QStringLiteral("live-1"),
                                QStringLiteral("source-1")};
        const auto expected = QStringLiteral("LiveStream(channelID: abc, url: <redacted>)");
        QCOMPARE(stream.toString(), expected);

        QString debugText;
        // The temporary QDebug is destroyed at the end of this statement, so its text is complete
        // before it is read. The trim below removes the blank QDebug may add after a value.
        QDebug(&debugText) << stream;
        QCOMPARE(debugText.trimmed(), expected);

        const QList<std::pair<QString, QString>> children{
            {QStringLiteral("channelID"), QStringLiteral("abc")},
            {QStringLiteral("url"), QStringLiteral("<redacted>")},
        };
        // Just two of the five fields are listed, with the address replaced. The play, live and
        // source ids don't appear.
        QCOMPARE(stream.mirror(), children);

        // These hold apart from the exact wording above, so they still guard the address if the
        // expected text is changed.
        QVERIFY(!debugText.contains(QStringLiteral("K3Y")));
        QVERIFY(!debugText.contains(QStringLiteral("tv.example")));
    }

    void channelSortRawValues()
    {
        QCOMPARE(json::fromRawValue<ChannelSort>(u"guideFirst"), ChannelSort::guideFirst);
        // Raw values are case-sensitive, and an unknown name gives no value instead of a default.
        QCOMPARE(json::fromRawValue<ChannelSort>(u"GuideFirst"), std::nullopt);
        QCOMPARE(json::fromRawValue<ChannelSort>(u"Name"), std::nullopt);
        QCOMPARE(json::fromRawValue<ChannelSort>(u""), std::nullopt);
        for (const auto sort : allChannelSorts)
            QCOMPARE(json::fromRawValue<ChannelSort>(json::rawValue(sort)), sort);
        // Pins both the order of the list and the spelling of the names; a change to the names
        // would leave stored settings unreadable.
        QCOMPARE(json::rawValue(allChannelSorts[0]), QStringLiteral("guideFirst"));
        QCOMPARE(json::rawValue(allChannelSorts[1]), QStringLiteral("number"));
        QCOMPARE(json::rawValue(allChannelSorts[2]), QStringLiteral("name"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(LiveTVTest)

} // namespace tst_livetv

#include "tst_livetv.moc"
