/*
 * Finds the episode to offer after the playing one and carries out the switch to it. The server is
 * asked first, against a deadline, and the downloads answer when it is late, fails or is not in
 * use. The switch stops the old session, registers its remaining work so that others can wait for
 * it, and then starts the next title through the ordinary play path.
 */
#include "app/model/AppModel.h"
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
    // A failure and a plain "no next episode" both pass through unchanged, because the caller
    // treats them differently.
    if (!found || !found.value())
        co_return found;
    NextEpisodeOffer offer = *found.value();
    if (offer.artwork) {
        const Result<QUrl> url = client->artworkURL(*offer.artwork, offerImageWidth, ArtworkFormat::original);
        // A picture address that cannot be built only costs the offer its image; the episode is
        // still offered.
        offer.imageURL = url ? std::optional<QUrl>(url.value()) : std::nullopt;
    }
    co_return std::optional<NextEpisodeOffer>(std::move(offer));
}

/// Waits for a task that several registrations share, without letting one waiter's cancellation stop it.
Task<> joinShared(Task<> task)
{
    co_await task.join();
}

} // namespace

Task<NextEpisodeOutcome> AppModel::nextEpisodeOffer()
{
    return runNextEpisodeOffer(QPointer<AppModel>(this));
}

Task<NextEpisodeOutcome> AppModel::runNextEpisodeOffer(QPointer<AppModel> model)
{
    if (!model || !model->m_playingItem)
        co_return NextEpisodeOutcome::none();
    const Item playing = *model->m_playingItem;
    // The phase is tested as well as the client, since a restore that ends offline leaves its
    // client in place.
    if (model->m_phase == Phase::offlineDownloads || !model->m_client)
        co_return model->nextDownloadedOffer(playing);

    // Taken before the wait, so that a rejected token is charged to the session that sent the
    // request.
    const qint64 session = model->m_sessionCount;
    const std::shared_ptr<Clock> clock = model->m_setup.clock;
    auto lookup = lookUpNextEpisode(model->m_client, playing);
    auto racing = NextEpisodeWait::race(NextEpisodeWait::deadline, *clock, std::move(lookup));
    const NextEpisodeWait::Answer<LookupResult> answer = co_await racing;
    if (!model)
        co_return NextEpisodeOutcome::none();
    if (answer.timedOut())
        co_return model->nextDownloadedOffer(playing);

    const LookupResult &found = *answer.value;
    // A server that answers "nothing follows" is believed: the result is none, and the downloads
    // are not searched.
    if (found)
        co_return found.value() ? NextEpisodeOutcome::offer(*found.value()) : NextEpisodeOutcome::none();
    if (found.error().kind() == ZaveloError::Kind::unauthorized) {
        auto teardown = model->handleUnauthorizedFor(session);
        co_await teardown;
        co_return NextEpisodeOutcome::none();
    }
    co_return model->nextDownloadedOffer(playing);
}

NextEpisodeOutcome AppModel::nextDownloadedOffer(const Item &item) const
{
    const DownloadService *service = downloadService();
    if (!service)
        return NextEpisodeOutcome::none();
    const std::optional<DownloadRecord> record = DownloadGrouping::nextDownloadedEpisode(item, service->records());
    if (!record)
        return NextEpisodeOutcome::none();
    // The picture comes from the download service, so this offer needs no server.
    const std::optional<ArtworkRef> artwork = nextEpisodeArtwork(record->item.artwork);
    const std::optional<QUrl> imageURL =
        artwork ? service->pictureURL(artwork->itemID, artwork->kind) : std::optional<QUrl>();
    return NextEpisodeOutcome::offer(NextEpisodeOffer{record->item, artwork, imageURL});
}

// Returns a copy of the record, and only if its file is there too. Callers take a result as
// playable, so a record without a file counts as no download.
std::optional<DownloadRecord> AppModel::downloadedRecord(const QString &itemID) const
{
    const DownloadService *service = downloadService();
    if (!service || !service->fileURL(itemID))
        return std::nullopt;
    const QList<DownloadRecord> records = service->records();
    const auto found = std::find_if(records.cbegin(), records.cend(), [&](const DownloadRecord &record) {
        return record.item.id == itemID;
    });
    return found == records.cend() ? std::nullopt : std::optional<DownloadRecord>(*found);
}

Task<> AppModel::playNext(Item next)
{
    return runPlayNext(QPointer<AppModel>(this), std::move(next));
}

Task<> AppModel::runPlayNext(QPointer<AppModel> model, Item next)
{
    if (!model || !model->m_playback)
        co_return;
    const std::shared_ptr<PlaybackSession> old = model->m_playback;
    // Held across the switch so the audio session is not switched off between the two titles.
    const std::shared_ptr<AudioLease> lease = model->m_audio ? model->m_audio->acquire() : nullptr;
    // Copied before the stop, because the playing item may be a different one after the wait.
    const std::optional<Item> closing = model->m_playingItem;

    // Registered before the stop begins, so the closing stream is already tracked while stop() is
    // awaited.
    model->m_streamCloses.run(std::nullopt, [old] {
        return old->waitForClose();
    });
    auto stopping = old->stop();
    co_await stopping;
    if (!model) {
        if (lease)
            lease->release();
        co_return;
    }
    model->recordDownloadPosition(closing, old.get());
    const Task<> reports = old->waitForReports();
    const auto awaitReports = [reports] {
        return joinShared(reports);
    };
    // The label is the closed title's id. A flush of pending reports skips the labels found here,
    // so it leaves this title alone until its own reports are done.
    model->m_playerCloses.run(closing ? std::optional<QString>(closing->id) : std::nullopt, awaitReports);
    model->m_streamCloses.run(std::nullopt, awaitReports);

    // If another session took over during the stop, the next title is not started on top of it.
    if (model->m_playback == old) {
        const std::optional<DownloadRecord> record = model->downloadedRecord(next.id);
        const bool offline = record && model->m_phase == Phase::offlineDownloads;
        // Only the offline phase plays the file directly. Online, play() still asks the server for
        // details and picks the download by itself.
        auto request = offline ? model->playDownloaded(*record, PlaybackStartMode::resume)
                               : model->play(next.id, PlaybackStartMode::resume);
        const PlayOutcome outcome = co_await request;
        // A failed start leaves the stopped session on screen, so the player is closed. A
        // superseded start is left to the request that replaced it.
        if (model && outcome == PlayOutcome::failed && model->m_playback == old) {
            auto close = model->closePlayer(0, true);
            co_await close;
        }
    }
    if (lease)
        lease->release();
}

} // namespace zavelo
