// The narrow downloads list as a list model over the downloads model: a change to one download updates its row
// alone, a show's row follows its episodes, entries that come or go make the list again, and the list's foot
// follows the space the downloads take.

#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/DownloadListModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_downloadlistmodel
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Gives four records but three list entries, because both episodes belong to show "s" and share
// one row. The sizes add up to 0 + 100 + 50 + 0 = 150 bytes, the figure the foot test starts from.
QList<DownloadRecord> library()
{
    return {recordOf(movieItem(u"a"_s, u"Arrival"_s), DownloadState::downloading(0.1), 0, u"films"_s),
            recordOf(movieItem(u"b"_s, u"Blade Runner"_s), DownloadState::downloaded(), 100, u"films"_s),
            recordOf(episodeItem(u"e1"_s, u"s"_s, 1, 1, u"Severance"_s), DownloadState::downloaded(), 50),
            recordOf(episodeItem(u"e2"_s, u"s"_s, 1, 2, u"Severance"_s), DownloadState::queued(), 0)};
}

// Collects the entry ids from top to bottom, so one comparison covers the number of rows, their
// order and which entries they stand for.
QStringList ids(const QAbstractItemModel &model)
{
    QStringList found;
    for (int row = 0; row < model.rowCount(); ++row)
        found.append(model.index(row, 0).data(DownloadListModel::entryIDRole).toString());
    return found;
}

} // namespace

// Qt Test calls init and cleanup around each test and each data row, so every one starts from a
// new model and list. The service is the one object kept between them, which is why init fills its
// records again.
class DownloadListModelTest : public QObject
{
    Q_OBJECT

private:
    FakeDownloadService m_service;
    std::unique_ptr<DownloadsModel> m_model;
    std::unique_ptr<DownloadListModel> m_list;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    /// Changes the service's records and waits for the model to read them.
    void change(QList<DownloadRecord> records)
    {
        // The spy must exist before the records change, or a signal sent from within setRecords
        // would be missed and the wait below would run out.
        QSignalSpy read(m_model.get(), &DownloadsModel::recordsChanged);
        m_service.setRecords(std::move(records));
        QTRY_VERIFY(!read.isEmpty());
    }

private Q_SLOTS:
    void init()
    {
        // The records go in before the model is built, since the tests read the list's rows right
        // after init without waiting for a change.
        m_service.held = library();
        m_model = std::make_unique<DownloadsModel>(m_service, nullptr);
        m_list = std::make_unique<DownloadListModel>();
        m_list->setModel(m_model.get());
        // Watches the list through every test and reports a breach of Qt's item model rules, such
        // as wrong row signals, as a failure of the running test.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_list.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // Takes things down in the reverse of their creation: the tester looks at the list, and
        // the list was given a bare pointer to the model.
        m_tester.reset();
        m_list.reset();
        m_model.reset();
    }

    void entriesBySectionAndName()
    {
        QCOMPARE(ids(*m_list), (QStringList{u"a"_s, u"b"_s, u"show-s"_s}));
        const QModelIndex show = m_list->index(2, 0);
        QVERIFY(show.data(DownloadListModel::isShowRole).toBool());
        // A show stands for several downloads, so its row has no single record to give; the role
        // answers an invalid value, which tells it apart from a film's row.
        QVERIFY(!show.data(DownloadListModel::recordRole).isValid());
        QCOMPARE(show.data(DownloadListModel::sectionRole).toString(), u"shows"_s);
    }

    void oneChangeUpdatesOneRow_data()
    {
        QTest::addColumn<QString>("itemID");
        QTest::addColumn<DownloadState>("state");
        QTest::addColumn<int>("row");

        QTest::newRow("progress of a film") << u"a"_s << DownloadState::downloading(0.6) << 0;
        QTest::newRow("a film fails") << u"b"_s << DownloadState::failed() << 1;
        // Episode e2 has no row of its own. Its change must surface at row 2, the row it shares
        // with e1 behind the two films.
        QTest::newRow("an episode finishes: its show's row") << u"e2"_s << DownloadState::downloaded() << 2;
    }

    void oneChangeUpdatesOneRow()
    {
        QFETCH(QString, itemID);
        QFETCH(DownloadState, state);
        QFETCH(int, row);

        QSignalSpy updated(m_list.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(m_list.get(), &QAbstractItemModel::modelReset);
        auto records = library();
        for (DownloadRecord &record : records) {
            if (record.id() == itemID) {
                record.state = state;
                // The size changes along with the state, so two fields of the record differ and
                // the bytes used differ too, yet one dataChanged is still expected.
                record.byteSize += 1;
            }
        }
        change(records);

        QCOMPARE(reset.size(), 0);
        QCOMPARE(updated.size(), 1);
        // First and last row of the reported range are both checked; a range such as 0 to 2 would
        // also be a single signal but would redraw untouched rows.
        QCOMPARE(updated.first().at(0).toModelIndex().row(), row);
        QCOMPARE(updated.first().at(1).toModelIndex().row(), row);
        // Skipped for the show's row, whose record role is invalid; for the films it proves that
        // the row already hands out the new state.
        if (const auto record = m_list->index(row, 0).data(DownloadListModel::recordRole); record.isValid())
            QCOMPARE(record.value<DownloadRecord>().state, state);
    }

    void comingAndGoingMakesTheListAgain()
    {
        QSignalSpy reset(m_list.get(), &QAbstractItemModel::modelReset);
        auto records = library();
        // Removes the film "b", an entry with its own row, so the set of entries changes and one
        // reset is expected in place of row updates.
        records.removeAt(1);
        change(records);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(ids(*m_list), (QStringList{u"a"_s, u"show-s"_s}));

        change({});
        QCOMPARE(m_list->rowCount(), 0);
    }

    void footFollowsTheSpaceTaken()
    {
        QCOMPARE(m_list->footerText(), u"150 bytes used"_s);

        QSignalSpy changed(m_list.get(), &DownloadListModel::footerTextChanged);
        auto records = library();
        // 1,499,950 bytes for "b" plus the 50 of episode e1 make 1,500,000, shown as 1.5 MB.
        // Leaving the episode out would give a total just below that.
        records[1].byteSize = 1'499'950;
        change(records);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(m_list->footerText(), u"1.5 MB used"_s);

        changed.clear();
        change({});
        QVERIFY(!changed.isEmpty());
        // With no downloads left the foot still has a text, and zero is written in KB and not in
        // bytes.
        QCOMPARE(m_list->footerText(), u"0 KB used"_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadListModelTest)

} // namespace tst_downloadlistmodel

#include "tst_downloadlistmodel.moc"
