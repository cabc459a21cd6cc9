/*
 * Checks how spans and points in time convert and are stored. A Duration counts attoseconds in
 * more than 64 bits, so its JSON form is a pair: a signed high half and an unsigned low half. The
 * tests feed doubles, halves or JSON text in and compare the results exactly, including input that
 * is out of range or malformed. Each _data slot fills the table whose rows Qt Test passes one by
 * one to the slot of the same name.
 */
#include "core/Json.h"
#include "tests/support/TestMain.h"

#include <QTest>
#include <QTimeZone>
#include <limits>

namespace tst_duration
{

using namespace zavelo;

class DurationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedForm_data()
    {
        QTest::addColumn<qint64>("high");
        QTest::addColumn<quint64>("low");
        QTest::addColumn<double>("seconds");
        QTest::newRow("one second") << qint64(0) << quint64(1'000'000'000'000'000'000) << 1.0;
        QTest::newRow("zero") << qint64(0) << quint64(0) << 0.0;
        // The halves form one two's complement number: high -1 stands for -2^64, and adding 2^64 -
        // 10^18 leaves -10^18 attoseconds, which is minus one second.
        QTest::newRow("minus one second") << qint64(-1) << quint64(17'446'744'073'709'551'616ull) << -1.0;
        QTest::newRow("past 2^64 attoseconds") << qint64(1) << quint64(0) << 18.446744073709551616;
    }

    void storedForm()
    {
        QFETCH(qint64, high);
        QFETCH(quint64, low);
        QFETCH(double, seconds);
        const auto duration = Duration::fromHalves(high, low);
        QCOMPARE(duration.toSeconds(), seconds);
        const auto json = json::write(duration);
        QCOMPARE(json[0].get<std::int64_t>(), high);
        QCOMPARE(json[1].get<std::uint64_t>(), low);
        QCOMPARE(decodeJson<Duration>(json).value(), duration);
    }

    void fromSecondsKeepsMicroseconds()
    {
        QCOMPARE(Duration::fromSeconds(1.5), Duration::milliseconds(1500));
        QCOMPARE(Duration::fromSeconds(-2.25), -Duration::milliseconds(2250));
        // One microsecond is 10^12 attoseconds. The double nearest 86400.000001 is slightly off,
        // so this exact integer comparison holds only if fromSeconds rounds that error away.
        QCOMPARE(Duration::fromSeconds(86'400.000001).attoseconds,
                 Duration::seconds(86'400).attoseconds + Attoseconds(1'000'000'000'000));
        // Whole seconds are cut towards zero; rounding down would give -2 here.
        QCOMPARE(Duration::fromSeconds(-1.5).wholeSeconds(), -1);
    }

    void engineSecondsStayInRange_data()
    {
        // The longest span whose milliseconds fit a qint64.
        const Duration longest = Duration::seconds(std::numeric_limits<qint64>::max() / 1000);
        QTest::addColumn<double>("seconds");
        QTest::addColumn<Duration>("expected");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << Duration();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << longest;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << -longest;
        QTest::newRow("a file 1e297 s long") << 1e297 << longest;
        QTest::newRow("minus 1e297 s") << -1e297 << -longest;
        // The bound is 9223372036854775 s, about 9.22e15, so 1e16 is already clamped.
        QTest::newRow("just past the bound") << 1e16 << longest;
        QTest::newRow("negative within the range") << -3.5 << -Duration::milliseconds(3500);
        QTest::newRow("a century") << 3'155'760'000.0 << Duration::seconds(3'155'760'000);
    }

    void engineSecondsStayInRange()
    {
        QFETCH(double, seconds);
        QFETCH(Duration, expected);
        const Duration duration = Duration::fromSeconds(seconds);
        QCOMPARE(duration, expected);
        // What the screens and reports read from it must not overflow either.
        QCOMPARE(duration.toMilliseconds(), qint64(expected.attoseconds / (Duration::perSecond / 1000)));
        // Integer division also truncates towards zero, so the -3.5 s row expects -3 from both
        // sides.
        QCOMPARE(duration.wholeSeconds(), qint64(expected.attoseconds / Duration::perSecond));
    }

    void malformedDurations_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("one element") << QByteArray("[0]");
        QTest::newRow("three elements") << QByteArray("[0,1,2]");
        // The low half is unsigned; the sign belongs to the high half alone.
        QTest::newRow("negative low half") << QByteArray("[0,-1]");
        QTest::newRow("fraction") << QByteArray("[0,1.5]");
        QTest::newRow("number") << QByteArray("12");
    }

    void malformedDurations()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!parseJson<Duration>(text).ok());
    }

    void instantsAreSecondsSince2001()
    {
        const auto reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
        QCOMPARE(Instant::fromDateTime(reference).sinceReferenceDate, 0.0);
        QCOMPARE(Instant::fromDateTime(reference.addSecs(-60)).sinceReferenceDate, -60.0);
        QCOMPARE(Instant{90.5}.toDateTime(), reference.addMSecs(90'500));
        // A whole number of seconds is written without a fraction, as 12 and not 12.0.
        QCOMPARE(json::write(Instant{12.0}).dump(), std::string("12"));
        QCOMPARE(json::write(Instant{12.25}).dump(), std::string("12.25"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DurationTest)

} // namespace tst_duration

#include "tst_duration.moc"
