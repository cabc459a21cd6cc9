// The next-episode offer and play-next against the fake server: the server answers within its wait, the downloads
// answer offline or when the server is slow, a rejection ends the session, and play-next hands the player over to
// the next episode or closes it.

#include "tests/app/model/support/ModelTest.h"
#include "tests/app/model/support/SignedInModel.h"
#include "tests/support/PlayerTestMain.h"

#include <QTest>
#include <QUrlQuery>

namespace tst_nextepisode
{

using namespace zavelo;
using namespace zavelo::test;
using namespace std::chrono_literals;

namespace
{

namespace id = catalogid;

/// A downloaded episode of the catalog's show, with only a thumb picture.
Item downloadedEpisode(const QString &itemID, qint64 season, qint64 number)
{
    // movie() fills the fields that are not set here. The series ID and the two numbers place the
    // item in the show, so that a lookup in the downloads can find it as the one after another
    // episode.
    Item item = movie(itemID);
    item.kind = ItemKind::episode;
    item.seriesID = id::show;
    item.seasonNumber = season;
    item.episodeNumber = number;
    item.artwork = {ArtworkRef{itemID, ArtworkKind::thumb, QStringLiteral("tag")}};
    return item;
}

// Shared by the tests that delay or refuse this request and by the count below, so they all mean
// the same endpoint.
QString episodesPath()
{
    return QStringLiteral("/Shows/%1/Episodes").arg(id::show);
}

// Compares without regard to case, so a request that spells the path differently is still counted.
qsizetype episodeRequests(const FakeJellyfinServer &server)
{
    const auto requests = server.requests();
    return std::count_if(requests.cbegin(), requests.cend(), [](const RecordedRequest &request) {
        return request.path.compare(episodesPath(), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// Most tests start the second episode and then either ask for the offer or call playNext() with
// the third. Delays and forced answers are set only after the start, so they touch the lookup and
// not the playback before it.
class NextEpisodeTest : public ModelTest
{
    Q_OBJECT

private Q_SLOTS:
    void nothingPlayingOffersNothingWithoutAskingTheServer()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // awaitTask() wraps the result in an optional, so a task that never ended differs from one
        // that ended with none().
        QCOMPARE(awaitTask(m_model->player().nextEpisodeOffer()), std::optional(NextEpisodeOutcome::none()));
        QCOMPARE(episodeRequests(*m_fixture->server), 0);
    }

    void theServerOffersTheNextEpisodeWithItsPicture()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, id::s1e2), std::optional(PlayOutcome::started));

        const auto outcome = awaitTask(m_model->player().nextEpisodeOffer());
        QVERIFY(outcome);
        QCOMPARE(outcome->kind(), NextEpisodeOutcome::Kind::offer);
        // The kind was checked just above, so the offer can be dereferenced.
        const auto &offer = *outcome->offerValue();
        QCOMPARE(offer.item.id, id::s1e3);
        QVERIFY(offer.artwork);
        QVERIFY(offer.imageURL);
        QVERIFY(offer.imageURL->path().contains(id::s1e3));
        // The picture is requested at a limited width, which travels in the address itself as
        // maxWidth=400.
        QCOMPARE(QUrlQuery(*offer.imageURL).queryItemValue(QStringLiteral("maxWidth")), QStringLiteral("400"));
    }

    void aSlowServerLeavesTheOfferToTheDownloads()
    {
        // Added before the model is built, so the record is there when the model first reads its
        // downloads.
        m_fixture->addDownload(downloadedEpisode(id::s1e3, 1, 3));
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, id::s1e2), std::optional(PlayOutcome::started));
        m_fixture->server->setDelay(episodesPath(), 500ms);

        const auto offering = m_model->player().nextEpisodeOffer();
        // Two clocks are at work. The server's 500 ms pass in real time, while the wait for it
        // runs on the manual clock, so advancing that by 10 seconds uses the wait up before the
        // answer can arrive.
        m_fixture->clock->advance(Duration::seconds(10));
        const auto outcome = awaitTask(offering);
        QVERIFY(outcome && outcome->offerValue());
        // The whole item is compared and not just its ID, which shows that the offer came from the
        // download record and not from the server's catalog.
        QCOMPARE(outcome->offerValue()->item, downloadedEpisode(id::s1e3, 1, 3));
        QCOMPARE(outcome->offerValue()->artwork,
                 std::optional(ArtworkRef{id::s1e3, ArtworkKind::thumb, QStringLiteral("tag")}));
    }

    void offlineTheDownloadsAnswerEvenWithAClient()
    {
        // Both episodes are needed: the second to be played offline, the third to be offered after
        // it.
        m_fixture->addDownload(downloadedEpisode(id::s1e2, 1, 2));
        m_fixture->addDownload(downloadedEpisode(id::s1e3, 1, 3));
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // Only the phase changes. The client from signing in remains, so it is the phase that must
        // decide who answers.
        m_model->session().setPhase(AppModel::Phase::offlineDownloads);
        const auto playing = m_model->player().downloadedRecord(id::s1e2);
        QVERIFY(playing);
        QCOMPARE(awaitTask(m_model->player().playDownloaded(*playing, PlaybackStartMode::resume)),
                 std::optional(PlayOutcome::started));
        // Counted just before the offer, since earlier steps may have asked too; the check below
        // is that the number does not grow.
        const auto asked = episodeRequests(*m_fixture->server);

        const auto outcome = awaitTask(m_model->player().nextEpisodeOffer());
        QVERIFY(outcome && outcome->offerValue());
        QCOMPARE(outcome->offerValue()->item.id, id::s1e3);
        QCOMPARE(episodeRequests(*m_fixture->server), asked);
    }

    void aRejectedLookupEndsTheSession()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, id::s1e2), std::optional(PlayOutcome::started));
        m_fixture->server->forceResponse(episodesPath(), 401);

        // To the caller a rejected lookup looks the same as having no next episode. What sets it
        // apart is the signed-out phase and the player that has gone.
        QCOMPARE(awaitTask(m_model->player().nextEpisodeOffer()), std::optional(NextEpisodeOutcome::none()));
        QCOMPARE(m_model->phase(), AppModel::Phase::signedOut);
        QVERIFY(!m_model->playback());
    }

    void playNextHandsThePlayerToTheNextEpisode()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, id::s1e2), std::optional(PlayOutcome::started));
        // The old session may be deleted during the switch, so it is watched through a QPointer
        // and a cleared pointer counts as stopped.
        const QPointer<PlaybackSession> old = m_model->playback();
        // A copy of the playing item in which only the ID is changed.
        auto next = m_model->playback()->item();
        next.id = id::s1e3;

        // Checked before the task is awaited: the old session has already stopped, yet it is still
        // the model's playback. The player stays in place until the next episode takes over, so
        // the window does not lose it in between.
        const auto switching = m_model->player().playNext(next);
        QVERIFY(!old || old->isStopped());
        QCOMPARE(m_model->playback(), old.data());
        QVERIFY(finishes(switching));
        QCOMPARE(m_model->playback()->item().id, id::s1e3);
        QCOMPARE(m_model->player().playingItem()->id, id::s1e3);
        // Closing the old stream may outlast the switch, so both counts are polled until they fall
        // to 0.
        QTRY_COMPARE(m_model->player().streamCloses().count(), 0);
        QTRY_COMPARE(m_model->player().playerCloses().count(), 0);
    }

    void playNextThatCannotStartClosesThePlayer()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        QCOMPARE(played(*m_model, id::s1e2), std::optional(PlayOutcome::started));
        // Only the third episode's details fail, so the second plays on until playNext() stops it.
        // The failure must then leave neither a session nor a held ticket behind.
        m_fixture->server->forceResponse(detailPath(*m_model, id::s1e3), 500);

        QVERIFY(finishes(m_model->player().playNext(downloadedEpisode(id::s1e3, 1, 3))));
        QVERIFY(!m_model->playback());
        QVERIFY(!m_model->player().tickets().held());
    }

    void playNextWithoutAPlayerDoesNothing()
    {
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        // Signing in may have made requests of its own, so the total is taken here and must stay
        // the same.
        const auto before = m_fixture->server->requests().size();
        QVERIFY(finishes(m_model->player().playNext(downloadedEpisode(id::s1e3, 1, 3))));
        QVERIFY(!m_model->playback());
        QCOMPARE(m_fixture->server->requests().size(), before);
    }

    void offlinePlayNextPlaysTheDownload()
    {
        m_fixture->addDownload(downloadedEpisode(id::s1e2, 1, 2));
        m_fixture->addDownload(downloadedEpisode(id::s1e3, 1, 3));
        m_model = signedInModel(*m_fixture);
        QVERIFY(m_model);
        m_model->session().setPhase(AppModel::Phase::offlineDownloads);
        QCOMPARE(awaitTask(m_model->player().playDownloaded(*m_model->player().downloadedRecord(id::s1e2),
                                                            PlaybackStartMode::resume)),
                 std::optional(PlayOutcome::started));
        // Counts all requests, not just those for episodes: playing a download offline must not
        // contact the server at all.
        const auto before = m_fixture->server->requests().size();

        QVERIFY(finishes(m_model->player().playNext(downloadedEpisode(id::s1e3, 1, 3))));
        QCOMPARE(m_model->playback()->item(), downloadedEpisode(id::s1e3, 1, 3));
        QCOMPARE(m_fixture->server->requests().size(), before);
    }
};

ZAVELO_PLAYER_TEST_GUILESS_MAIN(NextEpisodeTest)

} // namespace tst_nextepisode

#include "tst_nextepisode.moc"
