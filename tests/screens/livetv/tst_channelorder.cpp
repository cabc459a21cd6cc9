/*
 * Checks the three channel orders: by number, by name, and with guide data first. Each data row
 * gives channels in a deliberate starting order, the sort to apply and the ids expected
 * afterwards. Most channels are named after their ids, so a row can be read as text, and rows with
 * ties also show that the sort keeps the given order.
 */
#include "screens/livetv/ChannelOrder.h"
#include "tests/screens/livetv/support/Channels.h"
#include "tests/support/TestMain.h"

#include <QLocale>
#include <QTest>

namespace tst_channelorder
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

/// Channels named by their ids, numbered as given (a null text for none).
QList<Channel> numbered(const QList<std::pair<QString, std::optional<QString>>> &entries)
{
    QList<Channel> channels;
    for (const auto &[id, number] : entries) {
        // The shared helper names channels "Channel " plus the id. The name is replaced, since the
        // orders that compare names need the bare text.
        Channel c = channel(id, number);
        c.name = id;
        channels.append(c);
    }
    return channels;
}

} // namespace

class ChannelOrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Name comparison may follow the default locale, so it is fixed here to keep the results
        // the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void sortChannels_data()
    {
        QTest::addColumn<QList<Channel>>("channels");
        QTest::addColumn<ChannelSort>("sort");
        QTest::addColumn<QStringList>("order");

        // Read as decimals, 2.1 and 2.10 would be equal; run by run, 1 comes before 10. The space
        // before the 3 is ignored, and 9 precedes 10, which a plain text comparison would reverse.
        QTest::newRow("numbers by the value of their digit runs, none last")
            << numbered({{u"ten"_qs, u"10"_qs},
                         {u"nine"_qs, u"9"_qs},
                         {u"two-ten"_qs, u"2.10"_qs},
                         {u"two-one"_qs, u"2.1"_qs},
                         {u"three"_qs, u" 3"_qs},
                         {u"none"_qs, std::nullopt}})
            << ChannelSort::number
            << QStringList{u"two-one"_qs, u"two-ten"_qs, u"three"_qs, u"nine"_qs, u"ten"_qs, u"none"_qs};
        QTest::newRow("without numbers, names in natural order")
            << numbered({{u"Channel 10"_qs, std::nullopt}, {u"Channel 9"_qs, std::nullopt}}) << ChannelSort::number
            << QStringList{u"Channel 9"_qs, u"Channel 10"_qs};
        QTest::newRow("a number empty after trimming counts as none")
            << numbered({{u"blank"_qs, u" \t "_qs}, {u"seven"_qs, u"7"_qs}}) << ChannelSort::number
            << QStringList{u"seven"_qs, u"blank"_qs};
        QTest::newRow("spaces and tabs around a number tie with the bare number, in the given order")
            << numbered({{u"padded"_qs, u"\t7 "_qs}, {u"bare"_qs, u"7"_qs}}) << ChannelSort::number
            << QStringList{u"padded"_qs, u"bare"_qs};
        // With the line break trimmed, 9 would follow 2. Kept, it is compared as a character and
        // sorts ahead of the digit.
        QTest::newRow("a line break is not trimmed") << numbered({{u"broken"_qs, u"\n9"_qs}, {u"two"_qs, u"2"_qs}})
                                                     << ChannelSort::number << QStringList{u"broken"_qs, u"two"_qs};
        // These values don't fit a 64-bit integer, so digit runs can't be converted to one. The
        // leading zeros of "padded" count for nothing: its value is 1.
        QTest::newRow("a thirty-digit number is compared by value")
            << numbered({{u"huge"_qs, u"100000000000000000000000000000"_qs},
                         {u"large"_qs, u"99999999999999999999999999999"_qs},
                         {u"padded"_qs, u"0000000000000000000000000000001"_qs}})
            << ChannelSort::number << QStringList{u"padded"_qs, u"large"_qs, u"huge"_qs};
        // By character code "B" comes before "a"; with case folded the order would be the other
        // way round.
        QTest::newRow("numbers are not case folded") << numbered({{u"lower"_qs, u"a1"_qs}, {u"upper"_qs, u"B1"_qs}})
                                                     << ChannelSort::number << QStringList{u"upper"_qs, u"lower"_qs};
        // The numbers run 1, 2, 3 against the expected order, so sorting by number by mistake
        // would give exactly the reverse.
        QTest::newRow("names ignore case and read digits by value")
            << numbered({{u"b 10"_qs, u"1"_qs}, {u"B 9"_qs, u"2"_qs}, {u"a"_qs, u"3"_qs}}) << ChannelSort::name
            << QStringList{u"a"_qs, u"B 9"_qs, u"b 10"_qs};

        // The second channel has only a next programme and the third only a current one. Both move
        // ahead without changing places, and the two without a guide follow as given.
        QList<Channel> guide = numbered({{u"bare"_qs, {}}, {u"next"_qs, {}}, {u"now"_qs, {}}, {u"late"_qs, {}}});
        guide[1].next = Programme{u"p"_qs, u"Later"_qs, {}, {}, Instant{10}, Instant{20}, {}};
        guide[2].now = Programme{u"q"_qs, u"On"_qs, {}, {}, Instant{0}, Instant{10}, {}};
        QTest::newRow("guide first: now or next alone counts, otherwise the given order")
            << guide << ChannelSort::guideFirst << QStringList{u"next"_qs, u"now"_qs, u"bare"_qs, u"late"_qs};
        QTest::newRow("nothing to sort") << QList<Channel>{} << ChannelSort::number << QStringList{};
    }

    void sortChannels()
    {
        QFETCH(QList<Channel>, channels);
        QFETCH(ChannelSort, sort);
        QFETCH(QStringList, order);
        // The qualified name is needed: inside the class, the test slot of the same name hides the
        // function under test.
        QCOMPARE(ids(zavelo::sortChannels(channels, sort)), order);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ChannelOrderTest)

} // namespace tst_channelorder

#include "tst_channelorder.moc"
