// The wide downloads page's flat rows over the downloads model: a transfer's progress updates the entries of its
// own grid line and nothing else, a new total updates the footer, and a disk refusal or a new download makes the
// rows again.

#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/WideDownloadRows.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_widedownloadrows
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

// Five films of one section in name order. Dune, at index 3, is the only one still downloading and
// has no bytes yet; the other four have 100 each.
QList<DownloadRecord> films()
{
    QList<DownloadRecord> records;
    // The first letter serves as the id, so a film added to the list needs an initial of its own.
    for (const QString &name : {u"Arrival"_s, u"Blade Runner"_s, u"Contact"_s, u"Dune"_s, u"Enemy"_s})
        records.append(recordOf(movieItem(name.left(1), name), DownloadState::downloaded(), 100, u"films"_s));
    records[3].state = DownloadState::downloading(0.2);
    records[3].byteSize = 0;
    return records;
}

} // namespace

class WideDownloadRowsTest : public QObject
{
    Q_OBJECT

private:
    FakeDownloadService m_service;
    std::unique_ptr<DownloadsModel> m_model;
    std::unique_ptr<WideDownloadRows> m_rows;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // Hands new records to the service and waits until the model has read them. The spy is made
    // before the change, so a signal that comes at once is not missed.
    void change(QList<DownloadRecord> records)
    {
        QSignalSpy read(m_model.get(), &DownloadsModel::recordsChanged);
        m_service.setRecords(std::move(records));
        QTRY_VERIFY(!read.isEmpty());
    }

private Q_SLOTS:
    void init()
    {
        // The service lives on from test to test, so its records and problem are put back before a
        // new model is built over it.
        m_service.held = films();
        m_service.problem.reset();
        m_model = std::make_unique<DownloadsModel>(m_service, nullptr);
        m_rows = std::make_unique<WideDownloadRows>();
        m_rows->setColumns(2);
        m_rows->setModel(m_model.get());
        // The tester follows the rows through each test and reports a breach of the item model's
        // rules as a test failure.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_rows.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Taken down in the reverse order of making: the tester watches the rows, and the rows were
    // given the model.
    void cleanup()
    {
        m_tester.reset();
        m_rows.reset();
        m_model.reset();
    }

    void progressUpdatesItsLineAlone()
    {
        // Heading, three lines of two, footer: Dune is on the second line.
        QCOMPARE(m_rows->rowCount(), 5);
        QSignalSpy updated(m_rows.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(m_rows.get(), &QAbstractItemModel::modelReset);
        auto records = films();
        records[3].state = DownloadState::downloading(0.7);
        change(records);

        QCOMPARE(reset.size(), 0);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().at(0).toModelIndex().row(), 2);
        // The third argument of dataChanged lists the changed roles, so a view need not read the
        // others again.
        QCOMPARE(updated.first().at(2).value<QList<int>>(), QList<int>{WideDownloadRows::entriesRole});
    }

    void finishingUpdatesItsLineAndTheFooter()
    {
        QSignalSpy updated(m_rows.get(), &QAbstractItemModel::dataChanged);
        auto records = films();
        records[3].state = DownloadState::downloaded();
        records[3].byteSize = 1'500'000;
        change(records);

        // The line is announced before the footer, which is row 4 after the heading and three
        // lines.
        QCOMPARE(updated.size(), 2);
        QCOMPARE(updated.at(0).at(0).toModelIndex().row(), 2);
        QCOMPARE(updated.at(1).at(0).toModelIndex().row(), 4);
        // The four other films add 400 bytes to the 1,500,000, which the rounded text does not
        // show.
        QCOMPARE(m_rows->index(4).data(WideDownloadRows::textRole).toString(), u"1.5 MB used"_s);
    }

    void newEntriesAndDiskRefusalsMakeTheRowsAgain()
    {
        QSignalSpy reset(m_rows.get(), &QAbstractItemModel::modelReset);
        auto records = films();
        records.append(recordOf(movieItem(u"F"_s, u"Fargo"_s), DownloadState::queued(), 0, u"films"_s));
        change(records);
        // Six films still fill three lines of two, so the row count stays at 5 and only the reset
        // shows that the rows were made again.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(m_rows->rowCount(), 5);

        QSignalSpy refused(m_model.get(), &DownloadsModel::storageProblemChanged);
        m_service.problem = StorageError{u"Permission denied"_s};
        m_service.notify();
        QTRY_VERIFY(!refused.isEmpty());
        // The spy has counted since the start of the test: one reset for Fargo and one for the
        // refusal. The notice then takes row 0, above the heading.
        QCOMPARE(reset.size(), 2);
        QCOMPARE(m_rows->index(0).data(WideDownloadRows::kindRole).value<WideDownloadRows::Kind>(),
                 WideDownloadRows::Kind::disk);
        QCOMPARE(m_rows->index(0).data(WideDownloadRows::textRole).toString(), u"Permission denied"_s);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WideDownloadRowsTest)

} // namespace tst_widedownloadrows

#include "tst_widedownloadrows.moc"
