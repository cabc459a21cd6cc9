/*
 * Checks three static functions of `WhatsOn` against one fixed moment: which channels are on now
 * and in what order, how long to wait before the next refresh, and whether an earlier load is
 * still fresh. A helper builds each channel with its programme's end given in seconds from that
 * moment, so a case reads as a plain offset. Since the moment is passed in, the results do not
 * depend on the real clock.
 */
#include "screens/home/WhatsOn.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_whatson
{

using namespace zavelo;

namespace
{

const Instant moment{1000};

// `endsIn` counts seconds from `moment`: a negative value gives an ended programme, nullopt a
// channel with none. An end at 300 comes with a start 50 s ahead, an end at 60 with a start 600 s
// back.
Channel channel(const QString &id, std::optional<double> endsIn, bool favourite = false)
{
    Channel channel;
    channel.id = id;
    channel.name = id;
    channel.isFavorite = favourite;
    if (endsIn) {
        Programme programme;
        programme.id = id + QStringLiteral("-now");
        // A programme that has not started yet still counts when it ends later.
        programme.start = moment.addingSeconds(*endsIn > 100 ? 50 : -600);
        programme.end = moment.addingSeconds(*endsIn);
        channel.now = programme;
    }
    return channel;
}

QList<QString> ids(const QList<Channel> &channels)
{
    QList<QString> list;
    for (const auto &channel : channels)
        list.append(channel.id);
    return list;
}

} // namespace

class WhatsOnTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void channelsOnNow()
    {
        const QList<Channel> pool{channel(QStringLiteral("ended"), 0),
                                  channel(QStringLiteral("none"), std::nullopt),
                                  channel(QStringLiteral("later"), 3600),
                                  channel(QStringLiteral("on"), 1)};
        // An end exactly at the moment counts as over, so 0 drops out while 1 stays.
        QCOMPARE(ids(WhatsOn::channels(pool, moment)), (QList<QString>{QStringLiteral("later"), QStringLiteral("on")}));
    }

    void favouritesFirstAndAtMostTen()
    {
        QList<Channel> pool;
        // Favourites 3, 7 and 11 leave seven places, so c9 and c10 drop out. c11 is twelfth in the
        // pool, so cutting to ten before sorting would lose it.
        for (int i = 0; i < 12; ++i)
            pool.append(channel(QStringLiteral("c%1").arg(i), 60, i == 3 || i == 7 || i == 11));
        QCOMPARE(ids(WhatsOn::channels(pool, moment)),
                 (QList<QString>{QStringLiteral("c3"),
                                 QStringLiteral("c7"),
                                 QStringLiteral("c11"),
                                 QStringLiteral("c0"),
                                 QStringLiteral("c1"),
                                 QStringLiteral("c2"),
                                 QStringLiteral("c4"),
                                 QStringLiteral("c5"),
                                 QStringLiteral("c6"),
                                 QStringLiteral("c8")}));
    }

    void refreshDelay_data()
    {
        QTest::addColumn<QList<Channel>>("channels");
        QTest::addColumn<qint64>("milliseconds");

        QTest::newRow("end in 0.4 s: at least 1 s")
            << QList<Channel>{channel(QStringLiteral("a"), 0.4)} << qint64(1000);
        QTest::newRow("end in 5 min: at most 60 s")
            << QList<Channel>{channel(QStringLiteral("a"), 300)} << qint64(60000);
        QTest::newRow("earliest end counts")
            << QList<Channel>{channel(QStringLiteral("a"), 50), channel(QStringLiteral("b"), 12.5)} << qint64(12500);
        // The end at -5 would be the earliest and give the 1 s minimum if it counted.
        QTest::newRow("ended programmes do not count")
            << QList<Channel>{channel(QStringLiteral("a"), -5), channel(QStringLiteral("b"), 20)} << qint64(20000);
        QTest::newRow("no current programme: 60 s")
            << QList<Channel>{channel(QStringLiteral("a"), std::nullopt)} << qint64(60000);
    }

    void refreshDelay()
    {
        QFETCH(QList<Channel>, channels);
        QFETCH(qint64, milliseconds);
        QCOMPARE(WhatsOn::refreshDelay(channels, moment).toMilliseconds(), milliseconds);
    }

    void freshness()
    {
        // No load is stale, 30 s old is fresh, exactly 60 s old is stale, and a load time ahead of
        // the moment is fresh.
        QVERIFY(!WhatsOn::isFresh(std::nullopt, moment));
        QVERIFY(WhatsOn::isFresh(moment.addingSeconds(-30), moment));
        QVERIFY(!WhatsOn::isFresh(moment.addingSeconds(-60), moment));
        QVERIFY(WhatsOn::isFresh(moment.addingSeconds(10), moment));
    }
};

ZAVELO_TEST_GUILESS_MAIN(WhatsOnTest)

} // namespace tst_whatson

#include "tst_whatson.moc"
