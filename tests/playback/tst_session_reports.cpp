// A session's start and reports against the fake server, with the real engine and the manual clock.

#include "playback/MpvPlayer.h"
#include "tests/fakeserver/FakeCatalog.h"
#include "tests/playback/support/SessionFixture.h"
#include "tests/support/PlayerTestMain.h"

#include <QTcpServer>
#include <QtTest>

namespace tst_session_reports
{

using namespace zavelo;
using namespace zavelo::test;

namespace
{

// Limit in real milliseconds for the engine and the server. Advancing the manual clock doesn't
// shorten these waits.
constexpr int wait = 15000;
// This path is also the beginning of the two below. The tests count one start even after progress
// reports have arrived, so the reports must be matched by more than a common beginning.
const QString playing = QStringLiteral("/Sessions/Playing");
const QString progress = QStringLiteral("/Sessions/Playing/Progress");
const QString stopped = QStringLiteral("/Sessions/Playing/Stopped");

// A stream lookup that fails. The error is taken by value because a coroutine keeps its parameters
// in its own frame; a reference could outlive the caller's object.
Task<Result<QUrl>> failing(ZaveloError error)
{
    co_return error;
}

// A stream lookup that succeeds with the given address, taken by value for the same reason.
Task<Result<QUrl>> answering(QUrl url)
{
    co_return url;
}

// A file lookup for an item that hasn't been downloaded, which leaves a locator with the server's
// stream or with nothing.
std::optional<QUrl> noFile(const QString &)
{
    return std::nullopt;
}

/// Counts how often the named activity began and ended.
class CountingActivity : public BackgroundActivity
{
public:
    // The callback passed in is ignored. The returned function ends the activity and counts each
    // call, so ending twice would show as 2. It holds a plain pointer to this object, which
    // therefore must outlive it.
    std::function<void()> begin(std::function<void()>) override
    {
        begun += 1;
        return [this] {
            ended += 1;
        };
    }

    int begun = 0;
    int ended = 0;
};

} // namespace

// Two times run side by side here: the engine plays in real time, while progress reports follow
// the manual clock. A test therefore waits until the state is playing, then advances the clock,
// then waits for the server to receive the report. What the session wrote to the pending store is
// checked apart from what the server heard.
class SessionReportsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void reportsStartProgressPauseAndOneStop();
    void startPosition_data();
    void startPosition();
    void unplayableRouteStartsNothing();
    void startOutcome_data();
    void startOutcome();
    void acceptedStopClearsTheItemsPendingPosition_data();
    void acceptedStopClearsTheItemsPendingPosition();
    void unauthorizedReportStopsTheSession();
    void retryStartsAgainWhereItBrokeOff();
    void leavingTheForegroundKeepsThePosition();
    void droppedSessionRetiresItsEngine();
    void queueKeepsOnlyTheLastOfTrailingProgressReports();

private:
    PlaybackSession *play(PlaybackSessionSetup setup);

    TestMedia m_media;
    std::unique_ptr<SessionFixture> m_fixture;
    const QString m_id = catalogid::arrival;
};

void SessionReportsTest::initTestCase()
{
    QVERIFY(m_media.make());
}

void SessionReportsTest::init()
{
    m_fixture = std::make_unique<SessionFixture>();
    QVERIFY(m_fixture->setUp());
    // Every test starts with a stream that plays directly; those that need another source replace
    // the locator in their setup.
    m_fixture->streamDirectly(m_id, m_media.mp4());
}

void SessionReportsTest::cleanup()
{
    // Finishing comes before the reset, so that a session still running is wound up while its
    // server and store exist.
    QVERIFY(m_fixture->finish());
    m_fixture.reset();
}

// The fixture owns the session. The returned pointer holds until the fixture or its session is
// reset.
PlaybackSession *SessionReportsTest::play(PlaybackSessionSetup setup)
{
    return m_fixture->play(std::move(setup));
}

void SessionReportsTest::reportsStartProgressPauseAndOneStop()
{
    auto &fixture = *m_fixture;
    auto *session = play(fixture.setup(movie(m_id), mp4Source(m_id)));
    // Filled in the order in which the server accepts the reports. The list expected at the end
    // has no entry for the start report.
    QList<PlaybackReportKind> accepted;
    session->onReportAccepted = [&accepted](PlaybackReportKind kind) {
        accepted.append(kind);
    };
    // The spy is connected before the event loop runs, so it also catches the change from
    // preparing to playing.
    QSignalSpy states(session, &PlaybackSession::stateChanged);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(playing).size(), 1, wait);
    const auto start = fixture.reports(playing).first();
    QCOMPARE(start.value(QStringLiteral("ItemId")).toString(), m_id);
    QCOMPARE(start.value(QStringLiteral("MediaSourceId")).toString(), m_id);
    // A direct stream has no play session on the server, so the key is left out altogether.
    QVERIFY(!start.contains(QStringLiteral("PlaySessionId")));
    QVERIFY(session->player());

    // Ten seconds on the session's clock make one progress report.
    fixture.clock->advance(Duration::seconds(9));
    // Nine seconds make no report, and the tenth makes the first. The session's own count changes
    // as the clock advances, while the server's count has to be waited for.
    QCOMPARE(session->positionReports(), 0);
    fixture.clock->advance(Duration::seconds(1));
    QCOMPARE(session->positionReports(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(progress).size(), 1, wait);
    QCOMPARE(fixture.reports(progress).first().value(QStringLiteral("IsPaused")), QJsonValue(false));

    session->player()->setPaused(true);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::paused, wait);
    // A pause goes to the same path as progress, so the server now counts two, while
    // positionReports() stays at 1 because it counts only the timed ones.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(progress).size(), 2, wait);
    QCOMPARE(fixture.reports(progress).last().value(QStringLiteral("IsPaused")), QJsonValue(true));
    // A paused title makes no progress reports.
    fixture.clock->advance(Duration::seconds(30));
    QCOMPARE(session->positionReports(), 1);
    QCOMPARE(fixture.reports(playing).size(), 1);
    // Each change of state was told once: preparing to playing, playing to paused.
    QCOMPARE(states.size(), 2);

    QVERIFY(finishes(session->stop()));
    // A second stop must finish too and send nothing, which the single stop report below confirms.
    QVERIFY(finishes(session->stop()));
    QVERIFY(finishes(session->waitForReports()));
    QVERIFY(!session->player());
    const auto stops = fixture.reports(stopped);
    QCOMPARE(stops.size(), 1);
    QVERIFY(qAbs(reportedSeconds(stops.first()) - session->lastPosition().toSeconds()) < 0.001);
    QVERIFY(session->lastPosition() > Duration());
    // The server accepted the stop, so no position is left waiting in the store.
    QVERIFY(!fixture.store->entry(m_id));
    QCOMPARE(
        accepted,
        (QList<PlaybackReportKind>{PlaybackReportKind::progress, PlaybackReportKind::pause, PlaybackReportKind::stop}));
    // Stopping doesn't change the state: the session was paused and stays so.
    QCOMPARE(session->state().kind(), PlaybackState::Kind::paused);
}

// Saved is what the server knows and pending is what the store still holds; -1 stands for none.
// When resuming, the further of the two wins: saved 2 and pending 3 start at 3, saved 3 and
// pending 2 start at 3 as well.
void SessionReportsTest::startPosition_data()
{
    QTest::addColumn<bool>("fromBeginning");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("pendingSource");
    QTest::addColumn<int>("expected");
    QTest::newRow("further unconfirmed position wins") << false << 2 << 3 << m_id << 3;
    QTest::newRow("further saved position wins") << false << 3 << 2 << m_id << 3;
    // The pending entry is looked up by item, not by media source: 4 seconds noted for another
    // source still beat the saved 1.
    QTest::newRow("unconfirmed position of another source still counts")
        << false << 1 << 4 << QStringLiteral("other-source") << 4;
    QTest::newRow("nothing saved starts at zero") << false << -1 << -1 << m_id << 0;
    // Both positions exist in this row, so a start at 0 shows that neither was used.
    QTest::newRow("from the beginning asks no store") << true << 2 << 3 << m_id << 0;
}

void SessionReportsTest::startPosition()
{
    QFETCH(bool, fromBeginning);
    QFETCH(int, saved);
    QFETCH(int, pending);
    QFETCH(QString, pendingSource);
    QFETCH(int, expected);
    auto &fixture = *m_fixture;
    // Zero would be a real position, so only a negative number leaves the store empty.
    if (pending >= 0)
        fixture.store->put({m_id, pendingSource, Duration::seconds(pending)});
    const auto item = movie(m_id, saved >= 0 ? std::optional(Duration::seconds(saved)) : std::nullopt);
    auto setup = fixture.setup(item, mp4Source(m_id));
    setup.mode = fromBeginning ? PlaybackStartMode::beginning : PlaybackStartMode::resume;
    QList<PlayerRequest> requests;
    // Records each request before the fixture's factory makes the real engine, so the start
    // position can be checked as the engine receives it.
    setup.makePlayer = [&requests, make = fixture.makePlayer](const PlayerRequest &request) {
        requests.append(request);
        return make(request);
    };
    auto *session = play(setup);
    // The engine is made only after the media has been located, so the request arrives some time
    // after play() returns.
    QTRY_COMPARE_WITH_TIMEOUT(requests.size(), 1, wait);
    QCOMPARE(requests.first().start, Duration::seconds(expected));
    QVERIFY(requests.first().directPlay);
    QCOMPARE(requests.first().audioTracks.size(), 2);
    // The session already counts the start as its last position, before anything has played.
    QCOMPARE(session->lastPosition(), Duration::seconds(expected));
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    // The engine must really have begun there and not only been asked to. A tenth of a second is
    // allowed, so a start at 3 passes from 2.9 on.
    QVERIFY(session->player()->property(QStringLiteral("time-pos")).toDouble() >= expected - 0.1);
}

void SessionReportsTest::unplayableRouteStartsNothing()
{
    auto &fixture = *m_fixture;
    auto source = mp4Source(m_id);
    // Changing the container alone would lead to a remux. The codec is changed as well, which
    // leaves neither direct play nor remux.
    source.container = Container::other(QStringLiteral("avi"));
    source.videoCodec = VideoCodec::other(QStringLiteral("mpeg4"));
    auto setup = fixture.setup(movie(m_id, Duration::seconds(2)), source);
    bool made = false;
    // Returning no engine is enough here, because the test requires that the factory isn't called.
    setup.makePlayer = [&made](const PlayerRequest &) -> std::unique_ptr<PlayerEngine> {
        made = true;
        return nullptr;
    };
    auto *session = play(setup);
    // The state is final as soon as play() returns, and it gives the same reason as the route
    // computed from the source.
    QCOMPARE(session->state(), PlaybackState::unplayable(*playbackRoute(source).reason()));
    QVERIFY(!session->audioActive());
    // Stopping and both waits must also finish for a session that has nothing to stop, report or
    // close.
    QVERIFY(finishes(session->stop()));
    QVERIFY(finishes(session->waitForReports()));
    QVERIFY(finishes(session->waitForClose()));
    QVERIFY(!made);
    QVERIFY(fixture.server->playbackReports().isEmpty());
    // The item came with a saved position of 2 seconds, yet a session that didn't play writes
    // nothing to the store.
    QVERIFY(!fixture.store->entry(m_id));
}

// Whole states are compared, not just their kinds, so the position of an interruption and the
// reason for an unplayable source count too.
void SessionReportsTest::startOutcome_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<PlaybackState>("expected");
    QTest::newRow("stream refused for the credentials is unauthorized")
        << QStringLiteral("unauthorized") << PlaybackState(PlaybackState::Kind::unauthorized);
    // The item resumes at 2 seconds. Nothing plays, so the interruption keeps that position
    // instead of falling back to zero.
    QTest::newRow("offline without the downloaded file is interrupted at the start")
        << QStringLiteral("offline") << PlaybackState::interrupted(Duration::seconds(2));
    QTest::newRow("remux needed without a remux service is unplayable")
        << QStringLiteral("no remux") << PlaybackState::unplayable(Reason::container(QStringLiteral("mkv")));
    QTest::newRow("downloaded file plays though the server would remux")
        << QStringLiteral("downloaded") << PlaybackState(PlaybackState::Kind::playing);
}

void SessionReportsTest::startOutcome()
{
    QFETCH(QString, where);
    QFETCH(PlaybackState, expected);
    auto &fixture = *m_fixture;
    auto source = mp4Source(m_id);
    auto setup = fixture.setup(movie(m_id, Duration::seconds(2)), source);
    if (where == QLatin1String("unauthorized")) {
        // No file is found, so the locator goes on to the stream, whose lookup fails with the
        // unauthorized error before any engine is involved.
        setup.locator = MediaLocator{noFile,
                                     [](QString) {
                                         return failing(ZaveloError::unauthorized());
                                     },
                                     fixture.client,
                                     false};
    } else if (where == QLatin1String("offline")) {
        setup.locator = MediaLocator::offlineOnly(noFile);
    } else {
        // The last two rows share this source, whose container needs a remux. Only the locator
        // differs: without a remux service the container makes it unplayable, while a file on disk
        // plays whatever the route for streaming would be.
        source.container = Container::other(QStringLiteral("mkv"));
        setup.source = source;
        const auto file = QUrl::fromLocalFile(m_media.mp4());
        setup.locator = where == QLatin1String("no remux") ? MediaLocator::streamsOnly(fixture.client)
                                                           : MediaLocator::offlineOnly([file](const QString &) {
                                                                 return std::optional(file);
                                                             });
    }
    auto *session = play(setup);
    QTRY_COMPARE_WITH_TIMEOUT(session->state(), expected, wait);
    // Holds for every row: none of these starts may ask the server for a remuxed stream.
    QCOMPARE(fixture.requestCount(QStringLiteral("/PlaybackInfo")), 0);
}

void SessionReportsTest::acceptedStopClearsTheItemsPendingPosition_data()
{
    QTest::addColumn<bool>("serverAccepts");
    QTest::newRow("accepted stop after going back clears the further position") << true;
    QTest::newRow("refused stop keeps the furthest position") << false;
}

void SessionReportsTest::acceptedStopClearsTheItemsPendingPosition()
{
    QFETCH(bool, serverAccepts);
    auto &fixture = *m_fixture;
    // Left unconfirmed by an earlier run that went further than this one.
    const PendingReport further{m_id, m_id, Duration::seconds(5)};
    // Five seconds lie beyond what this run will reach before it is stopped.
    fixture.store->put(further);
    if (!serverAccepts)
        fixture.server->forceResponse(stopped, 500);
    auto setup = fixture.setup(movie(m_id), mp4Source(m_id));
    // Resuming would start at the pending 5 seconds, and the run could then no longer end before
    // that position.
    setup.mode = PlaybackStartMode::beginning;
    auto *session = play(setup);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    QVERIFY(finishes(session->stop()));
    QVERIFY(finishes(session->waitForReports()));
    // Requests are counted here, refused ones included. There is one in both rows, so a refused
    // stop isn't sent again.
    QCOMPARE(fixture.requestCount(stopped), 1);
    // Confirms the premise: this run ended before the pending position.
    QVERIFY(session->lastPosition() < further.position);
    // An accepted stop empties the entry even though it held a further position, because the
    // server now knows the latest one. After a refusal the entry stays at 5 seconds: the earlier
    // position of this run doesn't overwrite it.
    const std::optional<PendingReport> expected = serverAccepts ? std::optional<PendingReport>() : further;
    QCOMPARE(fixture.store->entry(m_id), expected);
}

void SessionReportsTest::unauthorizedReportStopsTheSession()
{
    auto &fixture = *m_fixture;
    // Only progress is refused, so the session starts normally and meets the refusal with its
    // first timed report.
    fixture.server->forceResponse(progress, 401);
    auto *session = play(fixture.setup(movie(m_id), mp4Source(m_id)));
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    // Ten seconds make exactly one progress report due, and its refusal ends the session.
    fixture.clock->advance(Duration::seconds(10));
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::unauthorized, wait);
    QVERIFY(session->isStopped());
    QVERIFY(!session->player());
    QVERIFY(finishes(session->waitForReports()));
    // The position waits in the store for the next sign-in; the server hears no stop.
    const auto kept = fixture.store->entry(m_id);
    QVERIFY(kept);
    QCOMPARE(kept->position, session->lastPosition());
    // A stop on a session that has already stopped itself finishes without a request and leaves
    // the unauthorized state as it is.
    QVERIFY(finishes(session->stop()));
    QCOMPARE(fixture.requestCount(stopped), 0);
    QCOMPARE(session->state().kind(), PlaybackState::Kind::unauthorized);
}

void SessionReportsTest::retryStartsAgainWhereItBrokeOff()
{
    auto &fixture = *m_fixture;
    // Listening for a moment yields a port that was free. Once closed again, nothing answers
    // there, so the first attempt fails to connect.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // Shared with the locator below, so that changing the address later also changes what the
    // retry finds.
    auto url = std::make_shared<QUrl>(QStringLiteral("http://127.0.0.1:%1/media").arg(closed.serverPort()));
    closed.close();
    auto setup = fixture.setup(movie(m_id, Duration::seconds(2)), mp4Source(m_id));
    setup.locator = MediaLocator{noFile,
                                 [url](QString) {
                                     return answering(*url);
                                 },
                                 fixture.client,
                                 false};
    auto *session = play(setup);
    // Nothing was played before the failure, so the interruption lies at the start position of 2
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(session->state(), PlaybackState::interrupted(Duration::seconds(2)), wait);
    *url = QUrl::fromLocalFile(m_media.mp4());
    session->retry();
    // The retry leaves the interrupted state at once, before the media is located again.
    QCOMPARE(session->state().kind(), PlaybackState::Kind::preparing);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    // The retry starts at the kept 2 seconds, less a tenth for tolerance.
    QVERIFY(session->player()->property(QStringLiteral("time-pos")).toDouble() >= 1.9);
    // The failed attempt didn't get as far as playing, so the only start report is the retry's.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(playing).size(), 1, wait);
}

void SessionReportsTest::leavingTheForegroundKeepsThePosition()
{
    auto &fixture = *m_fixture;
    auto setup = fixture.setup(movie(m_id), mp4Source(m_id));
    const auto background = std::make_shared<CountingActivity>();
    setup.background = background;
    auto *session = play(setup);
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    // Some real playback is needed first, so that the written position can be told from the start
    // at zero.
    QTRY_VERIFY_WITH_TIMEOUT(session->player()->property(QStringLiteral("time-pos")).toDouble() > 0.5, wait);

    // The application is about to quit.
    session->writePositionBeforeExit();
    QVERIFY(session->lastPosition() > Duration::milliseconds(500));
    // The entry is there as soon as the call returns, with no wait: before an exit there may be no
    // event loop left to finish the write.
    QCOMPARE(fixture.store->entry(m_id), std::optional(PendingReport{m_id, m_id, session->lastPosition()}));

    // The application goes to the background: the position is kept and the player paused.
    QVERIFY(finishes(session->pauseForBackground()));
    QCOMPARE(background->begun, 1);
    // The activity ends before the returned task does, so both counts can be compared without
    // waiting.
    QCOMPARE(background->ended, 1);
    QCOMPARE(fixture.store->entry(m_id), std::optional(PendingReport{m_id, m_id, session->lastPosition()}));
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::paused, wait);
    // The server hears of the pause too, in addition to the position kept in the store.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.reports(progress).size(), 1, wait);
    QCOMPARE(fixture.reports(progress).first().value(QStringLiteral("IsPaused")), QJsonValue(true));
    // The title is paused already, so the second call finishes without beginning another activity.
    QVERIFY(finishes(session->pauseForBackground()));
    QCOMPARE(background->begun, 1);
}

void SessionReportsTest::droppedSessionRetiresItsEngine()
{
    auto &fixture = *m_fixture;
    auto *session = play(fixture.setup(movie(m_id), mp4Source(m_id)));
    bool confirmed = false;
    // Set before playback starts. Any accepted report raises the flag; here it is the progress
    // report made due below.
    session->onReportAccepted = [&confirmed](PlaybackReportKind) {
        confirmed = true;
    };
    QTRY_COMPARE_WITH_TIMEOUT(session->state().kind(), PlaybackState::Kind::playing, wait);
    // Nothing is on its way to the server when the owner goes.
    fixture.clock->advance(PlaybackSession::progressInterval);
    QTRY_VERIFY_WITH_TIMEOUT(confirmed, wait);
    // This copy shares ownership and keeps the player alive after the session is gone, so it can
    // still be examined.
    const auto player = session->player();
    QVERIFY(player->hasFile());
    // The session is destroyed without a stop, as when its owner simply goes away.
    fixture.session.reset();
    // Nothing plays on once the screen is gone.
    QVERIFY(!player->hasFile());
    QTRY_COMPARE_WITH_TIMEOUT(player->property(QStringLiteral("pause")), QVariant(true), wait);
}

void SessionReportsTest::queueKeepsOnlyTheLastOfTrailingProgressReports()
{
    // The server stalls: nothing takes requests out of the queue meanwhile.
    PositionWriter writer(m_fixture->store, m_id, m_id);
    // A progress report replaces the one before it only while that one is the last in the queue.
    // The pause at 31 seconds ends such a run, so the progress at 40 is added behind it.
    ReportQueue queue;
    queue.open();
    queue.enqueue(writer.write(ReportKind::progress, Duration::seconds(10), std::nullopt));
    queue.enqueue(writer.write(ReportKind::progress, Duration::seconds(20), std::nullopt));
    queue.enqueue(writer.write(ReportKind::progress, Duration::seconds(30), std::nullopt));
    queue.enqueue(writer.write(ReportKind::pause, Duration::seconds(31), std::nullopt));
    queue.enqueue(writer.write(ReportKind::progress, Duration::seconds(40), std::nullopt));
    // Five reports went in: 10 and 20 gave way to 30, and 31 and 40 follow, which leaves three.
    QCOMPARE(queue.pendingCount(), 3);
    // Closing keeps what is already queued but lets next() return nothing after the last report.
    // In an open queue the loop below would wait for more and not end.
    queue.close();
    QList<std::pair<ReportKind, Duration>> taken;
    // The queue and the list come in as parameters and not as captures: a coroutine keeps its
    // parameters in its frame, but captures live in the lambda object. Both are references to
    // locals, which stay alive because the test waits for the task.
    const auto drain = [](ReportQueue &queue, QList<std::pair<ReportKind, Duration>> &into) -> Task<> {
        for (;;) {
            const auto request = co_await queue.next();
            if (!request)
                co_return;
            into.append({request->kind, request->position});
        }
    };
    QVERIFY(finishes(drain(queue, taken)));
    // The order is kept as well: the pause stays between the progress before it and the progress
    // after it.
    QCOMPARE(taken,
             (QList<std::pair<ReportKind, Duration>>{{ReportKind::progress, Duration::seconds(30)},
                                                     {ReportKind::pause, Duration::seconds(31)},
                                                     {ReportKind::progress, Duration::seconds(40)}}));
    // Every position was written, in order; the furthest stays.
    QCOMPARE(m_fixture->store->entry(m_id), std::optional(PendingReport{m_id, m_id, Duration::seconds(40)}));
}

ZAVELO_PLAYER_TEST_GUILESS_MAIN(SessionReportsTest)

} // namespace tst_session_reports

#include "tst_session_reports.moc"
