/*
 * Checks how the downloads model starts, cancels and removes the episodes of a season over a fake
 * service. A start puts a mark on each episode and sends one batch; the marks stay until the batch
 * is answered, when its failures become the start's result. The fake keeps open requests in
 * `batches` and `removals`, and a test answers them with `give`, so the state between a call and
 * its answer can be checked. `held` is what the service has as records, so it must be filled
 * before the step in which the model is expected to read it.
 */
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_seasonstarts
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

const QString show = QStringLiteral("show");

// All episodes belong to season 1 of the same series, the two values that a mark is checked for.
Item episode(const QString &id, qint64 number)
{
    return episodeItem(id, show, 1, number);
}

// The keys are sorted so that a comparison does not depend on the order in which the container
// returns them.
QList<QString> marked(const DownloadsModel &model)
{
    auto keys = model.seasonStarts().keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

// Each test makes its own service and model. The service is declared first, so it is destroyed
// after the model that was built over it.
class SeasonStartsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two batches for the same episodes are open at once. The second start takes over the marks,
    // so the end of the first must neither clear them nor report a failure.
    void overlappingStartsKeepTheLaterBatchsMarks()
    {
        FakeDownloadService service;
        DownloadsModel model(service, nullptr);
        QSignalSpy starts(&model, &DownloadsModel::seasonStartsChanged);
        const QList<Item> season{episode(QStringLiteral("e1"), 1), episode(QStringLiteral("e2"), 2)};

        const auto first = model.startDownloads(season);
        // One start of two episodes is expected to emit the signal twice, not once for the whole
        // batch.
        QCOMPARE(starts.count(), 2);
        QCOMPARE(model.seasonStarts().value(QStringLiteral("e1")).season, std::optional<qint64>(1));
        QCOMPARE(model.seasonStarts().value(QStringLiteral("e1")).seriesID, std::optional(show));
        const auto second = model.startDownloads(season);
        // The second start is sent in full, although both episodes are already marked by the
        // first.
        QCOMPARE(service.batchItems, (QList<QList<Item>>{season, season}));

        // The failure of e1 belongs to a start that no longer owns its mark: the first future
        // finishes with an empty result, and e1 and e2 both stay marked for the second.
        service.batches.at(0).give({DownloadStartFailure{season.at(0), ZaveloError::unreachable()}});
        QVERIFY(first.isFinished());
        QVERIFY(!first.result());
        QCOMPARE(marked(model), (QList<QString>{QStringLiteral("e1"), QStringLiteral("e2")}));

        // The failed record is put in place before the answer, because the model is expected to
        // hold the service's records once the batch has ended.
        service.held = {recordOf(season.at(0), DownloadState::failed())};
        service.batches.at(1).give({DownloadStartFailure{season.at(0), ZaveloError::unreachable()},
                                    DownloadStartFailure{season.at(1), ZaveloError::unauthorized()}});
        QVERIFY(second.isFinished());
        // One error stands for the whole batch: the rejected sign-in is reported although the lost
        // connection comes first in the list. Both episodes are offered again, in season order.
        QCOMPARE(second.result(), (SeasonStartFailure{ZaveloError::unauthorized(), season}));
        QVERIFY(model.seasonStarts().isEmpty());
        QCOMPARE(model.records(), service.held);
    }

    // `errors` has one error per episode, and `retried` lists the indexes of the episodes that the
    // result should offer again.
    void episodesThatCannotPlayAreNotRetried_data()
    {
        QTest::addColumn<QList<ZaveloError>>("errors");
        QTest::addColumn<ZaveloError>("reported");
        QTest::addColumn<QList<int>>("retried");
        const auto refused = ZaveloError::unplayable(Reason::audioCodec(QStringLiteral("wmapro")));
        // With refusals alone there is still a failure to report, but its list of episodes is
        // empty.
        QTest::newRow("only refusals") << QList{refused, refused} << refused << QList<int>{};
        QTest::newRow("a refusal and a lost connection")
            << QList{refused, ZaveloError::unreachable()} << ZaveloError::unreachable() << QList{1};
        // Index 1 is the refusal, so indexes 0 and 2 remain. The reported error is the last of the
        // three, so the choice does not go by position.
        QTest::newRow("a rejected sign-in leads")
            << QList{ZaveloError::unreachable(), refused, ZaveloError::unauthorized()} << ZaveloError::unauthorized()
            << QList{0, 2};
    }
    void episodesThatCannotPlayAreNotRetried()
    {
        QFETCH(QList<ZaveloError>, errors);
        QFETCH(ZaveloError, reported);
        QFETCH(QList<int>, retried);
        FakeDownloadService service;
        DownloadsModel model(service, nullptr);
        QList<Item> season;
        QList<DownloadStartFailure> failures;
        // Season, failures and `retried` share the index i. Ids count from 0 and episode numbers
        // from 1, so index 0 is e0 with number 1.
        for (int i = 0; i < errors.size(); ++i) {
            season.append(episode(QStringLiteral("e%1").arg(i), i + 1));
            failures.append(DownloadStartFailure{season.last(), errors.at(i)});
        }

        const auto start = model.startDownloads(season);
        service.batches.first().give(failures);
        QVERIFY(start.isFinished());
        // QVERIFY leaves the test when it fails, so the result is not dereferenced below while it
        // is empty.
        QVERIFY(start.result());
        // A copy the player cannot take fails the same way however often it is asked for.
        QList<Item> again;
        for (int i : retried)
            again.append(season.at(i));
        QCOMPARE(*start.result(), (SeasonStartFailure{reported, again}));
    }

    // An empty list finishes at once without a failure. Nothing is sent, so there would be no
    // answer to end the start later.
    void anEmptyStartChangesNothing()
    {
        FakeDownloadService service;
        DownloadsModel model(service, nullptr);
        QSignalSpy starts(&model, &DownloadsModel::seasonStartsChanged);
        const auto start = model.startDownloads({});
        QVERIFY(start.isFinished() && !start.result());
        QCOMPARE(starts.count(), 0);
        QVERIFY(service.batches.isEmpty());
    }

    // A mark outranks a record: e1 has a failed download, but once it is started again it counts
    // as queued until the batch is answered.
    void pendingStartsCountAsQueued()
    {
        FakeDownloadService service;
        service.held = {recordOf(episode(QStringLiteral("e1"), 1), DownloadState::failed())};
        DownloadsModel model(service, nullptr);
        const QList<Item> season{episode(QStringLiteral("e1"), 1),
                                 episode(QStringLiteral("e2"), 2),
                                 episode(QStringLiteral("e3"), 3)};
        // Only e1 and e2 are started. The summary is asked for all three, and e3, with neither a
        // record nor a mark, gets no state at all.
        const auto start = model.startDownloads(season.first(2));
        const auto summary = model.seasonDownloadState(season);
        QCOMPARE(summary.states.value(QStringLiteral("e1")), DownloadState::queued());
        QCOMPARE(summary.states.value(QStringLiteral("e2")), DownloadState::queued());
        QVERIFY(!summary.states.contains(QStringLiteral("e3")));
        QCOMPARE(summary.waitingLabel, QStringLiteral("Waiting for network"));
        service.batches.first().give({});
        QVERIFY(start.isFinished());
    }

    void cancellingLeavesADownloadThatFinishedMeanwhile()
    {
        FakeDownloadService service;
        const QList<Item> season{episode(QStringLiteral("e1"), 1),
                                 episode(QStringLiteral("e2"), 2),
                                 episode(QStringLiteral("e3"), 3)};
        service.held = {recordOf(season.at(0), DownloadState::downloading(0.99)),
                        recordOf(season.at(1), DownloadState::queued())};
        // The model has to be built before `held` changes below, so that it still knows e1 as
        // downloading at 0.99.
        DownloadsModel model(service, nullptr);
        // The engine finished the first one; the model has not read it yet.
        service.held[0].state = DownloadState::downloaded();

        // A cancel that went by the model's own records would take e1 too and lose a finished
        // download. Only e2 may be sent for removal; e3 has no record and is left out as well.
        const auto cancelling = model.cancelEpisodeDownloads(season);
        QCOMPARE(service.removedIDs, QList<QList<QString>>{{QStringLiteral("e2")}});
        service.removals.first().give(true);
        QVERIFY(cancelling.isFinished());
        QCOMPARE(idsOf(model.records()), QList<QString>{QStringLiteral("e1")});
    }

    // Here e1 has a record and e2 only the mark of an open start.
    void removingTakesPendingStartsWithoutARecordToo()
    {
        FakeDownloadService service;
        const QList<Item> season{episode(QStringLiteral("e1"), 1), episode(QStringLiteral("e2"), 2)};
        service.held = {recordOf(season.at(0))};
        DownloadsModel model(service, nullptr);
        const auto start = model.startDownloads({season.at(1)});

        const auto removing = model.removeEpisodeDownloads(season);
        // The mark goes as soon as the removal is asked for, before the service answers. Both ids
        // travel in one request, e2 included.
        QVERIFY(model.seasonStarts().isEmpty());
        QCOMPARE(service.removedIDs, (QList<QList<QString>>{{QStringLiteral("e1"), QStringLiteral("e2")}}));
        service.removals.first().give(true);
        QVERIFY(removing.isFinished());
        QVERIFY(model.records().isEmpty());

        // The start whose mark was taken reports nothing when it ends.
        service.batches.first().give({DownloadStartFailure{season.at(1), ZaveloError::unreachable()}});
        QVERIFY(start.isFinished() && !start.result());
    }

    // The four episodes stand for four cases: e1 has a download, e2 a failed one, e3 nothing, and
    // e4 a start that is still pending. Only e2 and e3 count as missing.
    void missingEpisodesAreThoseWithoutADownloadOrAFailedOne()
    {
        FakeDownloadService service;
        const QList<Item> season{episode(QStringLiteral("e1"), 1),
                                 episode(QStringLiteral("e2"), 2),
                                 episode(QStringLiteral("e3"), 3),
                                 episode(QStringLiteral("e4"), 4)};
        service.held = {recordOf(season.at(0)), recordOf(season.at(1), DownloadState::failed())};
        DownloadsModel model(service, nullptr);
        const auto pending = model.startDownloads({season.at(3)});

        const auto missing = model.downloadMissingEpisodes(season);
        QCOMPARE(service.batchItems.last(), (QList<Item>{season.at(1), season.at(2)}));
        // The batch of e4 is the first one and must stay open, so the answer goes to the last.
        service.batches.last().give({});
        QVERIFY(missing.isFinished() && !missing.result());

        service.held.append(recordOf(season.at(1)));
        service.held.append(recordOf(season.at(2)));
        // The count is taken before the call to show that no batch is added: e1 is already
        // downloaded, and e4 is still pending because its batch is answered only at the end.
        const auto batches = service.batches.size();
        const auto none = model.downloadMissingEpisodes({season.at(0), season.at(3)});
        QVERIFY(none.isFinished() && !none.result());
        QCOMPARE(service.batches.size(), batches);
        service.batches.first().give({});
        QVERIFY(pending.isFinished());
    }
};

ZAVELO_TEST_GUILESS_MAIN(SeasonStartsTest)

} // namespace tst_seasonstarts

#include "tst_seasonstarts.moc"
