/*
 * Turns a request to play a title into a running session. The online path fetches details, merges
 * watch positions and loads settings; the offline path works from a download record; both fill a
 * Publication that publishSession turns into the shown session. A numbered request guards each
 * path: after a wait, a newer request or a changed generation makes the older one give up as
 * superseded. Segments are fetched alongside and delivered later, so playback does not wait for
 * them.
 */
#include "app/model/AppModel.h"
#include "platform/AppBackgroundActivity.h"
#include "platform/OfflineReporter.h"
#include "core/Playability.h"
#include "core/TrackSelection.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/downloads/DownloadProgress.h"
#include "screens/player/NextEpisodeWait.h"
#include "screens/player/SegmentAnswer.h"
#include "screens/settings/AbstractSettingsModel.h"
#include "server/JellyfinClient.h"

#include <algorithm>
#include <tuple>

namespace zavelo
{

namespace
{

using SegmentFetch = Task<Result<QList<MediaSegment>>>;

/// Track choices must stay this long before they are remembered for the series.
constexpr Duration selectionSettle = Duration::seconds(30);

// The client and the id are taken by value and live in the coroutine, so the request does not
// depend on the caller staying around.
SegmentFetch fetchSegments(std::shared_ptr<JellyfinClient> client, QString itemID)
{
    auto fetching = client->fetchSegments(itemID);
    auto segments = co_await fetching;
    co_return segments;
}

// Does nothing when no fetch was started, as happens for offline playback.
void cancel(std::optional<SegmentFetch> &segments)
{
    if (segments)
        segments->cancel();
}

PlaybackStartMode startModeOf(const DownloadRecord &record)
{
    return DownloadProgress::resumeTitle(record).startsFromBeginning ? PlaybackStartMode::beginning
                                                                     : PlaybackStartMode::resume;
}

/// Hands the server's segments to the session they were fetched for, while it is still the one shown.
Task<> deliverSegments(SegmentFetch fetch,
                       QPointer<AppModel> model,
                       std::weak_ptr<PlaybackSession> weakSession,
                       QString itemID,
                       qint64 session)
{
    const auto fetched = co_await fetch;
    // The session is held weakly during the fetch, so a slow answer does not keep a closed session
    // alive.
    const auto shown = weakSession.lock();
    const auto answer = SegmentAnswer::decide(fetched, model && shown && model->playback() == shown.get());
    switch (answer.kind) {
    case SegmentAnswer::Kind::ignore:
        co_return;
    case SegmentAnswer::Kind::rejectToken: {
        auto teardown = model->handleUnauthorizedFor(session);
        co_await teardown;
        co_return;
    }
    case SegmentAnswer::Kind::apply:
        // The download record gets the new segments too, so a later offline start has them as its
        // stored segments.
        if (DownloadService *service = model->downloadService())
            service->updateSegments(itemID, answer.segments);
        shown->setSegments(answer.segments);
        co_return;
    }
}

/// Removes a registration once the work it stands for has ended.
Task<> finishAfter(Task<> work, std::function<void(InFlightCloses::Token)> finish, InFlightCloses::Token token)
{
    co_await work;
    finish(token);
}

} // namespace

Task<PlayOutcome> AppModel::play(QString itemID, PlaybackStartMode mode)
{
    return runPlay(QPointer<AppModel>(this), std::move(itemID), mode);
}

Task<PlayOutcome> AppModel::playDownloaded(DownloadRecord record, PlaybackStartMode mode)
{
    return runPlayDownloaded(QPointer<AppModel>(this), std::move(record), mode);
}

// Makes this request the newest one and remembers the session it began in. If request 4 is waiting
// when request 5 begins, the counter stands at 5 and isCurrent turns request 4 away.
AppModel::PlayRequest AppModel::beginPlayRequest()
{
    ++m_playRequest;
    return PlayRequest{m_generation, m_playRequest, m_sessionCount};
}

bool AppModel::isCurrent(const PlayRequest &request) const
{
    // The session number is left out here; it serves only to say which session a rejected token
    // belongs to.
    return request.generation == m_generation && request.number == m_playRequest;
}

Task<PlayOutcome> AppModel::runPlay(QPointer<AppModel> model, QString itemID, PlaybackStartMode mode)
{
    if (!model || !model->m_client)
        co_return PlayOutcome::failed;
    const std::shared_ptr<JellyfinClient> client = model->m_client;
    const PlayRequest request = model->beginPlayRequest();
    // Begun before the details so both requests overlap. Each later exit without a publication has
    // to cancel it.
    std::optional<SegmentFetch> segments = fetchSegments(client, itemID);
    const bool hasDownload = model->downloadedRecord(itemID).has_value();
    const std::shared_ptr<Clock> clock = model->m_setup.clock;

    auto fetch = client->fetchItemDetail(itemID);
    auto bounded = NextEpisodeWait::run(hasDownload, NextEpisodeWait::deadline, *clock, std::move(fetch));
    Result<ItemDetail> detail = co_await bounded;
    if (!model) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }

    if (!detail) {
        const ZaveloError error = detail.error();
        // Handled before the isCurrent test: a refused token concerns the whole session, even if
        // the user has since chosen another title.
        if (error.kind() == ZaveloError::Kind::unauthorized) {
            cancel(segments);
            auto teardown = model->handleUnauthorizedFor(request.session);
            co_await teardown;
            co_return PlayOutcome::failed;
        }
        // Only an unreachable server leads to the downloaded file; other errors are shown to the
        // user even when a download exists.
        const std::optional<DownloadRecord> record =
            error.kind() == ZaveloError::Kind::unreachable ? model->downloadedRecord(itemID) : std::nullopt;
        if (record) {
            cancel(segments);
            if (!model->isCurrent(request))
                co_return PlayOutcome::superseded;
            // playDownloaded begins a request of its own, which outdates this one. Its outcome is
            // therefore returned as it is, without another isCurrent test.
            auto offline = model->playDownloaded(*record, mode);
            const PlayOutcome outcome = co_await offline;
            co_return outcome;
        }
        cancel(segments);
        if (!model->isCurrent(request))
            co_return PlayOutcome::superseded;
        // An outdated request has already returned, so an error never appears over a title chosen
        // later.
        if (model->m_library)
            model->m_library->showError(error, model->retryAction(itemID, mode));
        co_return PlayOutcome::failed;
    }

    const ItemDetail &details = detail.value();
    if (!model->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }
    auto preparing = prepareDownloadedStart(model, itemID, mode, details.item.userData);
    const PlaybackStartMode start = co_await preparing;
    if (!model || !model->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }
    // The settings must be loaded before the remembered tracks are looked up and publishSession
    // reads the playback settings.
    auto load = model->m_settings->load();
    co_await load;
    if (!model || !model->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }

    // Looked up again, because the download may have finished or been removed during the waits
    // above.
    const std::optional<DownloadRecord> record = model->downloadedRecord(itemID);
    std::optional<MediaSource> source;
    if (record)
        source = record->source;
    else if (!details.sources.isEmpty())
        source = details.sources.first();
    if (!source) {
        cancel(segments);
        co_return PlayOutcome::failed;
    }
    // Looks for the server's current entry with the same id as the chosen source. A downloaded
    // source that the server no longer lists gets nullopt and goes on without it.
    const auto fresh = std::find_if(details.sources.cbegin(), details.sources.cend(), [&](const MediaSource &other) {
        return other.id == source->id;
    });
    const std::optional<MediaSource> other =
        fresh == details.sources.cend() ? std::nullopt : std::optional<MediaSource>(*fresh);

    Publication publication;
    publication.item = details.item;
    publication.source = source->withTracks(other);
    publication.mode = start;
    publication.reporter = client;
    publication.locator = model->makeOnlineLocator(client);
    publication.remembered = model->rememberedChoice(details.item);
    if (record)
        publication.storedSegments = record->segments;
    publication.segments = std::move(segments);
    publication.session = request.session;
    model->publishSession(std::move(publication));
    co_return PlayOutcome::started;
}

Task<PlayOutcome> AppModel::runPlayDownloaded(QPointer<AppModel> model, DownloadRecord record, PlaybackStartMode mode)
{
    if (!model)
        co_return PlayOutcome::failed;
    DownloadService *service = model->downloadService();
    // Tested before beginPlayRequest, so an attempt without a file does not supersede a request
    // that is still under way.
    if (!service || !service->fileURL(record.item.id))
        co_return PlayOutcome::failed;
    const PlayRequest request = model->beginPlayRequest();

    std::optional<SegmentFetch> segments;
    std::shared_ptr<PlaybackReporter> reporter;
    // The file is local in both cases, but with a usable connection the server still supplies
    // segments and receives the reports.
    if (model->m_phase != Phase::offlineDownloads && model->m_client) {
        segments = fetchSegments(model->m_client, record.item.id);
        reporter = model->m_client;
    } else {
        reporter = std::make_shared<OfflineReporter>();
    }

    auto load = model->m_settings->load();
    co_await load;
    if (!model || !model->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }

    Publication publication;
    publication.item = record.item;
    publication.source = record.source;
    // A request for the beginning is kept. A request to resume still depends on the record, which
    // may say that the title starts over.
    publication.mode = mode == PlaybackStartMode::beginning ? mode : startModeOf(record);
    publication.reporter = std::move(reporter);
    publication.locator = MediaLocator::offlineOnly(model->downloadedFiles());
    publication.remembered = model->rememberedChoice(record.item);
    publication.storedSegments = record.segments;
    publication.segments = std::move(segments);
    publication.session = request.session;
    model->publishSession(std::move(publication));
    co_return PlayOutcome::started;
}

// Brings the position of a downloaded title up to date before it starts. The record's own data,
// the server's data and a report not yet sent are merged and saved, and the start mode is read
// from the result. Without a download the mode comes back unchanged.
Task<PlaybackStartMode>
AppModel::prepareDownloadedStart(QPointer<AppModel> model, QString itemID, PlaybackStartMode mode, UserData server)
{
    if (!model || !model->downloadedRecord(itemID))
        co_return mode;
    const std::shared_ptr<FilePendingReportStore> store = model->m_pending;
    auto reading = store->report(itemID);
    const auto stored = co_await reading;
    std::optional<Duration> pending;
    // A store that cannot be read counts the same as one without a report: the merge then has no
    // pending position.
    if (stored.ok() && stored.value())
        pending = stored.value()->position;
    if (!model)
        co_return mode;
    // The first lookup was made before the store was read, so the record is fetched anew and may
    // be gone by now.
    std::optional<DownloadRecord> record = model->downloadedRecord(itemID);
    if (!record)
        co_return mode;

    record->item.userData = DownloadProgress::merge(record->item.userData, server, pending);
    model->downloadService()->updateUserData(itemID, record->item.userData);
    // Comes after the save, so the record keeps the merged data even when the user starts over.
    if (mode == PlaybackStartMode::beginning)
        co_return mode;
    co_return startModeOf(*record);
}

std::optional<SeriesTrackChoice> AppModel::rememberedChoice(const Item &item) const
{
    // Choices are kept by series id, so films and episodes without a series have none.
    if (!m_settings->playback().rememberPerSeries || item.kind != ItemKind::episode || !item.seriesID)
        return std::nullopt;
    return m_seriesTracks->choice(*item.seriesID);
}

MediaLocator::Local AppModel::downloadedFiles() const
{
    // The service is looked up on each call, so a locator kept by a session follows the model's
    // current downloads and finds nothing once the model is gone.
    return [model = QPointer<const AppModel>(this)](const QString &itemID) -> std::optional<QUrl> {
        DownloadService *service = model ? model->downloadService() : nullptr;
        return service ? service->fileURL(itemID) : std::nullopt;
    };
}

MediaLocator AppModel::makeOnlineLocator(const std::shared_ptr<JellyfinClient> &client) const
{
    return MediaLocator::online(downloadedFiles(), client, client);
}

std::function<void()> AppModel::retryAction(const QString &itemID, PlaybackStartMode mode)
{
    // Holds the id and mode rather than the failed request, so each retry is a new request with
    // its own number.
    return [model = QPointer<AppModel>(this), itemID, mode] {
        if (model)
            std::ignore = model->play(itemID, mode);
    };
}

// Replaces whatever is playing with a session built from the publication. The callers have checked
// that their request is current and the settings are loaded; there is no wait in here, so that
// still holds to the end.
void AppModel::publishSession(Publication publication)
{
    // Must come before m_playingItem is overwritten, as stopping the old session needs the old
    // item.
    retireShownSessions();

    const PlaybackSettings settings = m_settings->playback();
    const bool remuxed = playbackRoute(publication.source).kind() == PlaybackRoute::Kind::remux;
    const TrackChoice choice = TrackSelection::choose(publication.source.audioTracks,
                                                      publication.source.subtitleTracks,
                                                      settings,
                                                      m_settings->deviceLanguages(),
                                                      publication.remembered,
                                                      remuxed);
    m_playingItem = publication.item;
    m_autoplayDelay = settings.autoplayDelay();

    PlaybackSessionSetup setup;
    setup.item = publication.item;
    setup.source = publication.source;
    setup.mode = publication.mode;
    setup.reporter = publication.reporter;
    setup.pendingStore = m_pending;
    setup.clock = m_setup.clock;
    setup.locator = publication.locator;
    setup.audio = m_audio.get();
    setup.background = std::make_shared<AppBackgroundActivity>(pauseActivity, m_setup.backgroundTasks);
    setup.choice = choice;
    setup.seriesTracks = m_seriesTracks;
    setup.seriesChoice = publication.remembered;
    setup.remembers = settings.rememberPerSeries;
    setup.selectionSettle = selectionSettle;
    setup.skipMode = settings.segmentSkip;
    // Asks the audio object at the time of the call, so a change of output is noticed; without an
    // audio object the answer is false.
    setup.prefersSurround = [audio = QPointer<PlaybackAudio>(m_audio.get())] {
        return audio && audio->supportsSurroundOutput();
    };
    setup.makePlayer = m_setup.makePlayer;
    setPlayback(std::make_unique<PlaybackSession>(std::move(setup)));

    const std::shared_ptr<PlaybackSession> session = m_playback;
    // Stored segments go in at once and serve until the server's answer, if it is applied,
    // replaces them.
    if (publication.storedSegments)
        session->setSegments(*publication.storedSegments);
    if (publication.segments) {
        std::ignore = deliverSegments(std::move(*publication.segments),
                                      QPointer<AppModel>(this),
                                      session,
                                      publication.item.id,
                                      publication.session);
    }
    m_tickets.issue();
    if (m_library)
        m_library->setPlayerIsShowing(true);
}

void AppModel::retireShownSessions()
{
    // Play-next stops its session and registers the close itself before it asks for the next title.
    if (m_playback && !m_playback->isStopped()) {
        const std::shared_ptr<PlaybackSession> session = m_playback;
        // The token is taken first, so the close is on record before the stop begins and
        // finishAfter has an entry to remove.
        const InFlightCloses::Token token = *registerStreamClose(session);
        std::ignore = finishAfter(stopPlayback(QPointer<AppModel>(this), session, m_playingItem),
                                  m_streamCloses.finisher(),
                                  token);
    }
    if (m_livePlayback) {
        const std::shared_ptr<LiveSession> live = m_livePlayback;
        live->stop();
        const InFlightCloses::Token token = *registerStreamClose(live);
        std::ignore = finishAfter(live->waitForClose(), m_streamCloses.finisher(), token);
        // The local pointer still holds the live session after the model lets go of it here.
        setLivePlayback(nullptr);
    }
}

} // namespace zavelo
