/*
 * Pins down how the downloads model follows its service: what it takes over when built, what each
 * notice changes, and which signals it sends. Tests alter the fake service's records or storage
 * problem and trigger a notice, and the model then compares old and new, updates its path and
 * confirmations, and signals the differences. Other tests cover lookups by ID, the button state
 * for each download state, and repeated writes of the same value. The last one destroys the model
 * while several of its operations are still waiting.
 */
#include "screens/browse/DownloadsPath.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_downloadsmodel
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Tests rely on the positions: `first(1)` leaves only `a1` of season 1, and both index 2 and
// `last()` are the film. The episodes are finished and the film is not.
QList<DownloadRecord> twoSeasons()
{
    const QString a = QStringLiteral("show-a");
    return {
        recordOf(episodeItem(QStringLiteral("a1"), a, 1, 1)),
        recordOf(episodeItem(QStringLiteral("a2"), a, 2, 1)),
        recordOf(movieItem(QStringLiteral("film")), DownloadState::downloading(0.1)),
    };
}

// Turns a pending `Call` into the `Task` that the model's query returns. The call is taken by
// value, so the coroutine keeps its own copy while suspended.
Task<std::optional<Duration>> answerOf(Call<std::optional<Duration>> call)
{
    co_return co_await call;
}

} // namespace

class DownloadsModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void constructionTakesTheServiceRecordsWithoutARecordsChange()
    {
        FakeDownloadService service;
        service.held = twoSeasons();
        service.problem = StorageError{QStringLiteral("Read-only file system")};
        DownloadsModel model(service, nullptr);

        QCOMPARE(model.records(), service.held);
        QVERIFY(model.hasRecords());
        // Taking the first records does not count as a change. The version begins at 0 and rises
        // with later notices.
        QCOMPARE(model.recordsVersion(), 0);
        QCOMPARE(model.storageProblem(), std::optional<QString>(QStringLiteral("Read-only file system")));
        QCOMPARE(model.service(), &service);
        QVERIFY(model.artwork());
    }

    void aNoticeWithAnEqualListSendsNoRecordsNoticeYetRunsTheRecordsChange()
    {
        FakeDownloadService service;
        service.held = twoSeasons();
        DownloadsModel model(service, nullptr);
        int hookCalls = 0;
        // `recordsRead` is sent for every notice, even one with an equal list, whereas
        // `recordsChanged` needs a difference. Work that must follow each notice belongs on the
        // former.
        QObject::connect(&model, &AbstractDownloadsModel::recordsRead, [&hookCalls] {
            ++hookCalls;
        });
        QSignalSpy records(&model, &AbstractDownloadsModel::recordsChanged);
        QSignalSpy items(&model, &DownloadsModel::recordItemsChanged);

        service.notify();
        QCOMPARE(records.count(), 0);
        QCOMPARE(items.count(), 0);
        QCOMPARE(model.recordsVersion(), 1);
        QCOMPARE(hookCalls, 1);

        // A progress step changes one record: the lists learn which one, to update that row alone.
        auto stepped = service.held;
        stepped[2].state = DownloadState::downloading(0.2);
        service.setRecords(stepped);
        QCOMPARE(records.count(), 1);
        QCOMPARE(items.count(), 1);
        QCOMPARE(items.at(0).at(0).value<QList<QString>>(), QList<QString>{QStringLiteral("film")});
        QCOMPARE(model.records(), stepped);
        QCOMPARE(model.recordsVersion(), 2);
        QCOMPARE(hookCalls, 2);

        stepped.removeFirst();
        stepped.append(recordOf(movieItem(QStringLiteral("new"))));
        service.setRecords(stepped);
        auto changed = items.at(1).at(0).value<QList<QString>>();
        // One record left and another came, and both IDs are reported. Sorting keeps the test from
        // depending on the order in which the model lists them.
        std::sort(changed.begin(), changed.end());
        QCOMPARE(changed, (QList<QString>{QStringLiteral("a1"), QStringLiteral("new")}));
    }

    void theLastRecordGoingEndsARemoveAllConfirmation()
    {
        FakeDownloadService service;
        service.held = twoSeasons();
        DownloadsModel model(service, nullptr);
        QSignalSpy has(&model, &DownloadsModel::hasRecordsChanged);
        QSignalSpy removal(&model, &DownloadsModel::removalChanged);

        model.askToRemoveAll();
        // Three records, one of them unfinished, and 0 bytes because the finished episodes were
        // made without a size.
        QCOMPARE(model.removal(), Removal::confirming(3, 1, 0));
        // With one record left the confirmation stays open, and `hasRecords` is still true, so it
        // sends nothing.
        service.setRecords(service.held.first(1));
        QCOMPARE(model.removal().kind, Removal::Kind::confirming);
        QCOMPARE(has.count(), 0);

        service.setRecords({});
        QCOMPARE(model.removal(), Removal{});
        // One signal for opening the confirmation and one for its end. The drop from three records
        // to one in between sent none.
        QCOMPARE(removal.count(), 2);
        QVERIFY(!model.hasRecords());
        QCOMPARE(has.count(), 1);
    }

    void thePathIsCutWhereItsShowOrSeasonLostItsLastRecord()
    {
        FakeDownloadService service;
        service.held = twoSeasons();
        DownloadsModel model(service, nullptr);
        const QString a = QStringLiteral("show-a");
        // Three levels deep: the show, its season 2, and a detail page on top. A cut at one level
        // also takes the levels above it.
        const RouteStack full{Route::downloadedShow(a),
                              Route::downloadedSeason(a, 2),
                              Route::detail(QStringLiteral("a2"))};
        model.setPath(full);
        QSignalSpy path(&model, &AbstractDownloadsModel::pathChanged);

        service.notify();
        QCOMPARE(model.path(), full);
        QCOMPARE(path.count(), 0);

        // Only `a1` of season 1 remains. Season 2 has lost its last record, so its route and the
        // detail go, while the show still has a record and stays.
        service.setRecords(service.held.first(1));
        QCOMPARE(model.path(), RouteStack{Route::downloadedShow(a)});
        QCOMPARE(path.count(), 1);

        // With just the film left the show has no record either, so the cut falls at the bottom
        // and empties the path.
        service.setRecords({twoSeasons().last()});
        QVERIFY(model.path().isEmpty());
        QCOMPARE(model.pathCount(), 0);
    }

    void observedFieldsNotifyOnlyOnChangeButSeasonStartsOnEveryWrite()
    {
        FakeDownloadService service;
        DownloadsModel model(service, nullptr);
        QSignalSpy offline(&model, &AbstractDownloadsModel::offlineChanged);
        QSignalSpy account(&model, &AbstractDownloadsModel::offlineAccountShownChanged);
        QSignalSpy path(&model, &AbstractDownloadsModel::pathChanged);
        QSignalSpy starts(&model, &DownloadsModel::seasonStartsChanged);
        QSignalSpy deletion(&model, &DownloadsModel::seasonDeletionChanged);
        QSignalSpy alert(&model, &DownloadsModel::unsupportedAlertChanged);

        // The second round writes the same values again. Only `seasonStarts` signals twice, so its
        // listeners must cope with a notice that brings nothing new.
        for (int write = 0; write < 2; ++write) {
            model.setOffline(true);
            model.setOfflineAccountShown(true);
            model.setPath({Route::detail(QStringLiteral("x"))});
            model.setSeasonStarts({});
            model.setSeasonDeletion(SeasonDeletion{});
            model.setUnsupportedAlert(UnsupportedDownload{movieItem(QStringLiteral("m"))});
        }
        QCOMPARE(offline.count(), 1);
        QCOMPARE(account.count(), 1);
        QCOMPARE(path.count(), 1);
        QCOMPARE(starts.count(), 2);
        QCOMPARE(deletion.count(), 1);
        QCOMPARE(alert.count(), 1);

        // The first call takes the single route away and the second finds the path empty and sends
        // nothing, which makes two signals together with the earlier write.
        model.removeLastRoute();
        model.removeLastRoute();
        QCOMPARE(path.count(), 2);
    }

    void lookups()
    {
        FakeDownloadService service;
        // Two records share one ID to show which of them a lookup finds: the first in the list.
        auto first = recordOf(movieItem(QStringLiteral("twice")), DownloadState::failed(), 5);
        auto second = recordOf(movieItem(QStringLiteral("twice")), DownloadState::downloaded(), 7);
        service.held = {first, second, recordOf(movieItem(QStringLiteral("other")), DownloadState::queued(), 11)};
        DownloadsModel model(service, nullptr);

        QCOMPARE(model.record(QStringLiteral("twice")), std::optional(first));
        QVERIFY(!model.record(QStringLiteral("none")));
        // The answer follows the first match, which failed, even though a later record with the
        // same ID is downloaded.
        QVERIFY(!model.isDownloaded(QStringLiteral("twice")));
        // 5 + 7 + 11 = 23: the total counts duplicates and unfinished records, unlike the sizes in
        // the removal prompts.
        QCOMPARE(model.totalByteSize(), 23);
    }

    void buttonState_data()
    {
        QTest::addColumn<DownloadState>("state");
        QTest::addColumn<ui::DownloadButtonState>("button");

        QTest::newRow("downloading shows its progress")
            << DownloadState::downloading(0.4) << ui::DownloadRules::progress(0.4);
        // A queued download gets the progress form at 0 and not a settled one, so the button
        // cannot tell it from a download that has just begun.
        QTest::newRow("queued shows no progress yet") << DownloadState::queued() << ui::DownloadRules::progress(0);
        QTest::newRow("waiting") << DownloadState::waitingForWiFi()
                                 << ui::DownloadRules::settled(ui::DownloadKind::WaitingForWiFi);
        QTest::newRow("downloaded") << DownloadState::downloaded()
                                    << ui::DownloadRules::settled(ui::DownloadKind::Downloaded);
        QTest::newRow("failed") << DownloadState::failed() << ui::DownloadRules::settled(ui::DownloadKind::Failed);
    }

    void buttonState()
    {
        QFETCH(DownloadState, state);
        QFETCH(ui::DownloadButtonState, button);
        FakeDownloadService service;
        service.held = {recordOf(movieItem(QStringLiteral("m")), state)};
        DownloadsModel model(service, nullptr);
        QCOMPARE(model.state(QStringLiteral("m")), button);
        // An ID without a record is an ordinary case and yields the idle button.
        QCOMPARE(model.state(QStringLiteral("absent")), ui::DownloadRules::settled(ui::DownloadKind::Idle));
    }

    void theStorageProblemFollowsTheNotices()
    {
        FakeDownloadService service;
        DownloadsModel model(service, nullptr);
        QSignalSpy problem(&model, &DownloadsModel::storageProblemChanged);

        service.problem = StorageError{QStringLiteral("No space left on device")};
        service.notify();
        QCOMPARE(model.storageProblem(), std::optional<QString>(QStringLiteral("No space left on device")));
        QCOMPARE(model.property("storageProblem").toString(), QStringLiteral("No space left on device"));
        // A notice with the same problem is silent, so the count stays at 1 until the problem goes
        // away.
        service.notify();
        QCOMPARE(problem.count(), 1);

        service.problem.reset();
        service.notify();
        QVERIFY(!model.storageProblem());
        // Without a problem the property holds an invalid `QVariant`, not an empty string, which
        // is how QML code can tell the two apart.
        QVERIFY(!model.property("storageProblem").isValid());
        QCOMPARE(problem.count(), 2);
    }

    void theModelCanGoWhileItsWatcherARemovalAndASeasonStartWait()
    {
        FakeDownloadService service;
        const QString a = QStringLiteral("show-a");
        service.held = twoSeasons();
        // The query captures a copy of this call, and the test later answers through its own, so
        // the wait can be ended after the model is gone.
        Call<std::optional<Duration>> unsent(QStringLiteral("unsent position"));
        auto model =
            std::make_unique<DownloadsModel>(service, nullptr, DownloadsQueries{.unsentPosition = [unsent](QString) {
                                                 return answerOf(unsent);
                                             }});
        const auto removal = model->removeShow(a);
        const auto start = model->startDownloads({episodeItem(QStringLiteral("a3"), a, 1, 3)});
        // This one waits for the unsent position before it writes user data, so nothing has
        // reached the service for it yet.
        const auto userData = model->applyServerUserData(QStringLiteral("a1"), UserData{}, 1);
        QCOMPARE(service.removals.size(), 1);
        QCOMPARE(service.batches.size(), 1);

        // From here each answer arrives after the model's end. The continuations may no longer
        // touch the model, yet the three tasks must still finish for whoever holds them.
        model.reset();
        service.removals.first().give(true);
        service.batches.first().give(
            {DownloadStartFailure{episodeItem(QStringLiteral("a3"), a, 1, 3), ZaveloError::unauthorized()}});
        unsent.give(std::nullopt);
        // The service outlives the model, so a notice sent now must not reach the destroyed
        // object.
        service.notify();
        QVERIFY(service.userDataWrites.isEmpty());
        QVERIFY(removal.isFinished());
        QVERIFY(start.isFinished());
        // The batch reported a failure for `a3`, but with the model gone the start ends with an
        // empty result instead of passing it on.
        QVERIFY(!start.result());
        QVERIFY(userData.isFinished());
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadsModelTest)

} // namespace tst_downloadsmodel

#include "tst_downloadsmodel.moc"
