// Sending stored positions as stop reports: what is sent, what is removed, where the flush stops, and the exact
// requests the real client makes for them.

#include "playback/reports/FilePendingReportStore.h"
#include "playback/reports/PendingReports.h"
#include "server/JellyfinClient.h"
#include "tests/fakeserver/FakeJellyfinServer.h"
#include "tests/playback/support/PendingReportDoubles.h"
#include "tests/support/AwaitTask.h"
#include "tests/support/TestClient.h"
#include "tests/support/TestMain.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

namespace tst_pendingreports_flush
{

using namespace zavelo;
using PendingReports::FlushResult;

namespace
{

// The source is derived from the item ID ("a" gives "a-source"), so a report that mixed up two
// items would not compare equal.
PendingReport at(const QString &itemID, Duration position)
{
    return {itemID, itemID + QStringLiteral("-source"), position};
}

// Named by their order of item ID, which is also the order a flush sends them in.
const PendingReport first = at(QStringLiteral("a"), Duration::seconds(10));
const PendingReport second = at(QStringLiteral("b"), Duration::seconds(20));
const PendingReport third = at(QStringLiteral("c"), Duration::seconds(30));

QList<PendingReport> stored(PendingReportStore &store)
{
    const auto all = awaitTask(store.all());
    return all && all->ok() ? all->value() : QList<PendingReport>();
}

// Stands in for a player that saves while a flush is running. The item ID is taken by value so
// that the coroutine owns its copy across the suspension; the store is only referenced and has to
// outlive the task.
Task<> saveNewer(PendingReportStore &store, QString itemID)
{
    const auto saved = co_await store.save(at(itemID, Duration::seconds(99)));
    Q_UNUSED(saved);
}

QStringList names(const char *spaced)
{
    return QString::fromLatin1(spaced).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Each test fills a real file store, runs PendingReports::flush on it and checks three things: the
// result, what reached the reporter, and what is still stored. The reporter is a recording double
// except in the last test, where the real client talks to a fake server. In FlushResult the first
// value says that the token was rejected, the second counts the accepted reports.
class PendingReportsFlushTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_directory;
    std::unique_ptr<FilePendingReportStore> m_store;

    FilePendingReportStore &store()
    {
        return *m_store;
    }
    void storeThree()
    {
        // Saved out of order on purpose: the order "a b c" seen later can't come from the order of
        // saving.
        for (const auto &report : {third, first, second})
            QVERIFY(awaitTask(store().save(report))->ok());
    }

private Q_SLOTS:
    void init()
    {
        m_directory = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<FilePendingReportStore>(m_directory->path());
    }
    void cleanup()
    {
        // Store before folder, since the folder is deleted with its QTemporaryDir.
        m_store.reset();
        m_directory.reset();
    }

    void emptyStoreSendsNothing()
    {
        RecordingReporter reporter;
        QCOMPARE(awaitTask(PendingReports::flush(store(), reporter)), FlushResult{});
        QCOMPARE(reporter.stopped.size(), 0);
    }

    // A store that can't be read gives the same result as an empty one, and its three positions
    // are still there for a later flush.
    void unreadableStoreSendsNothing()
    {
        storeThree();
        FlakyStore flaky(store());
        flaky.failReads = true;
        RecordingReporter reporter;
        QCOMPARE(awaitTask(PendingReports::flush(flaky, reporter)), FlushResult{});
        QCOMPARE(reporter.stopped.size(), 0);
        QCOMPARE(stored(store()).size(), 3);
    }

    // A rejected token would fail for the remaining reports as well, so the flush ends there: "b"
    // was tried, "c" was not, and both stay. An unreachable error concerns one report only; "c"
    // still goes out and just "b" stays.
    void outcomes_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<ZaveloError>("error");
        QTest::addColumn<QStringList>("skipping");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<FlushResult>("result");
        QTest::addColumn<QList<PendingReport>>("left");
        // The column needs a value in each row, but without a failing item the error is not used.
        const auto none = ZaveloError::unreachable();
        QTest::newRow("every position accepted, in item order")
            << QString() << none << QStringList() << names("a b c") << FlushResult{false, 3} << QList<PendingReport>();
        QTest::newRow("rejected token stops at once") << "b" << ZaveloError::unauthorized() << QStringList()
                                                      << names("a b") << FlushResult{true, 1} << QList({second, third});
        QTest::newRow("unreachable position stays, the rest go")
            << "b" << ZaveloError::unreachable() << QStringList() << names("a b c") << FlushResult{false, 2}
            << QList({second});
        // "z" has no stored position; a skip entry for an unknown item must have no effect.
        QTest::newRow("skipped items are neither sent nor removed")
            << QString() << none << names("b z") << names("a c") << FlushResult{false, 2} << QList({second});
    }
    void outcomes()
    {
        QFETCH(QString, failing);
        QFETCH(ZaveloError, error);
        QFETCH(QStringList, skipping);
        QFETCH(QStringList, sent);
        QFETCH(FlushResult, result);
        QFETCH(QList<PendingReport>, left);
        storeThree();
        RecordingReporter reporter;
        if (!failing.isEmpty())
            reporter.failures.insert(failing, error);

        const QSet<QString> skipSet(skipping.cbegin(), skipping.cend());
        QCOMPARE(awaitTask(PendingReports::flush(store(), reporter, skipSet)), result);
        QCOMPARE(reporter.stoppedItems(), sent);
        QCOMPARE(reporter.otherReports, 0);
        // Compares the whole report, so source and position are checked too and not just the item
        // ID.
        if (!sent.isEmpty())
            QCOMPARE(reporter.stopped.first(), first);
        QCOMPARE(stored(store()), left);
    }

    void positionSavedWhileTheReportWentOutStays()
    {
        storeThree();
        RecordingReporter reporter;
        QStringList accepted;
        // The closure runs after the server accepted a report and before its removal; a newer position saved
        // by then is not the one that was sent, and must survive.
        PendingReports::Accepted onAccepted = [this, &accepted](QString itemID) {
            accepted.append(itemID);
            // For "b" the stored 20 s becomes 99 s before the flush removes what it sent. The
            // removal names 20 s, no longer matches, and the new entry stays.
            return itemID == QStringLiteral("b") ? saveNewer(store(), itemID) : answered();
        };
        // "b" counts among the three: its report was accepted, whatever happened to the entry
        // afterwards.
        QCOMPARE(awaitTask(PendingReports::flush(store(), reporter, {}, onAccepted)), (FlushResult{false, 3}));
        QCOMPARE(accepted, names("a b c"));
        QCOMPARE(stored(store()), QList({at(QStringLiteral("b"), Duration::seconds(99))}));
    }

    // The count is of accepted reports, not of removed entries. A failed removal doesn't stop the
    // flush either: all three are attempted, and the positions that stay are there to be sent
    // again by the next one.
    void failedRemovalStillCountsAsSent()
    {
        storeThree();
        FlakyStore flaky(store());
        flaky.failRemovals = true;
        RecordingReporter reporter;
        QCOMPARE(awaitTask(PendingReports::flush(flaky, reporter)), (FlushResult{false, 3}));
        QCOMPARE(flaky.removals, 3);
        QCOMPARE(stored(store()).size(), 3);
    }

    void cancelledFlushStopsBeforeTheNextSend()
    {
        storeThree();
        RecordingReporter reporter;
        // Declared before the task exists because the closure below has to reach the task it
        // cancels; it must be filled before the first report is answered.
        std::optional<Task<FlushResult>> flush;
        reporter.answer = [&flush](PendingReport) {
            flush->cancel();
            return answered(Result<void>());
        };
        flush = PendingReports::flush(store(), reporter, {QStringLiteral("a")});
        // The cancel arrives while "b" is being answered. That report was accepted, so it is still
        // counted and its entry removed; only the next send, "c", doesn't happen. "a" stays
        // because it was skipped.
        QCOMPARE(awaitTask(*flush), (FlushResult{false, 1}));
        QCOMPARE(reporter.stoppedItems(), names("b"));
        QCOMPARE(stored(store()), QList({first, third}));
    }

    void stopReportsReachTheServerAsJellyfinExpectsThem()
    {
        QNetworkAccessManager network;
        // The server sits under a path prefix, so the request paths below also show that the
        // client keeps the base path of its address.
        FakeJellyfinServer server(FakeServerOptions{QStringLiteral("/jf")});
        QVERIFY(server.listen());
        const auto token = signInTestUser(server).token;
        const auto owned = makeTestClient(server.url(), token, network);
        auto &client = *owned;
        QVERIFY(
            awaitTask(store().save({QStringLiteral("f00d"), QStringLiteral("src-1"), Duration::milliseconds(754'321)}))
                ->ok());
        QVERIFY(awaitTask(store().save({QStringLiteral("beef"), QStringLiteral("src-2"), Duration::seconds(3)}))->ok());

        QCOMPARE(awaitTask(PendingReports::flush(store(), client)), (FlushResult{false, 2}));
        QStringList paths;
        for (const auto &request : server.requests())
            paths.append(QString::fromLatin1(request.method) + u' ' + request.path);
        // Two stored positions make exactly two requests: no start or progress report goes along
        // with them.
        QCOMPARE(paths,
                 QStringList({QStringLiteral("POST /jf/Sessions/Playing/Stopped"),
                              QStringLiteral("POST /jf/Sessions/Playing/Stopped")}));
        const auto reports = server.playbackReports();
        // "beef" was saved second but is sent first, by item ID. A tick is 100 nanoseconds, so 3 s
        // are 30'000'000 ticks.
        QCOMPARE(reports.at(0).body,
                 QJsonObject({{QStringLiteral("ItemId"), QStringLiteral("beef")},
                              {QStringLiteral("MediaSourceId"), QStringLiteral("src-2")},
                              {QStringLiteral("PositionTicks"), 30'000'000}}));
        // 754.321 s make 7'543'210'000 ticks, more than 32 bits can hold, hence the qint64.
        QCOMPARE(reports.at(1).body,
                 QJsonObject({{QStringLiteral("ItemId"), QStringLiteral("f00d")},
                              {QStringLiteral("MediaSourceId"), QStringLiteral("src-1")},
                              {QStringLiteral("PositionTicks"), qint64(7'543'210'000)}}));
        QCOMPARE(stored(store()), QList<PendingReport>());

        // A token the server no longer knows: the flush stops at the first report and keeps every position.
        QVERIFY(awaitTask(store().save(first))->ok());
        QVERIFY(awaitTask(store().save(second))->ok());
        server.revokeToken(token);
        QCOMPARE(awaitTask(PendingReports::flush(store(), client)), (FlushResult{true, 0}));
        // Still the two reports from before: the one sent with the revoked token was not recorded
        // as a playback report.
        QCOMPARE(server.playbackReports().size(), 2);
        QCOMPARE(stored(store()), QList({first, second}));
    }
};

ZAVELO_TEST_GUILESS_MAIN(PendingReportsFlushTest)

} // namespace tst_pendingreports_flush

#include "tst_pendingreports_flush.moc"
