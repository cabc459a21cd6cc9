/*
 * Exercises how the downloads model takes records away: the prompt for one season or a whole show,
 * the confirmation for everything, and the removal itself. The tests put records in a fake
 * service's `held`, build a model over it, and compare what the model shows with the IDs the
 * service was asked to remove. `held` has to be filled before the model is built or a notice is
 * sent, as that is when the model reads it. Service calls stay pending until a test answers them
 * with `give`, so the state between request and answer can be checked too.
 */
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_downloadremoval
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// A decimal megabyte held as `qint64`, so 700 and 300 of them add up to exactly 1,000,000,000
// bytes in 64-bit arithmetic.
constexpr qint64 megabyte = 1'000'000;
const QString show = QStringLiteral("show");
const QString name = QStringLiteral("Andor");

/// Season 1: two finished episodes of 700 MB and 300 MB and a queued one; a special; one without a season.
QList<DownloadRecord> andor()
{
    // The order matters, since the removal tests expect IDs in the order of this list. The odd
    // sizes matter too: the 5 bytes of the failed special must stay out of the sums, while the
    // single byte of the finished `x` must show up in them.
    return {
        recordOf(episodeItem(QStringLiteral("s1e1"), show, 1, 1, name), DownloadState::downloaded(), 700 * megabyte),
        recordOf(episodeItem(QStringLiteral("s1e2"), show, 1, 2, name), DownloadState::downloaded(), 300 * megabyte),
        recordOf(episodeItem(QStringLiteral("s1e3"), show, 1, 3, name), DownloadState::queued()),
        recordOf(episodeItem(QStringLiteral("s0e1"), show, 0, 1, name), DownloadState::failed(), 5),
        recordOf(episodeItem(QStringLiteral("x"), show, std::nullopt, 1, name), DownloadState::downloaded(), 1),
    };
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in `_data` supplies the rows for the
// slot of the same name without the suffix.
class DownloadRemovalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seasonPrompt_data()
    {
        QTest::addColumn<std::optional<qint64>>("season");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("notDownloaded");
        QTest::addColumn<qint64>("byteSize");

        // Two finished episodes give 700 + 300 = 1000 MB. The queued third adds to the count and
        // to `notDownloaded` but brings no bytes.
        QTest::newRow("a numbered season counts every episode, sizes the finished ones")
            << std::optional<qint64>(1) << QStringLiteral("Season 1") << qint64(3) << qint64(1) << 1000 * megabyte;
        // Season 0 is a season of its own, not a missing one. Its only episode failed, so the 5
        // bytes it holds are left out and the size is 0.
        QTest::newRow("the specials") << std::optional<qint64>(0) << QStringLiteral("Specials") << qint64(1)
                                      << qint64(1) << qint64(0);
        // An empty season selects just the episodes that have none, here `x` with its one byte,
        // and not the whole show.
        QTest::newRow("episodes without a season")
            << std::optional<qint64>() << QStringLiteral("Episodes") << qint64(1) << qint64(0) << qint64(1);
    }

    void seasonPrompt()
    {
        QFETCH(std::optional<qint64>, season);
        QFETCH(QString, label);
        QFETCH(qint64, count);
        QFETCH(qint64, notDownloaded);
        QFETCH(qint64, byteSize);
        FakeDownloadService service;
        service.held = andor();
        DownloadsModel model(service, nullptr);

        model.askToRemoveSeason(show, season);
        // A prompt for episodes without a season and one for a whole show both carry an empty
        // season. The last field tells them apart: false here, true when the show was asked for.
        QCOMPARE(model.seasonDeletion(),
                 (SeasonDeletion{show, season, name, label, count, notDownloaded, byteSize, false}));
        QCOMPARE(model.property("seasonDeletion").value<SeasonDeletion>().seasonLabel, label);
    }

    void promptsForNothingLeaveTheOpenOneAlone()
    {
        FakeDownloadService service;
        service.held = andor();
        DownloadsModel model(service, nullptr);
        model.askToRemoveShow(show);
        const auto open = model.seasonDeletion();
        // Five records, of which the queued `s1e3` and the failed `s0e1` are not downloaded. The
        // size is 700 MB + 300 MB + 1 byte from `x`.
        QCOMPARE(open, (SeasonDeletion{show, std::nullopt, name, QString(), 5, 2, 1000 * megabyte + 1, true}));

        // None of these three requests matches a record: the show has no season 7, and there is no
        // show `other`. Such a request must neither replace the open prompt nor close it.
        model.askToRemoveSeason(show, 7);
        model.askToRemoveSeason(QStringLiteral("other"), 1);
        model.askToRemoveShow(QStringLiteral("other"));
        QCOMPARE(model.seasonDeletion(), open);
        model.cancelSeasonDeletion();
        QVERIFY(!model.seasonDeletion());
    }

    void aShowStillQueuedFreesNothing()
    {
        FakeDownloadService service;
        // The 99 bytes on each queued record are there to be ignored: the prompt must say 0, not
        // 198. The items are also made without a show name, which brings out the fallback title.
        service.held = {recordOf(episodeItem(QStringLiteral("a"), show, 1, 1), DownloadState::queued(), 99),
                        recordOf(episodeItem(QStringLiteral("b"), show, 1, 2), DownloadState::queued(), 99)};
        DownloadsModel model(service, nullptr);
        model.askToRemoveShow(show);
        QCOMPARE(model.seasonDeletion()->showName, QStringLiteral("Unknown Show"));
        QCOMPARE(model.seasonDeletion()->byteSize, 0);
        QCOMPARE(model.seasonDeletion()->notDownloadedCount, 2);
        QCOMPARE(model.seasonDeletion()->count, 2);
    }

    void removingAShowTakesItsPendingStartsAfterItsRecords()
    {
        FakeDownloadService service;
        service.held = andor();
        DownloadsModel model(service, nullptr);
        // The four starts cover different cases: two episodes with no record yet, one that already
        // has a record, and one of another show that must survive the removal.
        const auto start = model.startDownloads({episodeItem(QStringLiteral("z9"), show, 2, 9),
                                                 episodeItem(QStringLiteral("m9"), show, 2, 8),
                                                 episodeItem(QStringLiteral("s1e3"), show, 1, 3),
                                                 episodeItem(QStringLiteral("elsewhere"), QStringLiteral("b"), 1, 1)});
        model.askToRemoveShow(show);

        const auto removing = model.removeShow(show);
        QVERIFY(!model.seasonDeletion());
        // Records come first, in list order, then the pending starts without a record. `s1e3` is
        // both, yet is listed once. `m9` precedes `z9` although it was started after it, so the
        // order of starting does not decide.
        QCOMPARE(service.removedIDs.first(),
                 (QList<QString>{QStringLiteral("s1e1"),
                                 QStringLiteral("s1e2"),
                                 QStringLiteral("s1e3"),
                                 QStringLiteral("s0e1"),
                                 QStringLiteral("x"),
                                 QStringLiteral("m9"),
                                 QStringLiteral("z9")}));
        // The show's start marks are gone as soon as the removal is requested, before the service
        // has answered.
        QCOMPARE(model.seasonStarts().keys(), QList<QString>{QStringLiteral("elsewhere")});
        service.removals.first().give(true);
        QVERIFY(removing.isFinished());
        QVERIFY(model.records().isEmpty());
        // The start is still waiting for its own answer after the removal has ended, and has to
        // finish normally once that comes.
        service.batches.first().give({});
        QVERIFY(start.isFinished());
    }

    void removingASeasonTakesOnlyThatSeasonsMarks()
    {
        FakeDownloadService service;
        service.held = andor();
        DownloadsModel model(service, nullptr);
        const auto start = model.startDownloads(
            {episodeItem(QStringLiteral("n"), show, std::nullopt, 4), episodeItem(QStringLiteral("t"), show, 2, 1)});
        const auto removing = model.removeSeason(show, std::nullopt);
        // The empty season takes the record `x` and the pending `n`, both without a season, and
        // leaves `t` of season 2 marked.
        QCOMPARE(service.removedIDs.first(), (QList<QString>{QStringLiteral("x"), QStringLiteral("n")}));
        QCOMPARE(model.seasonStarts().keys(), QList<QString>{QStringLiteral("t")});
        service.removals.first().give(true);
        QVERIFY(removing.isFinished());

        // A season gone before the confirmation still asks the service, with nothing.
        const auto gone = model.removeSeason(show, 5);
        QCOMPARE(service.removedIDs.last(), QList<QString>{});
        service.removals.last().give(true);
        QVERIFY(gone.isFinished());
        service.batches.first().give({});
        QVERIFY(start.isFinished());
    }

    void aSeriesLessEpisodeCanBeRemovedAsItsShow()
    {
        FakeDownloadService service;
        service.held = {recordOf(episodeItem(QStringLiteral("loose"), std::nullopt, std::nullopt, 1), {}, 10)};
        DownloadsModel model(service, nullptr);
        // The episode has no series ID, so the test takes the one the grouping gave its show
        // entry. `std::get` throws if the first entry is not a show.
        const QString seriesID =
            std::get<DownloadGrouping::Show>(DownloadGrouping::sections(model.records()).first().entries.first().value)
                .seriesID;
        model.setPath({Route::downloadedShow(seriesID)});
        // A notice makes the model check its path against the records. The route stays only if the
        // model finds the episode under the grouping's ID.
        service.notify();
        QCOMPARE(model.pathCount(), 1);

        model.askToRemoveShow(seriesID);
        QCOMPARE(model.seasonDeletion()->count, 1);
        model.confirmSeasonDeletion();
        QCOMPARE(service.removedIDs, QList<QList<QString>>{{QStringLiteral("loose")}});
        service.removals.first().give(true);
        QVERIFY(model.records().isEmpty());
        QCOMPARE(model.pathCount(), 0);
    }

    void removingEntriesRemovesItemsAndAsksForShows()
    {
        FakeDownloadService service;
        const auto film = recordOf(movieItem(QStringLiteral("film")));
        service.held = andor()
            + QList<DownloadRecord>{
                film,
                recordOf(episodeItem(QStringLiteral("b1"), QStringLiteral("b"), 1, 1, QStringLiteral("Bluey")))};
        DownloadsModel model(service, nullptr);
        const auto entries = DownloadGrouping::sections(model.records()).first().entries;
        // Seven records make three entries, because the five episodes of the first show fall into
        // one.
        QCOMPARE(entries.size(), 3);
        QSignalSpy records(&model, &AbstractDownloadsModel::recordsChanged);

        const auto removing = model.removeEntries(entries);
        QCOMPARE(service.removedIDs, QList<QList<QString>>{{QStringLiteral("film")}});
        // Both shows are among the entries, but the model holds one prompt at a time, and it ends
        // up on `b`. No episode ID has reached the service at this point.
        QCOMPARE(model.seasonDeletion()->seriesID, QStringLiteral("b"));
        service.removals.first().give(true);
        QVERIFY(removing.isFinished());
        // The service's notice, not the removal, brings the records.
        QCOMPARE(records.count(), 1);
        QVERIFY(!model.record(QStringLiteral("film")));
    }

    void removeAllState()
    {
        FakeDownloadService service;
        DownloadsModel empty(service, nullptr);
        QCOMPARE(empty.removeAllState().kind, RemoveAllState::Kind::nothingToRemove);
        empty.askToRemoveAll();
        QCOMPARE(empty.removal(), Removal{});

        service.held = andor().first(3)
            + QList<DownloadRecord>{recordOf(movieItem(QStringLiteral("f")), DownloadState::failed(), 50)};
        DownloadsModel model(service, nullptr);
        // While idle the third field is 0 even though two of the four records are unfinished. That
        // number is filled in only once the confirmation is open, as the next comparison shows.
        QCOMPARE(model.removeAllState(), (RemoveAllState{RemoveAllState::Kind::idle, 4, 0, 1000 * megabyte}));
        model.askToRemoveAll();
        QCOMPARE(model.removeAllState(), (RemoveAllState{RemoveAllState::Kind::confirming, 4, 2, 1000 * megabyte}));
        model.cancelRemoveAll();
        QCOMPARE(model.removeAllState().kind, RemoveAllState::Kind::idle);
        model.askToRemoveAll();

        // A pending start and an open show prompt are set up so that removing everything has both
        // to clear, which it does before the service answers.
        const auto start = model.startDownloads({episodeItem(QStringLiteral("p"), show, 1, 4)});
        model.askToRemoveShow(show);
        const auto removing = model.removeAll();
        QCOMPARE(model.removeAllState().kind, RemoveAllState::Kind::removing);
        QVERIFY(model.seasonStarts().isEmpty());
        QVERIFY(!model.seasonDeletion());
        // During a removal, asking and cancelling change nothing, and a second `removeAll`
        // finishes at once without another call to the service.
        model.askToRemoveAll();
        model.cancelRemoveAll();
        const auto again = model.removeAll();
        QVERIFY(again.isFinished());
        QCOMPARE(service.removeAlls.size(), 1);

        service.removeAlls.first().give(true);
        QVERIFY(removing.isFinished());
        QVERIFY(model.records().isEmpty());
        QCOMPARE(model.removeAllState().kind, RemoveAllState::Kind::nothingToRemove);
        service.batches.first().give({});
        QVERIFY(start.isFinished());
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadRemovalTest)

} // namespace tst_downloadremoval

#include "tst_downloadremoval.moc"
