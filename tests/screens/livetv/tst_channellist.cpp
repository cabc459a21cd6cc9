/*
 * Checks how a channel list turns a new list into row changes: apply() has to move, insert, remove
 * or update rows instead of resetting the model. Each test applies one list, attaches spies or a
 * model tester, applies another, and compares the rows and the signals counted. Reads by index are
 * tested too, both for the revision signal that tells readers to read again and for indexes
 * outside the list.
 */
#include "screens/livetv/ChannelList.h"
#include "tests/screens/livetv/support/Channels.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_channellist
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Channels made from the same id are alike, so two lists built this way differ in nothing but
// order and membership.
QList<Channel> listOf(const QStringList &ids)
{
    QList<Channel> channels;
    for (const QString &id : ids)
        channels.append(channel(id));
    return channels;
}

} // namespace

class ChannelListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewListMovesRowsByChannelID_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("kept");

        QTest::newRow("reversed") << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << QStringList{u"c"_qs, u"b"_qs, u"a"_qs}
                                  << u"a"_qs;
        QTest::newRow("one gone, one new")
            << QStringList{u"a"_qs, u"b"_qs, u"c"_qs} << QStringList{u"d"_qs, u"c"_qs, u"a"_qs} << u"c"_qs;
        // Two channels share the id "a", so rows can't be matched through a plain id-to-row map:
        // both copies must survive while "b" goes from row 1 to row 2.
        QTest::newRow("duplicated ids keep their copies")
            << QStringList{u"a"_qs, u"b"_qs, u"a"_qs} << QStringList{u"a"_qs, u"a"_qs, u"b"_qs} << u"b"_qs;
        QTest::newRow("from nothing") << QStringList{} << QStringList{u"a"_qs, u"b"_qs} << QString();
        QTest::newRow("to nothing") << QStringList{u"a"_qs, u"b"_qs} << QStringList{} << QString();
    }

    void aNewListMovesRowsByChannelID()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QString, kept);

        ChannelList rows;
        rows.apply(listOf(before));
        // Attached after the first list, so it watches the second apply() alone and turns any
        // breach of the model rules into a test failure.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        // A persistent index follows its row only if the model reports its moves properly. The
        // kept ids occur once in each list, so indexOf() finds the right row before and after.
        const QPersistentModelIndex keptRow =
            kept.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(rows.index(int(before.indexOf(kept))));

        rows.apply(listOf(after));

        QCOMPARE(ids(rows.channels()), after);
        // A reset would give the right channels as well, but views would lose their position and
        // focus.
        QCOMPARE(resets.size(), 0);
        QStringList shown;
        for (int row = 0; row < rows.rowCount(); ++row)
            shown.append(rows.index(row).data(ChannelList::channelIDRole).toString());
        QCOMPARE(shown, after);
        if (!kept.isEmpty())
            QCOMPARE(keptRow.row(), int(after.indexOf(kept)));
    }

    void aChangedChannelKeepsItsRow()
    {
        ChannelList rows;
        rows.apply(listOf({u"a"_qs, u"b"_qs}));
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        QSignalSpy inserts(&rows, &QAbstractItemModel::rowsInserted);
        QList<Channel> changed = listOf({u"a"_qs, u"b"_qs});
        changed[1].isFavorite = true;
        rows.apply(changed);
        QCOMPARE(changes.size(), 1);
        // The first argument of dataChanged is the top left index, so this shows that row 1 was
        // reported and row 0 was not.
        QCOMPARE(changes.first().first().value<QModelIndex>().row(), 1);
        QCOMPARE(inserts.size(), 0);
        QVERIFY(rows.index(1).data(ChannelList::favoriteRole).toBool());

        // The same list again changes nothing.
        rows.apply(changed);
        QCOMPARE(changes.size(), 1);
    }

    void cellsReadByIndexFollowTheList()
    {
        ChannelList rows;
        // Counts one signal for each apply() that changed something; the repeated list further
        // down must leave the count at 2.
        QSignalSpy revisions(&rows, &ChannelList::channelsChanged);
        rows.apply(listOf({u"a"_qs, u"b"_qs}));
        QCOMPARE(revisions.size(), 1);
        QCOMPARE(rows.channelAt(1).value<Channel>().id, u"b"_qs);
        // Row 2 is one past the end of two channels. Both it and -1 must give an invalid value
        // rather than a channel.
        QVERIFY(!rows.channelAt(2).isValid());
        QVERIFY(!rows.channelAt(-1).isValid());

        // A channel changed in place is read again by whoever reads it by index.
        QList<Channel> changed = listOf({u"a"_qs, u"b"_qs});
        changed[0].isFavorite = true;
        rows.apply(changed);
        QCOMPARE(revisions.size(), 2);
        QVERIFY(rows.channelAt(0).value<Channel>().isFavorite);
        rows.apply(changed);
        QCOMPARE(revisions.size(), 2);

        // Without channels a grid sizes its rows by the placeholder channel.
        rows.apply({});
        QCOMPARE(rows.tallest(QDateTime::currentDateTimeUtc()).value<Channel>().id, u"probe"_qs);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ChannelListTest)

} // namespace tst_channellist

#include "tst_channellist.moc"
