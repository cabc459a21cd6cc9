// The title page's lists while they are shown: a change, of the model or of a download, reaches only the rows it
// touches, so the views keep every other card and row as it is.

#include "screens/detail/DetailModel.h"
#include "screens/detail/views/DetailPageCast.h"
#include "screens/detail/views/DetailPageSeasons.h"
#include "screens/detail/views/EpisodeRowsMemo.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/detail/support/DetailHarness.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace tst_detailpagelists
{

using namespace zavelo;
using namespace zavelo::test;
using namespace Qt::StringLiterals;

namespace
{

/// A show of two seasons resting on the first, with the first season's three episodes.
struct ShowPage {
    DetailHarness harness{u"show"_s};
    DetailPageSeasons seasons;
    DetailPageCast cast;
    QAbstractItemModelTester seasonsTester{seasons.seasonCards()};
    QAbstractItemModelTester castTester{cast.cards()};
    QAbstractItemModelTester episodesTester{seasons.episodeRows()};
    QAbstractItemModelTester pagesTester{seasons.seasonPages()};

    ShowPage()
    {
        harness.loadShow({season(u"s1"_s, 1), season(u"s2"_s, 2)});
        harness.giveEpisodes(1, {episode(u"e11"_s, 1, 1), episode(u"e12"_s, 1, 2), episode(u"e13"_s, 1, 3)});
        seasons.setModel(harness.model.get());
        cast.setModel(harness.model.get());
    }

    /// The first season's rows as its page in the pager shows them.
    QAbstractItemModel *firstPageRows() const
    {
        const QModelIndex first = seasons.seasonPages()->index(0);
        return seasons.seasonPages()->data(first, SeasonPagesModel::RowsRole).value<ui::CountedListModel *>();
    }
};

/// Every way a list model can tell its views that rows changed.
struct RowSignals {
    QSignalSpy changed;
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy reset;

    explicit RowSignals(QAbstractItemModel *model)
        : changed(model, &QAbstractItemModel::dataChanged)
        , inserted(model, &QAbstractItemModel::rowsInserted)
        , removed(model, &QAbstractItemModel::rowsRemoved)
        , reset(model, &QAbstractItemModel::modelReset)
    {
    }

    bool quiet() const
    {
        return changed.isEmpty() && inserted.isEmpty() && removed.isEmpty() && reset.isEmpty();
    }

    /// The rows of the one change told, with nothing else told.
    std::optional<std::pair<int, int>> onlyChange() const
    {
        if (changed.size() != 1 || !inserted.isEmpty() || !removed.isEmpty() || !reset.isEmpty())
            return std::nullopt;
        return std::pair(changed.first().at(0).toModelIndex().row(), changed.first().at(1).toModelIndex().row());
    }
};

QVariant role(const QAbstractItemModel *model, int row, const QByteArray &name)
{
    return model->data(model->index(row, 0), model->roleNames().key(name));
}

} // namespace

class DetailPageListsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWatchedEpisodeChangesItsOwnRow()
    {
        ShowPage show;
        QAbstractItemModel *pageRows = show.firstPageRows();
        QCOMPARE(show.seasons.episodeRows()->rowCount(), 3);
        QCOMPARE(pageRows->rowCount(), 3);
        RowSignals selected(show.seasons.episodeRows());
        RowSignals paged(pageRows);

        show.harness.model->applyUserData(UserData{true, std::nullopt, std::nullopt}, u"e12"_s);

        QCOMPARE(selected.onlyChange(), std::optional(std::pair(1, 1)));
        QCOMPARE(paged.onlyChange(), std::optional(std::pair(1, 1)));
        QVERIFY(role(show.seasons.episodeRows(), 1, "badge").isValid());
        QVERIFY(!role(show.seasons.episodeRows(), 0, "badge").isValid());
        // The pager's page keeps its rows model, so its rows are not made again either.
        QCOMPARE(show.firstPageRows(), pageRows);
    }

    void aFinishedDownloadMarksItsOwnRow()
    {
        ShowPage show;
        FakeDownloadService service;
        service.setRecords({recordOf(episode(u"e11"_s, 1, 1)),
                            recordOf(episode(u"e12"_s, 1, 2), DownloadState{DownloadState::Kind::downloading, 0.5})});
        DownloadsModel downloads(service, nullptr);
        show.seasons.seasonPages()->setDownloads(&downloads);
        QAbstractItemModel *pageRows = show.firstPageRows();
        // Only a finished download marks its row.
        QTRY_COMPARE(role(pageRows, 0, "downloaded"), QVariant(true));
        QCOMPARE(role(pageRows, 1, "downloaded"), QVariant(false));
        QCOMPARE(role(pageRows, 2, "downloaded"), QVariant(false));
        RowSignals paged(pageRows);

        service.setRecords({recordOf(episode(u"e11"_s, 1, 1)), recordOf(episode(u"e12"_s, 1, 2))});

        QTRY_COMPARE(role(pageRows, 1, "downloaded"), QVariant(true));
        QCOMPARE(paged.onlyChange(), std::optional(std::pair(1, 1)));
        QCOMPARE(show.firstPageRows(), pageRows);
    }

    // The page's list and the pager's take the rows one made for the other only while the downloads they were
    // marked from are still the ones there are.
    void sharedRowsFollowTheDownloads()
    {
        FakeDownloadService service;
        service.setRecords({recordOf(episode(u"e11"_s, 1, 1))});
        DownloadsModel downloads(service, nullptr);
        const auto shared = std::make_shared<EpisodeRowsMemo::Shared>();
        EpisodeRowsMemo first;
        EpisodeRowsMemo second;
        first.share(shared);
        second.share(shared);
        const SeasonPageContent page = SeasonPageContent::withRows({episode(u"e11"_s, 1, 1), episode(u"e12"_s, 1, 2)});
        const auto marks = [](const std::optional<QList<EpisodeRowContent>> &rows) {
            QList<bool> downloaded;
            for (const EpisodeRowContent &row : rows.value_or(QList<EpisodeRowContent>()))
                downloaded.append(row.downloaded);
            return downloaded;
        };
        QCOMPARE(marks(first.rows(page, &downloads)), (QList<bool>{true, false}));
        QCOMPARE(marks(second.rows(page, &downloads)), (QList<bool>{true, false}));

        service.setRecords({recordOf(episode(u"e12"_s, 1, 2))});
        QTRY_COMPARE(downloads.records().size(), 1);
        QTRY_COMPARE(downloads.records().first().id(), u"e12"_s);
        first.forget();
        QCOMPARE(marks(first.rows(page, &downloads)), (QList<bool>{false, true}));
        // Without downloads no row is marked, whatever another list was given.
        EpisodeRowsMemo third;
        third.share(shared);
        QCOMPARE(marks(third.rows(page, nullptr)), (QList<bool>{false, false}));
        second.forget();
        QCOMPARE(marks(second.rows(page, &downloads)), (QList<bool>{false, true}));
    }

    // A download's progress is told several times a second: the rows are made again only when one is marked
    // differently.
    void theRowsAreMadeAgainOnlyForADownloadThatFinishes()
    {
        FakeDownloadService service;
        const Item e11 = episode(u"e11"_s, 1, 1);
        const Item e12 = episode(u"e12"_s, 1, 2);
        service.setRecords({recordOf(e11, DownloadState{DownloadState::Kind::downloading, 0.2})});
        DownloadsModel downloads(service, nullptr);
        EpisodeRowsMemo memo;
        const SeasonPageContent page = SeasonPageContent::withRows({e11, e12});
        QVERIFY(memo.rows(page, &downloads));

        service.setRecords({recordOf(e11, DownloadState{DownloadState::Kind::downloading, 0.6})});
        QTRY_COMPARE(downloads.records().first().state.progress, 0.6);
        memo.forget();
        QVERIFY(!memo.rows(page, &downloads));

        service.setRecords({recordOf(e11)});
        QTRY_COMPARE(downloads.records().first().state.kind, DownloadState::Kind::downloaded);
        memo.forget();
        const auto rows = memo.rows(page, &downloads);
        QVERIFY(rows);
        QVERIFY(rows->at(0).downloaded);
        QVERIFY(!rows->at(1).downloaded);
        // Without a change of the downloads the same page makes nothing, as before.
        QVERIFY(!memo.rows(page, &downloads));
    }

    void aSeasonShownAgainKeepsItsRows()
    {
        ShowPage show;
        show.harness.model->chooseSeason(u"s2"_s, false);
        show.harness.giveEpisodes(2, {episode(u"e21"_s, 2, 1)});
        RowSignals told(show.firstPageRows());

        // The first season's rows are at hand: it loads again and shows the same rows at once.
        show.harness.model->chooseSeason(u"s1"_s, false);

        QCOMPARE(show.harness.model->shownSeason()->id, u"s1"_s);
        QCOMPARE(show.firstPageRows()->rowCount(), 3);
        QVERIFY(told.quiet());
    }

    void anotherSeasonChangesTheTwoCardsItMarks()
    {
        ShowPage show;
        const QAbstractItemModel *cards = show.seasons.seasonCards();
        QCOMPARE(role(cards, 0, "selected"), QVariant(true));
        RowSignals told(show.seasons.seasonCards());

        show.harness.model->chooseSeason(u"s2"_s, false);

        QCOMPARE(told.onlyChange(), std::optional(std::pair(0, 1)));
        QCOMPARE(role(cards, 0, "selected"), QVariant(false));
        QCOMPARE(role(cards, 1, "selected"), QVariant(true));
    }
};

ZAVELO_TEST_GUILESS_MAIN(DetailPageListsTest)

} // namespace tst_detailpagelists

#include "tst_detailpagelists.moc"
