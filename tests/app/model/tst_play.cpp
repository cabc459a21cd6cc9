// Play requests against the fake server: a request publishes one session with a ticket, a newer request, a close
// or a teardown makes an older one stale, failures end in the right outcome and notice, a downloaded copy stands in
// for a server that does not answer, and a new session stops the one it replaces.

#include "playback/live/LiveSession.h"
#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>

namespace tst_play
{

using namespace zavelo;
using namespace zavelo::test;
using namespace std::chrono_literals;

namespace
{

const QString &arrival = catalogid::arrival;
const QString &heat = catalogid::heat;

// The settings arrive by value, so only the copy changes. The caller has to hand the result to
// changePlayback for it to take effect.
PlaybackSettings withAutoplay(PlaybackSettings settings, bool autoplay)
{
    settings.autoplayNextEpisode = autoplay;
    return settings;
}

} // namespace

// Every test signs in through signedInModel and stops if no model came back, because the lines
// after it dereference m_model. A test that only needs the outcome uses played. A test that has to
// act while the server is still answering keeps the task from play and awaits it later. Results
// are compared as optionals, so a wait that yields nothing fails the comparison too.
class PlayTest : public ModelTest
{
    Q_OBJECT

private Q_SLOTS:
    void aRequestPublishesOneSessionWithATicket_data()
    {
        QTest::addColumn<bool>("autoplay");
        QTest::newRow("autoplay on counts down 10 s") << true;
        QTest::newRow("autoplay off counts down never") << false;
    }

    void aRequestPublishesOneSessionWithATicket()
    {
        QFETCH(bool, autoplay);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        auto &settings = *m_fixture->screens.settings;
        // Only the autoplay flag differs from the settings the fixture came with.
        settings.changePlayback(withAutoplay(settings.playback(), autoplay));

        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        QVERIFY(m_model->playback());
        QCOMPARE(m_model->playback()->item().id, arrival);
        QCOMPARE(m_model->player().playingItem()->id, arrival);
        // The ticket held must be the newest one handed out. last() gives its bare number, which
        // is wrapped here to match what held() returns.
        QCOMPARE(m_model->player().tickets().held(), std::optional(PlaybackTicket{m_model->player().tickets().last()}));
        // The whole list of writes is compared, so a second write or a false in between would fail
        // as well.
        QCOMPARE(browse().playerIsShowingWrites, QList<bool>{true});
        // With autoplay off the delay is an empty optional, not a delay of zero, which could be
        // read as starting the next episode at once.
        QCOMPARE(m_model->player().autoplayDelay(),
                 autoplay ? std::optional(Duration::seconds(10)) : std::optional<Duration>());
    }

    void aNewerRequestSupersedesTheOlderOne()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // Only the details of arrival are held back. The request for heat is therefore made, and
        // can be answered, while the first one is still waiting.
        m_fixture->server->setDelay(detailPath(*m_model, arrival), 300ms);
        const auto first = m_model->player().play(arrival, PlaybackStartMode::resume);
        const auto second = m_model->player().play(heat, PlaybackStartMode::resume);

        // The newer request is awaited first and the older one after it. The session is looked at
        // only when both are done, so a late answer that replaced heat would show.
        QCOMPARE(awaitTask(second), std::optional(PlayOutcome::started));
        QCOMPARE(awaitTask(first), std::optional(PlayOutcome::superseded));
        QCOMPARE(m_model->playback()->item().id, heat);
        QCOMPARE(m_model->player().playingItem()->id, heat);
    }

    void closingThePlayerSupersedesARequestWaitingForDetails()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // Heat has to be playing first, so that there is a player to close while the next request
        // waits.
        QCOMPARE(played(*m_model, heat), std::optional(PlayOutcome::started));
        m_fixture->server->setDelay(detailPath(*m_model, arrival), 300ms);
        const auto request = m_model->player().play(arrival, PlaybackStartMode::resume);

        // The close starts while the answer for arrival is held back for 300 ms. The waiting
        // request must then end as superseded and must not open a player again when its details
        // arrive.
        QVERIFY(finishes(m_model->player().closePlayer(m_model->player().tickets().last(), false)));
        QCOMPARE(awaitTask(request), std::optional(PlayOutcome::superseded));
        QVERIFY(!m_model->playback());
        QVERIFY(!m_model->player().tickets().held());
    }

    void failuresEndWithoutAPlayer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("noticed");
        QTest::newRow("server error shows the notice") << 500 << QByteArray() << true;
        // An answer with status 200 can fail too. This body is valid JSON with an id, a name and a
        // type but lists no sources, and the row expects a failed outcome with no notice.
        QTest::newRow("details without sources fail silently")
            << 200 << QByteArray(R"({"Id":"4b2a5e2c0c8d4c0fa2a5f1a0c3d9e101","Name":"Arrival","Type":"Movie"})")
            << false;
    }

    void failuresEndWithoutAPlayer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, noticed);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        m_fixture->server->forceResponse(detailPath(*m_model, arrival), status, body);

        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::failed));
        QVERIFY(!m_model->playback());
        QVERIFY(!m_model->player().tickets().held());
        QCOMPARE(browse().notices.size(), noticed ? 1 : 0);
        // The silent row ends here, since its list of notices is empty and has nothing to index
        // below.
        if (!noticed)
            return;
        // The forced status 500 reaches the user as the same error as a server that cannot be
        // reached.
        QCOMPARE(browse().notices[0].error, ZaveloError::unreachable());
        // The notice's retry runs the same request again.
        m_fixture->server->clearOverrides(detailPath(*m_model, arrival));
        // The forced response is cleared before this call, or the retry would get the 500 again.
        // The call gives no task to await here, so the session is polled for.
        browse().notices[0].retry();
        QTRY_VERIFY(m_model->playback());
        QCOMPARE(m_model->playback()->item().id, arrival);
    }

    void aRejectedTokenTearsTheSessionDown()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // The token is revoked on the server alone. The client still holds it and sends it with
        // the request for details.
        m_fixture->server->revokeToken(*m_model->session().client()->accessToken());

        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::failed));
        // The phase is compared at once, without polling, so the teardown has to be complete by
        // the time the request reports its outcome.
        QCOMPARE(m_model->phase(), AppModel::Phase::signedOut);
        QVERIFY(!m_model->session().client());
        QVERIFY(!m_model->library());
        QCOMPARE(m_fixture->screens.signIn->returns.last().reason, AbstractSignInModel::ReturnReason::rejectedToken);
    }

    void aRejectionAnsweringAnEarlierSessionLeavesTheCurrentOneAlone()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        m_fixture->server->revokeToken(*m_model->session().client()->accessToken());
        // The request carries a token that is already revoked, and the delay keeps its rejection
        // back until the next session has been set up.
        m_fixture->server->setDelay(detailPath(*m_model, arrival), 300ms);
        const auto request = m_model->player().play(arrival, PlaybackStartMode::resume);

        // Signed out and in again while the old request waits for its answer.
        QVERIFY(finishes(m_model->session().endSession()));
        // The new session is put together by hand in the order token, client, models, phase. It
        // uses the same server and user as the old one, so only the client tells the two sessions
        // apart.
        const auto token = m_fixture->server->issueToken(QStringLiteral("ann"));
        m_model->session().makeClient(m_fixture->server->url(), token);
        m_model->buildSignedInModels(m_model->session().client());
        m_model->session().setPhase(AppModel::Phase::ready);
        const auto current = m_model->session().client();

        // The old request ends as failed, not superseded. What matters is that its rejection is
        // matched to the client that sent it, so the phase, the client and the library of the new
        // session stay.
        QCOMPARE(awaitTask(request), std::optional(PlayOutcome::failed));
        QCOMPARE(m_model->phase(), AppModel::Phase::ready);
        QCOMPARE(m_model->session().client(), current);
        QVERIFY(m_model->library());
        QVERIFY(m_fixture->screens.signIn->returns.isEmpty());
    }

    void aDownloadedCopyPlaysWhenTheServerDoesNotAnswerInTime()
    {
        m_fixture->addDownload(movie(arrival));
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // The server's delay of 500 ms runs in real time, while the deadline runs on the fixture's
        // clock. Moving that clock by 10 seconds makes the deadline pass first without a real
        // wait.
        m_fixture->server->setDelay(detailPath(*m_model, arrival), 500ms);
        const auto request = m_model->player().play(arrival, PlaybackStartMode::resume);
        // The request must still be pending before the clock moves, or the test would not show
        // that the deadline brought in the download.
        QVERIFY(!request.isFinished());

        // The deadline passes on the model's clock before the server could answer.
        m_fixture->clock->advance(Duration::seconds(10));
        QCOMPARE(awaitTask(request), std::optional(PlayOutcome::started));
        QCOMPARE(m_model->playback()->item(), movie(arrival));
    }

    void aDownloadedCopyResumesAtTheFurthestKnownPosition_data()
    {
        QTest::addColumn<PlaybackStartMode>("mode");
        QTest::newRow("resume") << PlaybackStartMode::resume;
        // This row keeps the two effects apart: the session starts at zero, yet the stored record
        // still gets the merged position.
        QTest::newRow("from the beginning still stores the merge") << PlaybackStartMode::beginning;
    }

    void aDownloadedCopyResumesAtTheFurthestKnownPosition()
    {
        QFETCH(PlaybackStartMode, mode);
        // The server knows arrival at 20 minutes, the download at 10, an unsent position at 25.
        Item downloaded = movie(arrival);
        // 600 seconds are the 10 minutes of the download, the lowest of the three positions, so a
        // merge that kept the stored value would fail.
        downloaded.userData.position = Duration::seconds(600);
        m_fixture->addDownload(downloaded);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QVERIFY(awaitTask(
            m_model->pending().save({arrival, arrival + QStringLiteral("-source"), Duration::seconds(1500)})));

        QCOMPARE(played(*m_model, arrival, mode), std::optional(PlayOutcome::started));
        const auto record = m_model->player().downloadedRecord(arrival);
        QVERIFY(record);
        // The furthest of 1200, 600 and 1500 seconds wins, so the record holds 1500 although the
        // server and the download knew less.
        QCOMPARE(record->item.userData.position, std::optional(Duration::seconds(1500)));
        QVERIFY(!record->item.userData.played);
        // Right after the start a resumed session stands at the server's 1200 seconds, and one
        // played from the beginning stands at zero.
        QCOMPARE(m_model->playback()->lastPosition(),
                 mode == PlaybackStartMode::resume ? Duration::seconds(1200) : Duration());
        // The unsent 1500 seconds reach a resumed session only after the start, so that position
        // is polled for.
        if (mode == PlaybackStartMode::resume)
            QTRY_COMPARE(m_model->playback()->lastPosition(), Duration::seconds(1500));
    }

    void offlineADownloadPlaysWithoutAskingTheServer()
    {
        m_fixture->addDownload(movie(arrival));
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        m_model->session().setPhase(AppModel::Phase::offlineDownloads);
        const auto record = m_model->player().downloadedRecord(arrival);
        QVERIFY(record);
        // The number of requests so far marks where the log of this playback begins. Signing in
        // has already talked to the server, and those requests must not count.
        const auto before = m_fixture->server->requests().size();

        QCOMPARE(awaitTask(m_model->player().playDownloaded(*record, PlaybackStartMode::resume)),
                 std::optional(PlayOutcome::started));
        QCOMPARE(m_model->playback()->item(), movie(arrival));
        QVERIFY(answered(*m_fixture));
        const auto requests = m_fixture->server->requests().mid(before);
        // The check looks for segment requests alone, in either letter case, because the recorded
        // path may be spelled differently from the text searched for.
        QVERIFY(std::none_of(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
            return request.path.contains(QStringLiteral("MediaSegments"), Qt::CaseInsensitive);
        }));
    }

    void aDownloadWithoutItsFileFails()
    {
        // A queued record has no finished file to play, so playDownloaded must report failed and
        // leave no session behind.
        const auto record = m_fixture->addDownload(movie(arrival), DownloadState::queued());
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(awaitTask(m_model->player().playDownloaded(record, PlaybackStartMode::resume)),
                 std::optional(PlayOutcome::failed));
        QVERIFY(!m_model->playback());
    }

    void theServersSegmentsAreKeptWithTheDownload()
    {
        // The server finds an intro and credits in every episode.
        Item episode = movie(catalogid::s1e2);
        // The helper builds a movie, so the kind and the series are set by hand to make it an
        // episode.
        episode.kind = ItemKind::episode;
        episode.seriesID = catalogid::show;
        m_fixture->addDownload(episode);
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // The record starts without segments, so the ones found below must come from this
        // playback.
        QVERIFY(!m_model->player().downloadedRecord(episode.id)->segments);

        QCOMPARE(played(*m_model, episode.id), std::optional(PlayOutcome::started));
        // The start does not wait for the segments. They are stored in the record later, hence the
        // polling.
        QTRY_VERIFY(m_model->player().downloadedRecord(episode.id)->segments);
        // A stored but empty list would pass the check above, so the content is tested separately.
        QVERIFY(!m_model->player().downloadedRecord(episode.id)->segments->isEmpty());
    }

    void aRejectedSegmentFetchOfTheSessionShownTearsItDown()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // Only the segment request is refused. The details still load, so playback starts and the
        // teardown follows from the later answer.
        m_fixture->server->forceResponse(QStringLiteral("/MediaSegments/") + arrival, 401);

        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        QTRY_COMPARE(m_model->phase(), AppModel::Phase::signedOut);
        QVERIFY(!m_model->playback());
        QVERIFY(!m_model->session().client());
    }

    void aNewTitleStopsTheOneShownAndRegistersItsClose()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, heat), std::optional(PlayOutcome::started));
        // The replaced session may be deleted at any point after the switch. The pointer then
        // turns null, and the checks below accept either a deleted session or a stopped one
        // without a player.
        const QPointer<PlaybackSession> shown = m_model->playback();

        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        QCOMPARE(m_model->playback()->item().id, arrival);
        QVERIFY(!shown || shown->isStopped());
        QVERIFY(!shown || !shown->player());
        QTRY_COMPARE(m_model->player().streamCloses().count(), 0);
        QTRY_COMPARE(m_model->player().playerCloses().count(), 0);
        // Checked once more after both close counts have drained to zero, so that a late close of
        // heat cannot clear the title now playing.
        QCOMPARE(m_model->player().playingItem()->id, arrival);
    }

    void aTitleStopsTheLiveChannelShown()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        Channel channel;
        channel.id = QStringLiteral("channel-1");
        channel.name = QStringLiteral("News");
        m_model->player().playLive(channel, LiveOrigin::liveTV);
        // playLive returns nothing to await here, so the live session has to exist as soon as the
        // call returns.
        const QPointer<LiveSession> live = m_model->livePlayback();
        QVERIFY(live);

        QCOMPARE(played(*m_model, arrival), std::optional(PlayOutcome::started));
        QVERIFY(!m_model->livePlayback());
        // A deleted live session counts as stopped, since the model may already have let go of it.
        QVERIFY(!live || live->state() == LiveSession::State::stopped());
        QVERIFY(m_model->playback());
        QTRY_COMPARE(m_model->player().streamCloses().count(), 0);
    }
};

// Qt Test runs the private slots, and a slot ending in _data supplies the rows for the slot of the
// same name. The moc include below is needed because the Q_OBJECT class is declared in a source
// file.
ZAVELO_PLAYER_TEST_GUILESS_MAIN(PlayTest)

} // namespace tst_play

#include "tst_play.moc"
