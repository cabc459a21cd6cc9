/*
 * Finds the episode that follows the playing one and switches playback to it. The offer comes from
 * the server within a deadline, or from the downloads when the application is offline, the answer
 * is late or the lookup fails. Switching stops the current session, leaves its reports and stream
 * close tracked in the background, and then starts the next title in the same player. A rejected
 * login goes through endRejected, and a failed start through closePlayer.
 */
#include "app/model/PlaybackCoordinator.h"

#include "app/model/SignedInScreens.h"
#include "playback/AudioLease.h"
#include "screens/downloads/DownloadGrouping.h"
#include "screens/player/NextEpisodeLookup.h"
#include "screens/player/NextEpisodeWait.h"
#include "server/JellyfinClient.h"

#include <algorithm>

namespace zavelo
{

namespace
{

/// The width the next-episode card asks the server's picture for.
constexpr qint64 offerImageWidth = 400;

using LookupResult = Result<std::optional<NextEpisodeOffer>>;

/// The server's next episode, with the address of its picture when it has one.
Task<LookupResult> lookUpNextEpisode(std::shared_ptr<JellyfinClient> client, Item item)
{
    auto lookup = NextEpisodeLookup::next(client, std::move(item));
    LookupResult found = co_await lookup;
    // An error or an empty answer goes back unchanged, so the caller can tell a failed lookup from
    // a title with no next episode.
    if (!found || !found.value())
        co_return found;
    NextEpisodeOffer offer = *found.value();
    if (offer.artwork) {
        const Result<QUrl> url = client->artworkURL(*offer.artwork, offerImageWidth, ArtworkFormat::original);
        // A failed address costs only the picture; the offer is still made.
        offer.imageURL = url ? std::optional<QUrl>(url.value()) : std::nullopt;
    }
    co_return std::optional<NextEpisodeOffer>(std::move(offer));
}

/// Waits for a task that several waiters share, without letting one waiter's cancellation stop it.
Task<> joinShared(Task<> task)
{
    co_await task.join();
}

} // namespace

Task<NextEpisodeOutcome> PlaybackCoordinator::nextEpisodeOffer()
{
    return runNextEpisodeOffer(QPointer<PlaybackCoordinator>(this));
}

Task<NextEpisodeOutcome> PlaybackCoordinator::runNextEpisodeOffer(QPointer<PlaybackCoordinator> self)
{
    if (!self || !self->m_playingItem)
        co_return NextEpisodeOutcome::none();
    // Copied because m_playingItem may change or be cleared while the lookup is awaited.
    const Item playing = *self->m_playingItem;
    if (self->m_phase == SessionFlow::Phase::offlineDownloads || !self->m_client)
        co_return self->nextDownloadedOffer(playing);

    // Noted before the wait, so endRejected can ignore the rejection if a newer session has begun
    // by then.
    const qint64 session = self->m_session;
    const std::shared_ptr<Clock> clock = self->m_setup.clock;
    auto lookup = lookUpNextEpisode(self->m_client, playing);
    auto racing = NextEpisodeWait::race(NextEpisodeWait::deadline, *clock, std::move(lookup));
    const NextEpisodeWait::Answer<LookupResult> answer = co_await racing;
    if (!self)
        co_return NextEpisodeOutcome::none();
    if (answer.timedOut())
        co_return self->nextDownloadedOffer(playing);

    const LookupResult &found = *answer.value;
    // A successful but empty answer means none, and the downloads are not consulted.
    if (found)
        co_return found.value() ? NextEpisodeOutcome::offer(*found.value()) : NextEpisodeOutcome::none();
    if (found.error().kind() == ZaveloError::Kind::unauthorized) {
        auto teardown = self->endRejected(session);
        co_await teardown;
        co_return NextEpisodeOutcome::none();
    }
    co_return self->nextDownloadedOffer(playing);
}

// Gives none without a download service or a following downloaded episode. A missing picture
// leaves imageURL empty but does not withhold the offer.
NextEpisodeOutcome PlaybackCoordinator::nextDownloadedOffer(const Item &item) const
{
    const DownloadService *service = m_setup.screens->downloadService();
    if (!service)
        return NextEpisodeOutcome::none();
    const std::optional<DownloadRecord> record = DownloadGrouping::nextDownloadedEpisode(item, service->records());
    if (!record)
        return NextEpisodeOutcome::none();
    const std::optional<ArtworkRef> artwork = nextEpisodeArtwork(record->item.artwork);
    const std::optional<QUrl> imageURL =
        artwork ? service->pictureURL(artwork->itemID, artwork->kind) : std::optional<QUrl>();
    return NextEpisodeOutcome::offer(NextEpisodeOffer{record->item, artwork, imageURL});
}

// Needs both a file address and a record: a listed title for which fileURL gives nothing counts as
// not downloaded.
std::optional<DownloadRecord> PlaybackCoordinator::downloadedRecord(const QString &itemID) const
{
    const DownloadService *service = m_setup.screens->downloadService();
    if (!service || !service->fileURL(itemID))
        return std::nullopt;
    const QList<DownloadRecord> records = service->records();
    const auto found = std::find_if(records.cbegin(), records.cend(), [&](const DownloadRecord &record) {
        return record.item.id == itemID;
    });
    return found == records.cend() ? std::nullopt : std::optional<DownloadRecord>(*found);
}

Task<> PlaybackCoordinator::playNext(Item next)
{
    return runPlayNext(QPointer<PlaybackCoordinator>(this), std::move(next));
}

Task<> PlaybackCoordinator::runPlayNext(QPointer<PlaybackCoordinator> self, Item next)
{
    if (!self || !self->m_playback)
        co_return;
    const std::shared_ptr<PlaybackSession> old = self->m_playback;
    // Held across the switch so the audio session is not switched off between the two titles.
    const std::shared_ptr<AudioLease> lease = self->m_setup.audio ? self->m_setup.audio->acquire() : nullptr;
    // Copied now, since m_playingItem may name another title by the time the old one has stopped.
    const std::optional<Item> closing = self->m_playingItem;

    // Tracked before the stop is awaited, so a sign-out that begins meanwhile already finds this
    // close in m_streamCloses.
    self->m_streamCloses.run(std::nullopt, [old] {
        return old->waitForClose();
    });
    auto stopping = old->stop();
    co_await stopping;
    if (!self) {
        if (lease)
            lease->release();
        co_return;
    }
    self->recordDownloadPosition(closing, old.get());
    const Task<> reports = old->waitForReports();
    // Both trackers below wait on one reports task, each through its own join.
    const auto awaitReports = [reports] {
        return joinShared(reports);
    };
    // The label is the ID of the closing title. runPendingFlush reads these labels to leave out
    // titles that are still sending their own reports.
    self->m_playerCloses.run(closing ? std::optional<QString>(closing->id) : std::nullopt, awaitReports);
    self->m_streamCloses.run(std::nullopt, awaitReports);

    // The player may have been closed or replaced while the stop was awaited; the next title is
    // then not started.
    if (self->m_playback == old) {
        const std::optional<DownloadRecord> record = self->downloadedRecord(next.id);
        // Having a download is not enough: in the ready phase a downloaded episode still goes
        // through play.
        const bool offline = record && self->m_phase == SessionFlow::Phase::offlineDownloads;
        auto request = offline ? self->playDownloaded(*record, PlaybackStartMode::resume)
                               : self->play(next.id, PlaybackStartMode::resume);
        const PlayOutcome outcome = co_await request;
        // The old session is already stopped, so a failed start would leave a player with nothing
        // running in it. Force is needed because ticket 0 is not the one held.
        if (self && outcome == PlayOutcome::failed && self->m_playback == old) {
            auto close = self->closePlayer(0, true);
            co_await close;
        }
    }
    if (lease)
        lease->release();
}

} // namespace zavelo
