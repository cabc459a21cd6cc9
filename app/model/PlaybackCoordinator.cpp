/*
 * Takes a request to play an item, a download or a live channel and ends with a new session as the
 * shown one. On-demand requests run as static coroutines that hold the coordinator through a
 * QPointer and captured request numbers, and they check both again after a wait before they go on
 * to publish. Both on-demand paths fill a Publication and meet in publishSession, which stops what
 * was shown, builds the session and starts the delivery of the server's segments. playLive has no
 * wait in it and refuses while another session is held. Stopped sessions stay alive through shared
 * pointers held by their closing tasks, which are registered in m_streamCloses.
 */
#include "app/model/PlaybackCoordinator.h"

#include "app/model/SignedInScreens.h"
#include "core/Playability.h"
#include "core/TrackSelection.h"
#include "platform/AppBackgroundActivity.h"
#include "platform/OfflineReporter.h"
#include "platform/stores/FileSeriesTrackStore.h"
#include "playback/AudioLease.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/downloads/DownloadProgress.h"
#include "screens/livetv/LiveTVCopy.h"
#include "screens/player/NextEpisodeWait.h"
#include "screens/player/SegmentAnswer.h"
#include "screens/settings/AbstractSettingsModel.h"
#include "server/JellyfinClient.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>

namespace zavelo
{

namespace
{

using SegmentFetch = Task<Result<QList<MediaSegment>>>;

/// Track choices must stay this long before they are remembered for the series.
constexpr Duration selectionSettle = Duration::seconds(30);

SegmentFetch fetchSegments(std::shared_ptr<JellyfinClient> client, QString itemID)
{
    auto fetching = client->fetchSegments(itemID);
    auto segments = co_await fetching;
    co_return segments;
}

// Nothing happens for an empty optional, as when a download plays offline. An exit taken before
// the fetch is moved into a Publication has to call this, because afterwards nobody would use the
// answer.
void cancel(std::optional<SegmentFetch> &segments)
{
    if (segments)
        segments->cancel();
}

// Any mode that is not `beginning` comes through here for a download, so a request to resume can
// still start over when the record's resume title says so.
PlaybackStartMode startModeOf(const DownloadRecord &record)
{
    return DownloadProgress::resumeTitle(record).startsFromBeginning ? PlaybackStartMode::beginning
                                                                     : PlaybackStartMode::resume;
}

/// Removes a registration once the work it stands for has ended.
Task<> finishAfter(Task<> work, std::function<void(InFlightCloses::Token)> finish, InFlightCloses::Token token)
{
    // The registration has to outlast the work: finishing the token earlier would let a waiter
    // such as sign-out go on while the session is still closing.
    co_await work;
    finish(token);
}

} // namespace

// m_account reads from m_setup, since the parameter has been moved from by then. This relies on
// m_setup being declared before m_account in the class.
PlaybackCoordinator::PlaybackCoordinator(PlaybackCoordinatorSetup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_account(m_setup.defaults)
{
}

PlaybackCoordinator::~PlaybackCoordinator() = default;

// Does not make a running play request stale. Such a request goes on with the client and session
// number it copied when it began.
void PlaybackCoordinator::followSession(std::shared_ptr<JellyfinClient> client, qint64 session)
{
    m_client = std::move(client);
    m_session = session;
}

// The phase is read when a downloaded title starts, to choose between the server and the offline
// reporter. A session already published keeps the reporter it was given.
void PlaybackCoordinator::followPhase(SessionFlow::Phase phase)
{
    m_phase = phase;
}

// The pointer becomes shared so that a closing task can hold the session after it leaves this
// field. A newly given session cannot equal the held one, so the comparison matters for null over
// null, which then sends no signal.
void PlaybackCoordinator::setPlayback(std::unique_ptr<PlaybackSession> playback)
{
    std::shared_ptr<PlaybackSession> shared = std::move(playback);
    if (m_playback == shared)
        return;
    m_playback = std::move(shared);
    Q_EMIT playbackChanged();
}

void PlaybackCoordinator::setLivePlayback(std::unique_ptr<LiveSession> livePlayback)
{
    std::shared_ptr<LiveSession> shared = std::move(livePlayback);
    if (m_livePlayback == shared)
        return;
    m_livePlayback = std::move(shared);
    Q_EMIT livePlaybackChanged();
}

void PlaybackCoordinator::setLiveOrigin(LiveOrigin origin)
{
    if (m_liveOrigin == origin)
        return;
    m_liveOrigin = origin;
    Q_EMIT liveOriginChanged();
}

// The coroutine is static and gets a QPointer because a member coroutine would keep a bare `this`,
// which dangles if the coordinator is destroyed during a wait.
Task<PlayOutcome> PlaybackCoordinator::play(QString itemID, PlaybackStartMode mode)
{
    return runPlay(QPointer<PlaybackCoordinator>(this), std::move(itemID), mode);
}

Task<PlayOutcome> PlaybackCoordinator::playDownloaded(DownloadRecord record, PlaybackStartMode mode)
{
    return runPlayDownloaded(QPointer<PlaybackCoordinator>(this), std::move(record), mode);
}

// Raising the number makes each earlier request stale. If request 4 waits for its item detail when
// request 5 begins, isCurrent is false for 4 at its next check and it ends as superseded.
PlaybackCoordinator::PlayRequest PlaybackCoordinator::beginPlayRequest()
{
    ++m_playRequest;
    return PlayRequest{m_generation, m_playRequest, m_session};
}

// The server session is not compared here. It travels with the request so that a rejected token is
// reported for the session it belonged to.
bool PlaybackCoordinator::isCurrent(const PlayRequest &request) const
{
    return request.generation == m_generation && request.number == m_playRequest;
}

// Waits in turn for the item detail, the merge of stored positions and the settings, then
// publishes. Without a client it fails before it takes a request number, so a request already
// running stays current.
Task<PlayOutcome>
PlaybackCoordinator::runPlay(QPointer<PlaybackCoordinator> self, QString itemID, PlaybackStartMode mode)
{
    if (!self || !self->m_client)
        co_return PlayOutcome::failed;
    const std::shared_ptr<JellyfinClient> client = self->m_client;
    const PlayRequest request = self->beginPlayRequest();
    // The start of playback does not wait for the segments. They are either cancelled on an early
    // exit or handed to deliverSegments with the publication.
    std::optional<SegmentFetch> segments = fetchSegments(client, itemID);
    const bool hasDownload = self->downloadedRecord(itemID).has_value();
    // This copy keeps the clock alive during the wait below, which gets it by reference, even if
    // the coordinator goes away meanwhile.
    const std::shared_ptr<Clock> clock = self->m_setup.clock;

    auto fetch = client->fetchItemDetail(itemID);
    auto bounded = NextEpisodeWait::run(hasDownload, NextEpisodeWait::deadline, *clock, std::move(fetch));
    Result<ItemDetail> detail = co_await bounded;
    if (!self) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }

    if (!detail) {
        const ZaveloError error = detail.error();
        // Checked before staleness, because a rejected token concerns the whole server session and
        // has to be reported even when a newer play request has replaced this one.
        if (error.kind() == ZaveloError::Kind::unauthorized) {
            cancel(segments);
            auto teardown = self->endRejected(request.session);
            co_await teardown;
            co_return PlayOutcome::failed;
        }
        // Only an unreachable server falls back to the stored file. Other errors are shown to the
        // user even when the item is downloaded.
        const std::optional<DownloadRecord> record =
            error.kind() == ZaveloError::Kind::unreachable ? self->downloadedRecord(itemID) : std::nullopt;
        if (record) {
            cancel(segments);
            if (!self->isCurrent(request))
                co_return PlayOutcome::superseded;
            // playDownloaded takes a new request number and so makes this request stale itself.
            // Staleness therefore has to be checked before the call, and the inner outcome is
            // returned as it is.
            auto offline = self->playDownloaded(*record, mode);
            const PlayOutcome outcome = co_await offline;
            co_return outcome;
        }
        cancel(segments);
        if (!self->isCurrent(request))
            co_return PlayOutcome::superseded;
        if (auto *library = self->m_setup.screens->library())
            library->showError(error, self->retryAction(itemID, mode));
        co_return PlayOutcome::failed;
    }

    // A reference into `detail`, which lives in the coroutine frame and so stays valid across the
    // waits below.
    const ItemDetail &details = detail.value();
    if (!self->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }
    auto preparing = prepareDownloadedStart(self, itemID, mode, details.item.userData);
    const PlaybackStartMode start = co_await preparing;
    if (!self || !self->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }
    // rememberedChoice and publishSession read the settings without waiting, so they have to be
    // loaded by then.
    auto load = self->m_setup.settings->load();
    co_await load;
    if (!self || !self->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }

    // Looked up again because a download can be finished or removed during the waits above. Its
    // source goes before the server's first one, and with neither there is nothing to play.
    const std::optional<DownloadRecord> record = self->downloadedRecord(itemID);
    std::optional<MediaSource> source;
    if (record)
        source = record->source;
    else if (!details.sources.isEmpty())
        source = details.sources.first();
    if (!source) {
        cancel(segments);
        co_return PlayOutcome::failed;
    }
    // Finds the server's entry for the chosen source by ID. If the download holds source "a" and
    // the server lists "b" and "a", the second entry is passed to withTracks; if "a" is no longer
    // listed, none is.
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
    publication.locator = self->makeOnlineLocator(client);
    publication.remembered = self->rememberedChoice(details.item);
    if (record)
        publication.storedSegments = record->segments;
    // From here the publication owns the fetch, so no exit below may cancel it through `segments`.
    publication.segments = std::move(segments);
    publication.session = request.session;
    self->publishSession(std::move(publication));
    co_return PlayOutcome::started;
}

// Builds the session from the download record alone, without asking for the item detail. A missing
// file fails before a request number is taken, so nothing running is disturbed.
Task<PlayOutcome> PlaybackCoordinator::runPlayDownloaded(QPointer<PlaybackCoordinator> self,
                                                         DownloadRecord record,
                                                         PlaybackStartMode mode)
{
    if (!self)
        co_return PlayOutcome::failed;
    DownloadService *service = self->m_setup.screens->downloadService();
    if (!service || !service->fileURL(record.item.id))
        co_return PlayOutcome::failed;
    const PlayRequest request = self->beginPlayRequest();

    std::optional<SegmentFetch> segments;
    std::shared_ptr<PlaybackReporter> reporter;
    // A download can also be played while the server is in use. Then the client takes the reports
    // and is asked for segments; otherwise there is no fetch and the offline reporter stands in.
    if (self->m_phase != SessionFlow::Phase::offlineDownloads && self->m_client) {
        segments = fetchSegments(self->m_client, record.item.id);
        reporter = self->m_client;
    } else {
        reporter = std::make_shared<OfflineReporter>();
    }

    auto load = self->m_setup.settings->load();
    co_await load;
    if (!self || !self->isCurrent(request)) {
        cancel(segments);
        co_return PlayOutcome::superseded;
    }

    Publication publication;
    publication.item = record.item;
    publication.source = record.source;
    // A request for the beginning is kept. Any other mode is decided by the position in the
    // record.
    publication.mode = mode == PlaybackStartMode::beginning ? mode : startModeOf(record);
    publication.reporter = std::move(reporter);
    publication.locator = MediaLocator::offlineOnly(self->downloadedFiles());
    publication.remembered = self->rememberedChoice(record.item);
    publication.storedSegments = record.segments;
    publication.segments = std::move(segments);
    publication.session = request.session;
    self->publishSession(std::move(publication));
    co_return PlayOutcome::started;
}

// Brings the download's stored position up to date from its own data, the server's and a report
// not yet sent, then derives the start mode from the result. An item without a download keeps the
// requested mode.
Task<PlaybackStartMode> PlaybackCoordinator::prepareDownloadedStart(QPointer<PlaybackCoordinator> self,
                                                                    QString itemID,
                                                                    PlaybackStartMode mode,
                                                                    UserData server)
{
    if (!self || !self->downloadedRecord(itemID))
        co_return mode;
    const std::shared_ptr<FilePendingReportStore> store = self->m_setup.pending;
    auto reading = store->report(itemID);
    const auto stored = co_await reading;
    std::optional<Duration> pending;
    // A failed read counts as no pending report, so it does not keep the title from starting.
    if (stored.ok() && stored.value())
        pending = stored.value()->position;
    if (!self)
        co_return mode;
    // Read again after the wait: the download may have been removed, and its user data may have
    // changed.
    std::optional<DownloadRecord> record = self->downloadedRecord(itemID);
    if (!record)
        co_return mode;

    record->item.userData = DownloadProgress::merge(record->item.userData, server, pending);
    // Stored before the mode is looked at, so the record is updated even when the title is to
    // start from the beginning.
    self->m_setup.screens->downloadService()->updateUserData(itemID, record->item.userData);
    if (mode == PlaybackStartMode::beginning)
        co_return mode;
    co_return startModeOf(*record);
}

// The last test guards the dereference of seriesID below: films, and episodes without a series,
// have no remembered choice.
std::optional<SeriesTrackChoice> PlaybackCoordinator::rememberedChoice(const Item &item) const
{
    if (!m_setup.settings->playback().rememberPerSeries || item.kind != ItemKind::episode || !item.seriesID)
        return std::nullopt;
    return m_setup.seriesTracks->choice(*item.seriesID);
}

// The service is looked up at each call, not captured, so the locator follows a service that is
// replaced or gone. After the coordinator is destroyed it finds no file.
MediaLocator::Local PlaybackCoordinator::downloadedFiles() const
{
    return [self = QPointer<const PlaybackCoordinator>(this)](const QString &itemID) -> std::optional<QUrl> {
        DownloadService *service = self ? self->m_setup.screens->downloadService() : nullptr;
        return service ? service->fileURL(itemID) : std::nullopt;
    };
}

MediaLocator PlaybackCoordinator::makeOnlineLocator(const std::shared_ptr<JellyfinClient> &client) const
{
    return MediaLocator::online(downloadedFiles(), client, client);
}

// The screen may keep this action longer than the coordinator lives, hence the QPointer. A retry
// is a full new request with its own number.
std::function<void()> PlaybackCoordinator::retryAction(const QString &itemID, PlaybackStartMode mode)
{
    return [self = QPointer<PlaybackCoordinator>(this), itemID, mode] {
        if (self)
            std::ignore = self->play(itemID, mode);
    };
}

// Runs without a wait, so the staleness check its callers made just before still holds when the
// new session is shown.
void PlaybackCoordinator::publishSession(Publication publication)
{
    // Has to come before m_playingItem is overwritten below, because the old session is stopped
    // together with the item it played.
    retireShownSessions();

    const PlaybackSettings settings = m_setup.settings->playback();
    const bool remuxed = playbackRoute(publication.source).kind() == PlaybackRoute::Kind::remux;
    const TrackChoice choice = TrackSelection::choose(publication.source.audioTracks,
                                                      publication.source.subtitleTracks,
                                                      settings,
                                                      m_setup.settings->deviceLanguages(),
                                                      publication.remembered,
                                                      remuxed);
    // Set before setPlayback sends playbackChanged, so that a listener which reads playingItem()
    // or autoplayDelay() gets the values of the new title.
    m_playingItem = publication.item;
    m_autoplayDelay = settings.autoplayDelay();

    PlaybackSessionSetup setup;
    setup.item = publication.item;
    setup.source = publication.source;
    setup.mode = publication.mode;
    setup.reporter = publication.reporter;
    setup.pendingStore = m_setup.pending;
    setup.clock = m_setup.clock;
    setup.locator = publication.locator;
    setup.audio = m_setup.audio;
    setup.background = std::make_shared<AppBackgroundActivity>(pauseActivity, m_setup.backgroundTasks);
    setup.choice = choice;
    setup.seriesTracks = m_setup.seriesTracks;
    setup.seriesChoice = publication.remembered;
    setup.remembers = settings.rememberPerSeries;
    setup.selectionSettle = selectionSettle;
    setup.skipMode = settings.segmentSkip;
    setup.prefersSurround = [audio = QPointer<PlaybackAudio>(m_setup.audio)] {
        return audio && audio->supportsSurroundOutput();
    };
    setup.makePlayer = m_setup.makePlayer;
    setPlayback(std::make_unique<PlaybackSession>(std::move(setup)));

    const std::shared_ptr<PlaybackSession> session = m_playback;
    if (publication.storedSegments)
        session->setSegments(*publication.storedSegments);
    // Comes after the stored segments because the fetch may already have finished; in the other
    // order the stored ones could replace the server's newer answer. The session is passed as a
    // weak pointer, so a slow answer does not keep a closed one alive.
    if (publication.segments) {
        std::ignore = deliverSegments(QPointer<PlaybackCoordinator>(this),
                                      std::move(*publication.segments),
                                      session,
                                      publication.item.id,
                                      publication.session);
    }
    m_tickets.issue();
    if (auto *library = m_setup.screens->library())
        library->setPlayerIsShowing(true);
}

// Starts the closes without waiting for them, so the next title is not held up. m_playback is left
// for setPlayback to replace, while the live session is cleared here because nothing else in
// publishSession does it.
void PlaybackCoordinator::retireShownSessions()
{
    // Play-next stops its session and registers the close itself before it asks for the next title.
    if (m_playback && !m_playback->isStopped()) {
        const std::shared_ptr<PlaybackSession> session = m_playback;
        // Registered before the stop begins, so sign-out cannot miss the close. The dereference
        // holds because registerStreamClose returns nothing only for a null session.
        const InFlightCloses::Token token = *registerStreamClose(session);
        std::ignore = finishAfter(stopPlayback(QPointer<PlaybackCoordinator>(this), session, m_playingItem),
                                  m_streamCloses.finisher(),
                                  token);
    }
    if (m_livePlayback) {
        const std::shared_ptr<LiveSession> live = m_livePlayback;
        live->stop();
        const InFlightCloses::Token token = *registerStreamClose(live);
        std::ignore = finishAfter(live->waitForClose(), m_streamCloses.finisher(), token);
        setLivePlayback(nullptr);
    }
}

/// Hands the server's segments to the session they were fetched for, while it is still the one shown.
Task<> PlaybackCoordinator::deliverSegments(QPointer<PlaybackCoordinator> self,
                                            SegmentFetch fetch,
                                            std::weak_ptr<PlaybackSession> weakSession,
                                            QString itemID,
                                            qint64 session)
{
    const auto fetched = co_await fetch;
    // Locked after the wait, so the session can be released while the fetch runs. It also has to
    // be the one still shown, or segments of one title could reach the next.
    const auto shown = weakSession.lock();
    const auto answer = SegmentAnswer::decide(fetched, self && shown && self->m_playback == shown);
    switch (answer.kind) {
    case SegmentAnswer::Kind::ignore:
        co_return;
    case SegmentAnswer::Kind::rejectToken: {
        auto teardown = self->endRejected(session);
        co_await teardown;
        co_return;
    }
    // The download service gets the answer too, so that a later start from the record has these
    // segments before the server replies.
    case SegmentAnswer::Kind::apply:
        if (DownloadService *service = self->m_setup.screens->downloadService())
            service->updateSegments(itemID, answer.segments);
        shown->setSegments(answer.segments);
        co_return;
    }
}

// Takes no play request number, so an on-demand request still waiting stays current and will
// retire this channel when it publishes.
void PlaybackCoordinator::playLive(const Channel &channel, LiveOrigin origin)
{
    // A channel never starts over a running player, and the running player is left alone.
    if (!m_client || m_playback || m_livePlayback)
        return;
    // Set before the session so that a listener to livePlaybackChanged already reads the right
    // origin.
    setLiveOrigin(origin);
    const LiveTVCopy::PlayerTitles titles =
        LiveTVCopy::playerTitles(channel, QDateTime::currentDateTime(), QTimeZone::systemTimeZone(), QLocale());
    setLivePlayback(
        std::make_unique<LiveSession>(channel,
                                      titles.title,
                                      titles.subtitle,
                                      m_client,
                                      m_setup.clock,
                                      m_setup.audio,
                                      std::make_shared<AppBackgroundActivity>(liveActivity, m_setup.backgroundTasks),
                                      m_setup.makeLivePlayer));
    m_tickets.issue();
    if (auto *library = m_setup.screens->library())
        library->setPlayerIsShowing(true);
}

} // namespace zavelo
