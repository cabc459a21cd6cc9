/*
 * Checks the conversions between the server's units and the program's own: tick counts to and from
 * Duration, and date text to Instant. The helpers duration() and utc() build the expected values
 * for the _data tables. One table holds whole tick counts and is run in both directions, a second
 * holds durations that must be truncated or clamped on the way to ticks, and a third pairs date
 * texts with an instant or with an empty optional where parsing must refuse.
 */
#include "server/wire/ServerDate.h"
#include "server/wire/Ticks.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <QTimeZone>
#include <limits>

namespace tst_wireunits
{

using namespace zavelo;

namespace
{

constexpr Attoseconds attosecondsPerSecond = Duration::perSecond;

Duration duration(qint64 seconds, qint64 attoseconds)
{
    // The seconds are widened before the multiplication, since ten seconds in attoseconds already
    // exceed a qint64. The two parts are simply added, so a negative duration needs both negative:
    // duration(-1, -100'000'000'000) is one second and one tick below zero.
    return Duration::fromAttoseconds(Attoseconds(seconds) * attosecondsPerSecond + attoseconds);
}

Instant utc(int year, int month, int day, int hour, int minute, int second)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()));
}

} // namespace

class WireUnitsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticksToDuration_data()
    {
        QTest::addColumn<qint64>("ticks");
        QTest::addColumn<Duration>("expected");
        QTest::newRow("zero") << qint64(0) << Duration{};
        QTest::newRow("one tick is 100 ns") << qint64(1) << duration(0, 100'000'000'000);
        // A second has 10,000,000 ticks, so this is 5432 s with 1,234,567 ticks left, and each of
        // those is 100,000,000,000 attoseconds.
        QTest::newRow("running time") << qint64(54'321'234'567) << duration(5432, 123'456'700'000'000'000);
        QTest::newRow("segment start") << qint64(12'345'678) << duration(1, 234'567'800'000'000'000);
        QTest::newRow("negative tick") << qint64(-1) << duration(0, -100'000'000'000);
        QTest::newRow("negative over a second") << qint64(-10'000'001) << duration(-1, -100'000'000'000);
        // The limits of qint64 must convert without overflow: 922,337,203,685 s with 4,775,807
        // ticks left, or 4,775,808 on the negative side.
        QTest::newRow("largest count") << std::numeric_limits<qint64>::max()
                                       << duration(922'337'203'685, 477'580'700'000'000'000);
        QTest::newRow("smallest count") << std::numeric_limits<qint64>::min()
                                        << duration(-922'337'203'685, -477'580'800'000'000'000);
    }

    void ticksToDuration()
    {
        QFETCH(qint64, ticks);
        QFETCH(Duration, expected);
        QCOMPARE(durationFromTicks(ticks), expected);
        // The way back is exact only because each expected duration in this table is a whole
        // number of ticks. Durations with a smaller rest belong in durationToTicks_data.
        QCOMPARE(ticksFromDuration(expected), ticks);
    }

    void durationToTicks_data()
    {
        QTest::addColumn<Duration>("position");
        QTest::addColumn<qint64>("ticks");
        QTest::newRow("90.5 s") << duration(90, 500'000'000'000'000'000) << qint64(905'000'000);
        QTest::newRow("1:02:03.4567891") << duration(3723, 456'789'100'000'000'000) << qint64(37'234'567'891);
        QTest::newRow("below a tick") << duration(0, 99'999'999'999) << qint64(0);
        // The rest after 2 s is one tick and almost a second one; the unfinished tick is dropped,
        // not rounded up.
        QTest::newRow("rest below a tick truncated") << duration(2, 199'999'999'999) << qint64(20'000'001);
        // This is -1.5 ticks. Cutting toward zero gives -1, where rounding down would give -2.
        QTest::newRow("negative truncates toward zero") << duration(0, -150'000'000'000) << qint64(-1);
        // So many seconds would need ten million times more ticks than a qint64 holds, so the
        // result stops at the limit instead of wrapping around.
        QTest::newRow("beyond the largest count")
            << Duration::fromAttoseconds(Attoseconds(std::numeric_limits<qint64>::max()) * attosecondsPerSecond)
            << std::numeric_limits<qint64>::max();
        QTest::newRow("beyond the smallest count")
            << Duration::fromAttoseconds(Attoseconds(std::numeric_limits<qint64>::min()) * attosecondsPerSecond)
            << std::numeric_limits<qint64>::min();
    }

    void durationToTicks()
    {
        QFETCH(Duration, position);
        QFETCH(qint64, ticks);
        QCOMPARE(ticksFromDuration(position), ticks);
    }

    void serverDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Instant>>("expected");
        const Instant base = utc(2024, 5, 1, 12, 30, 0);
        QTest::newRow("seven fraction digits")
            << u"2024-05-01T12:30:00.1234567Z"_qs << std::optional(base.addingSeconds(0.1234567));
        QTest::newRow("half a second") << u"2024-05-01T12:30:00.5Z"_qs << std::optional(base.addingSeconds(0.5));
        QTest::newRow("no fraction") << u"2024-05-01T12:30:00Z"_qs << std::optional(base);
        QTest::newRow("zero fraction") << u"2024-05-01T12:30:00.0000000Z"_qs << std::optional(base);
        QTest::newRow("dot without digits") << u"2024-05-01T12:30:00.Z"_qs << std::optional(base);
        // 14:30 at two hours ahead of UTC is 12:30 UTC, so the offset is subtracted; in the next
        // row 07:00 at -05:30 gives 12:30 as well.
        QTest::newRow("positive offset") << u"2024-05-01T14:30:00.25+02:00"_qs
                                         << std::optional(base.addingSeconds(0.25));
        QTest::newRow("negative offset") << u"2024-05-01T07:00:00-05:30"_qs << std::optional(base);
        // Half a second before 2001 begins in UTC equals Instant{-0.5}, which puts the reference
        // date at 2001-01-01T00:00:00Z and shows that the fraction still counts forward in time.
        QTest::newRow("before the reference date") << u"2000-12-31T23:59:59.5Z"_qs << std::optional(Instant{-0.5});
        QTest::newRow("date only") << u"2024-05-01"_qs << std::optional<Instant>();
        // A time without a zone is refused, not read as local time or UTC.
        QTest::newRow("no zone") << u"2024-05-01T12:30:00"_qs << std::optional<Instant>();
        QTest::newRow("no zone with fraction") << u"2024-05-01T12:30:00.1234567"_qs << std::optional<Instant>();
        QTest::newRow("lower-case zone") << u"2024-05-01T12:30:00z"_qs << std::optional<Instant>();
        QTest::newRow("blank for T") << u"2024-05-01 12:30:00Z"_qs << std::optional<Instant>();
        // 2023 is not a leap year, so the date is refused and does not roll over to 1 March.
        QTest::newRow("no such day") << u"2023-02-29T00:00:00Z"_qs << std::optional<Instant>();
        QTest::newRow("hour 25") << u"2024-05-01T25:00:00Z"_qs << std::optional<Instant>();
        QTest::newRow("offset without colon") << u"2024-05-01T12:30:00+0200"_qs << std::optional<Instant>();
        QTest::newRow("text after the zone") << u"2024-05-01T12:30:00Zjunk"_qs << std::optional<Instant>();
        QTest::newRow("empty") << QString() << std::optional<Instant>();
        QTest::newRow("not a date") << u"n/a"_qs << std::optional<Instant>();
        // U+0665 is the Arabic-Indic digit five. It must neither count as .5 nor cause a refusal:
        // the result is the whole second.
        QTest::newRow("other numerals read as no fraction") << u"2024-05-01T12:30:00.\u0665Z"_qs << std::optional(base);
    }

    void serverDates()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Instant>, expected);
        QCOMPARE(parseServerDate(text), expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WireUnitsTest)

} // namespace tst_wireunits

#include "tst_wireunits.moc"
