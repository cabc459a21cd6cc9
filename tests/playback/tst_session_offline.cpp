// A downloaded title played without the server: where the player was when it closed is the position kept, and the
// one the flush sends once the server can be reached again.

#include "playback/reports/FilePendingReportStore.h"
#include "playback/reports/PendingReports.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/playback/support/PendingReportDoubles.h"
#include "tests/playback/support/ScriptedEngine.h"
#include "tests/playback/support/SessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace tst_session_offline
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// The request path by which the test picks the stop reports out of what the fake server received.
const QString stopped = QStringLiteral("/Sessions/Playing/Stopped");

/// Answers as the reporter of offline playback does: the server hears nothing.
class UnreachableReporter final : public PlaybackReporter
{
public:
    Task<Result<void>> reportStart(QString, QString, Duration, std::optional<QString>) override
    {
        return unreachable();
    }
    Task<Result<void>> reportProgress(QString, QString, Duration, std::optional<QString>) override
    {
        return unreachable();
    }
    Task<Result<void>> reportPause(QString, QString, Duration, std::optional<QString>) override
    {
        return unreachable();
    }
    Task<Result<void>> reportStopped(QString, QString, Duration, std::optional<QString>) override
    {
        return unreachable();
    }
    // Gives no address to stream from, so playback depends on the file the locator names.
    Result<QUrl> streamURL(const QString &) override
    {
        return ZaveloError::unreachable();
    }

private:
    static Task<Result<void>> unreachable()
    {
        return answered(Result<void>(ZaveloError::unreachable()));
    }
};

Duration at(double seconds)
{
    return Duration::fromSeconds(seconds);
}

} // namespace

// The session plays with a scripted engine, a manual clock and a reporter that always fails, so
// the position at the close can only end up in the pending store. The test reads it back from
// there, then flushes the same store through the fixture's client and compares what the fake
// server received.
class SessionOfflineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void flushSendsThePositionAtTheClose_data();
    void flushSendsThePositionAtTheClose();

private:
    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_directory;
    const QString m_id = catalogid::arrival;
};

void SessionOfflineTest::init()
{
    m_fixture = std::make_unique<SessionFixture>();
    QVERIFY(m_fixture->setUp());
    m_directory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_directory->isValid());
}

void SessionOfflineTest::cleanup()
{
    // The fixture has to finish cleanly before it is destroyed; the directory with the stored
    // positions goes after it.
    QVERIFY(m_fixture->finish());
    m_fixture.reset();
    m_directory.reset();
}

void SessionOfflineTest::flushSendsThePositionAtTheClose_data()
{
    QTest::addColumn<double>("closeAt");
    QTest::addColumn<bool>("quits");
    // 41 lies before the start at 54, the reported 64.68 and the later 67, while 70 lies after
    // them all. Keeping the highest position would fail the first two rows, and keeping the last
    // reported one would fail every row.
    QTest::newRow("player closed after going back") << 41.0 << false;
    QTest::newRow("application quit after going back") << 41.0 << true;
    QTest::newRow("player closed further than the last report") << 70.0 << false;
}

void SessionOfflineTest::flushSendsThePositionAtTheClose()
{
    QFETCH(double, closeAt);
    QFETCH(bool, quits);
    auto &fixture = *m_fixture;
    // Shared with the session, so the test reads and flushes the very store the session wrote to.
    const auto store = std::make_shared<FilePendingReportStore>(m_directory->path());
    auto setup = fixture.setup(movie(m_id, at(54)), mp4Source(m_id));
    setup.reporter = std::make_shared<UnreachableReporter>();
    setup.pendingStore = store;
    const auto file = QUrl::fromLocalFile(m_directory->filePath(QStringLiteral("download.mp4")));
    // Every item gets the same local path. The test puts no file there, since the scripted engine
    // takes the place of a real player.
    setup.locator = MediaLocator::offlineOnly([file](const QString &) {
        return std::optional(file);
    });
    ScriptedEngines engines;
    setup.makePlayer = [&engines](const PlayerRequest &request) -> std::unique_ptr<PlayerEngine> {
        auto engine = std::make_unique<ScriptedEngine>(request, nullptr);
        // The list keeps a plain pointer while ownership passes to the caller, so the engine may
        // be used here only as long as the session keeps it.
        engines.append(engine.get());
        return engine;
    };
    auto *session = fixture.play(std::move(setup));
    QTRY_COMPARE(engines.size(), 1);
    ScriptedEngine &engine = *engines.first();
    // Set before the events, so that a session reading the position on `ready` or `playing` finds
    // 54.
    engine.position = at(54);
    engine.send(PlayerEvent::Kind::ready);
    engine.send(PlayerEvent::Kind::playing);
    QTRY_COMPARE(session->state().kind(), PlaybackState::Kind::playing);

    // Ten seconds in, a progress report the server never hears; then on a little, and back.
    engine.position = at(64.68);
    // One whole interval brings exactly one report, made at 64.68.
    fixture.clock->advance(PlaybackSession::progressInterval);
    QCOMPARE(session->positionReports(), 1);
    engine.position = at(67);
    fixture.clock->advance(Duration::seconds(2));
    // The clock doesn't move after this, so no timed report can pick up the new position: only the
    // close itself can store it.
    engine.position = at(closeAt);

    // Stopping is a task that is waited for. The quit path is a plain call with nothing to await,
    // and the position must be in the store for the read that follows.
    if (quits)
        session->writePositionBeforeExit();
    else
        QVERIFY(finishes(session->stop()));
    const auto kept = awaitTask(store->report(m_id));
    // Three separate conditions: the read finished, it succeeded, and the store holds an entry for
    // this title.
    QVERIFY(kept && kept->ok() && kept->value());
    QCOMPARE(kept->value()->position.toSeconds(), closeAt);

    // The server is back.
    const auto flushed = awaitTask(PendingReports::flush(*store, *fixture.client));
    QCOMPARE(flushed, std::optional(PendingReports::FlushResult{false, 1}));
    const auto stops = fixture.reports(stopped);
    // The session's own reports all went to the unreachable reporter, so this single stop comes
    // from the flush.
    QCOMPARE(stops.size(), 1);
    QCOMPARE(reportedSeconds(stops.first()), closeAt);
}

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SessionOfflineTest)

} // namespace tst_session_offline

#include "tst_session_offline.moc"
