// The lists of the downloaded show and season pages over the real downloads model: a show's seasons in the
// grouping's order with their labels and sizes, a season's episodes in episode order, progress updating a row
// in place, and a season or show whose records are gone listing nothing and no longer found.

#include "screens/downloads/model/DownloadsModel.h"
#include "screens/downloads/views/DownloadedEpisodeList.h"
#include "screens/downloads/views/DownloadedSeasonList.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_downloadedlists
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

DownloadRecord episode(const QString &id, std::optional<qint64> season, qint64 number, qint64 bytes,
                       DownloadState state = DownloadState::downloaded())
{
    return recordOf(episodeItem(id, u"sev"_s, season, number, u"Severance"_s), state, bytes);
}

QList<DownloadRecord> severance()
{
    return {
        episode(u"s2e1"_s, 2, 1, 1'000'000'000),
        episode(u"s1e2"_s, 1, 2, 800'000'000),
        episode(u"s1e1"_s, 1, 1, 900'000'000),
        episode(u"sp1"_s, 0, 1, 300'000'000),
        episode(u"loose"_s, std::nullopt, 1, 100'000'000),
    };
}

QStringList column(const QAbstractItemModel &model, const QByteArray &role)
{
    const int key = model.roleNames().key(role);
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), key).toString());
    return values;
}

} // namespace

class DownloadedListsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDownloadService> m_service;
    std::unique_ptr<DownloadsModel> m_model;

private Q_SLOTS:
    void init()
    {
        m_service = std::make_unique<FakeDownloadService>();
        m_service->held = severance();
        m_model = std::make_unique<DownloadsModel>(*m_service, nullptr);
    }

    void cleanup()
    {
        m_model.reset();
        m_service.reset();
    }

    void aShowListsItsSeasonsUntilItsRecordsGo()
    {
        DownloadedSeasonList seasons;
        QAbstractItemModelTester tester(&seasons, QAbstractItemModelTester::FailureReportingMode::QtTest);
        seasons.setModel(m_model.get());
        seasons.setSeriesID(u"sev"_s);
        QCOMPARE(seasons.showName(), u"Severance"_s);
        QCOMPARE(column(seasons, "label"), (QStringList{u"Season 1"_s, u"Season 2"_s, u"Specials"_s, u"Episodes"_s}));
        QCOMPARE(column(seasons, "line"),
                 (QStringList{u"2 episodes · 1.7 GB"_s, u"1 episode · 1 GB"_s, u"1 episode · 300 MB"_s,
                              u"1 episode · 100 MB"_s}));

        // The same seasons with another size update their rows in place, so a swiped row stays open.
        QSignalSpy reset(&seasons, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&seasons, &QAbstractItemModel::dataChanged);
        QList<DownloadRecord> bigger = severance();
        bigger[0].byteSize = 2'000'000'000;
        m_service->setRecords(bigger);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(column(seasons, "line").at(1), u"1 episode · 2 GB"_s);

        m_service->setRecords({});
        QTRY_COMPARE(seasons.rowCount(), 0);
        QCOMPARE(seasons.showName(), QString());
    }

    void aSeasonListsItsEpisodesUntilItIsGone_data()
    {
        QTest::addColumn<QVariant>("season");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("episodes");
        QTest::newRow("a numbered season, in episode order")
            << QVariant(1) << u"Season 1"_s << QStringList{u"s1e1"_s, u"s1e2"_s};
        QTest::newRow("specials") << QVariant(0) << u"Specials"_s << QStringList{u"sp1"_s};
        QTest::newRow("episodes without a season") << QVariant() << u"Episodes"_s << QStringList{u"loose"_s};
        QTest::newRow("a season without downloads") << QVariant(9) << u"Season 9"_s << QStringList{};
    }
    void aSeasonListsItsEpisodesUntilItIsGone()
    {
        QFETCH(QVariant, season);
        QFETCH(QString, title);
        QFETCH(QStringList, episodes);
        DownloadedEpisodeList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setModel(m_model.get());
        list.setSeriesID(u"sev"_s);
        list.setSeasonValue(season);
        QCOMPARE(list.title(), title);
        QCOMPARE(column(list, "itemID"), episodes);
        QCOMPARE(list.found(), !episodes.isEmpty());

        m_service->setRecords({});
        QTRY_VERIFY(!list.found());
        QCOMPARE(list.rowCount(), 0);
    }

    void progressRedrawsOnlyItsEpisode()
    {
        m_service->held = {episode(u"s1e1"_s, 1, 1, 900'000'000), episode(u"s1e2"_s, 1, 2, 0, DownloadState::downloading(0.2))};
        m_model = std::make_unique<DownloadsModel>(*m_service, nullptr);
        DownloadedEpisodeList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.setModel(m_model.get());
        list.setSeriesID(u"sev"_s);
        list.setSeasonValue(1);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        m_service->setRecords({episode(u"s1e1"_s, 1, 1, 900'000'000),
                               episode(u"s1e2"_s, 1, 2, 0, DownloadState::downloading(0.6))});
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(reset.size(), 0);
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadedListsTest)

} // namespace tst_downloadedlists

#include "tst_downloadedlists.moc"
