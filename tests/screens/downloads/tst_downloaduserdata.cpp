/*
 * Drives a downloads model against a fake service to check what happens when played state and
 * positions arrive from the server for downloaded titles. A fixture holds one movie stored at 30
 * minutes, and the fake's `userDataWrites` records what the model decides to store. An answer
 * carries the stamp of its read, which the model compares with the title's floor; it then waits
 * for the position not yet sent and merges the two with the stored copy. Some tests let that wait
 * end at once, while others hold it open and change the record or the stored data meanwhile.
 */
#include "screens/downloads/model/DownloadsModel.h"
#include "tests/screens/downloads/support/FakeDownloadService.h"
#include "tests/screens/downloads/support/Records.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_downloaduserdata
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

Duration minutes(qint64 count)
{
    return Duration::seconds(count * 60);
}

// Returns its answer without waiting on anything, so `applyServerUserData` can run to its end
// inside the call. That is what lets `answer()` require a finished task straight away.
Task<std::optional<Duration>> immediately(std::optional<Duration> position)
{
    co_return position;
}

// Takes the call by value so that the coroutine keeps its own copy while suspended. The test holds
// another copy and ends the wait with `give()`.
Task<std::optional<Duration>> answerOf(Call<std::optional<Duration>> call)
{
    co_return co_await call;
}

UserData at(qint64 minute, bool played = false)
{
    return UserData{played, minutes(minute), std::nullopt};
}

/// A downloaded movie stored at 30 minutes, its unsent position given by `unsent`.
struct Fixture {
    FakeDownloadService service;
    // Declared after `service`, which it uses by reference, so that it is destroyed first.
    std::unique_ptr<DownloadsModel> model;
    std::optional<Duration> unsent;
    /// How the unsent position is answered; at once with `unsent` unless a test holds it.
    std::function<Task<std::optional<Duration>>()> unsentAnswer = [this] {
        // Reads `unsent` when the model asks and not when the fixture is built, so a test may set
        // the position after construction.
        return immediately(unsent);
    };

    // The record is put in `held` before the model is built, so the model starts with the movie
    // already downloaded. Changes made later go through `setRecords`.
    Fixture()
    {
        auto movie = movieItem(QStringLiteral("m"));
        movie.userData = at(30);
        service.held = {recordOf(movie)};
        // The query calls through `unsentAnswer` each time, so a test that replaces the function
        // afterwards still reaches the model.
        model = std::make_unique<DownloadsModel>(service, nullptr, DownloadsQueries{.unsentPosition = [this](QString) {
                                                     return unsentAnswer();
                                                 }});
    }
    // A failed `QVERIFY` leaves only this helper and the test goes on. Use it only where the
    // unsent position is answered at once; a held one would leave the task unfinished here.
    void answer(const UserData &userData, qint64 stamp)
    {
        const auto applying = model->applyServerUserData(QStringLiteral("m"), userData, stamp);
        QVERIFY(applying.isFinished());
    }
    // Keeps the order of the writes and drops their item IDs, so a comparison checks both how many
    // writes there were and which came last.
    QList<UserData> writes() const
    {
        QList<UserData> written;
        for (const auto &[itemID, userData] : service.userDataWrites)
            written.append(userData);
        return written;
    }
};

} // namespace

class DownloadUserDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titlesWithoutARecordAreLeftAlone()
    {
        Fixture f;
        f.model->recordUserData(at(5), QStringLiteral("other"));
        const auto applying = f.model->applyServerUserData(QStringLiteral("other"), at(5), 9);
        QVERIFY(applying.isFinished());
        QVERIFY(f.service.userDataWrites.isEmpty());

        // The refused answer moved no floor: once the title is downloaded, an older read still applies.
        f.service.setRecords(f.service.held + QList<DownloadRecord>{recordOf(movieItem(QStringLiteral("other")))});
        // Stamp 1 is lower than the refused answer's 9. Had the refusal raised the title's floor
        // to 9, this read would be dropped and no write would follow.
        const auto later = f.model->applyServerUserData(QStringLiteral("other"), at(5), 1);
        QVERIFY(later.isFinished());
        QCOMPARE(f.service.userDataWrites.size(), 1);
    }

    // Stamp 6 writes 50 minutes, then stamp 5 is dropped although 70 is further on: the order of
    // the reads decides, not the position. The floor is inclusive, so a second answer stamped 6
    // still writes 60.
    void answersApplyInTheOrderTheirReadsWereSent()
    {
        Fixture f;
        f.answer(at(50), 6);
        f.answer(at(70), 5);
        QCOMPARE(f.writes(), QList<UserData>{at(50)});
        // The same stamp as the last applied answer applies again.
        f.answer(at(60), 6);
        QCOMPARE(f.writes(), (QList<UserData>{at(50), at(60)}));
    }

    // The stamp taken before the mark falls below the new floor, while one raised after it passes.
    // Marking no titles at all still moves the clock on by one.
    void aFloorMarkDropsAnswersToEarlierReads()
    {
        Fixture f;
        const qint64 before = f.model->raiseSyncClock();
        f.model->markSyncFloor({QStringLiteral("m")});
        f.answer(at(50), before);
        QVERIFY(f.service.userDataWrites.isEmpty());
        const qint64 after = f.model->raiseSyncClock();
        f.answer(at(50), after);
        QCOMPARE(f.writes(), QList<UserData>{at(50)});

        const qint64 clock = f.model->syncClock();
        f.model->markSyncFloor({});
        QCOMPARE(f.model->syncClock(), clock + 1);
    }

    // The stamp is checked before the wait, so it has to hold after it as well. The answer is
    // suspended when the local write lands, and the single write left at the end is the local one.
    void aLocalWriteDuringTheUnsentPositionWaitDropsTheAnswer()
    {
        Fixture f;
        Call<std::optional<Duration>> unsent(QStringLiteral("unsent position"));
        f.unsentAnswer = [unsent] {
            return answerOf(unsent);
        };
        const auto applying = f.model->applyServerUserData(QStringLiteral("m"), at(50), 1);
        f.model->recordUserData(UserData{true, std::nullopt, std::nullopt}, QStringLiteral("m"));
        unsent.give(std::nullopt);
        QVERIFY(applying.isFinished());
        QCOMPARE(f.writes(), QList<UserData>{(UserData{true, std::nullopt, std::nullopt})});
    }

    void aRecordRemovedDuringTheWaitIsNotWritten()
    {
        Fixture f;
        Call<std::optional<Duration>> unsent(QStringLiteral("unsent position"));
        f.unsentAnswer = [unsent] {
            return answerOf(unsent);
        };
        const auto applying = f.model->applyServerUserData(QStringLiteral("m"), at(50), 1);
        // The record goes while the answer is suspended, so the model must look it up again once
        // the wait ends.
        f.service.setRecords({});
        unsent.give(std::nullopt);
        QVERIFY(applying.isFinished());
        QVERIFY(f.service.userDataWrites.isEmpty());
    }

    void theAnswerIsMergedWithTheStoredCopy_data()
    {
        QTest::addColumn<std::optional<Duration>>("unsent");
        QTest::addColumn<UserData>("server");
        QTest::addColumn<UserData>("stored");

        // The unsent 40 minutes beat the server's 10, and the title becomes unplayed because it is
        // being watched again. The server's third value, 2, is kept.
        QTest::newRow("an unsent position ahead of the server wins")
            << std::optional<Duration>(minutes(40)) << UserData{true, minutes(10), 2}
            << UserData{false, minutes(40), 2};
        // With nothing unsent, the stored 30 minutes are compared with the server's: 10 leaves 30
        // in place, and the next row's 50 replaces it.
        QTest::newRow("a stored position ahead of the server stays") << std::optional<Duration>() << at(10) << at(30);
        QTest::newRow("a server position ahead of the stored one is taken")
            << std::optional<Duration>() << at(50) << at(50);
        // Played overrides the comparison of positions: the stored 30 minutes are not carried
        // over, and the position ends up empty.
        QTest::newRow("a played title from the server is taken whole")
            << std::optional<Duration>() << UserData{true, std::nullopt, 0} << UserData{true, std::nullopt, 0};
    }

    void theAnswerIsMergedWithTheStoredCopy()
    {
        QFETCH(std::optional<Duration>, unsent);
        QFETCH(UserData, server);
        QFETCH(UserData, stored);
        Fixture f;
        f.unsent = unsent;
        f.answer(server, 1);
        QCOMPARE(f.writes(), QList<UserData>{stored});
    }
};

ZAVELO_TEST_GUILESS_MAIN(DownloadUserDataTest)

} // namespace tst_downloaduserdata

#include "tst_downloaduserdata.moc"
