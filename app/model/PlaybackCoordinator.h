#pragma once

#include "app/model/SessionFlow.h"
#include "app/model/SessionPlayback.h"
#include "core/DownloadRecord.h"
#include "core/Item.h"
#include "platform/BackgroundTasks.h"
#include "playback/live/LiveSession.h"
#include "playback/reports/FilePendingReportStore.h"
#include "playback/session/MediaLocator.h"
#include "playback/session/PlaybackSession.h"
#include "screens/browse/LiveOrigin.h"
#include "screens/browse/PlayerClose.h"
#include "screens/player/FlushJoin.h"
#include "screens/player/InFlightCloses.h"
#include "screens/player/NextEpisode.h"
#include "screens/player/PlayOutcome.h"
#include "screens/player/PlaybackTickets.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

namespace zavelo
{

class AbstractSettingsModel;
class FileSeriesTrackStore;
class PendingClaim;
class PlaybackAudio;
class PreferenceFile;
class SignedInScreens;

/// What the playback coordinator works with; every pointer outlives it.
struct PlaybackCoordinatorSetup {
    SignedInScreens *screens = nullptr;
    AbstractSettingsModel *settings = nullptr;
    std::shared_ptr<FilePendingReportStore> pending;
    PendingClaim *pendingClaim = nullptr;
    std::shared_ptr<FileSeriesTrackStore> seriesTracks;
    PlaybackAudio *audio = nullptr;
    /// Where the account keeps whose stored positions these are.
    std::shared_ptr<PreferenceFile> defaults;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<BackgroundTasks> backgroundTasks;
    /// Absent: the platform engine over a new video player.
    PlayerFactory makePlayer;
    /// Absent: the live session's own default.
    LiveEngineFactory makeLivePlayer;
};

/// Turns play requests into the playback session or the live session shown, closes them, offers and plays the next
/// episode, and sends the positions stored while the server could not be told. Owns both sessions, the tickets of
/// their presentations, the registries of closes still running and the generation that makes an older play request
/// stale. Follows the session flow's client, session number and phase through signals; tells it of a rejected token
/// once what played has stopped. Main thread only; every task it starts holds it through a QPointer.
class PlaybackCoordinator : public QObject, public SessionPlayback
{
    Q_OBJECT

public:
    explicit PlaybackCoordinator(PlaybackCoordinatorSetup setup, QObject *parent = nullptr);
    ~PlaybackCoordinator() override;

    PlaybackSession *playback() const
    {
        return m_playback.get();
    }
    LiveSession *livePlayback() const
    {
        return m_livePlayback.get();
    }
    LiveOrigin liveOrigin() const
    {
        return m_liveOrigin;
    }
    const std::optional<Item> &playingItem() const
    {
        return m_playingItem;
    }
    const std::optional<Duration> &autoplayDelay() const
    {
        return m_autoplayDelay;
    }
    /// Raised by every dismissal and teardown: a play request begun before it is stale.
    qint64 generation() const
    {
        return m_generation;
    }
    const PlaybackTickets &tickets() const
    {
        return m_tickets;
    }
    InFlightCloses &streamCloses()
    {
        return m_streamCloses;
    }
    InFlightCloses &playerCloses()
    {
        return m_playerCloses;
    }

    // Inputs from the session flow.
    void followSession(std::shared_ptr<JellyfinClient> client, qint64 session);
    void followPhase(SessionFlow::Phase phase);

    // Play requests.
    Task<PlayOutcome> play(QString itemID, PlaybackStartMode mode);
    Task<PlayOutcome> playDownloaded(DownloadRecord record, PlaybackStartMode mode);
    MediaLocator makeOnlineLocator(const std::shared_ptr<JellyfinClient> &client) const;
    void playLive(const Channel &channel, LiveOrigin origin);

    // Closes.
    Task<> closePlayer(quint64 ticket, bool force);
    Task<> closeLivePlayer(quint64 ticket, bool force);
    void recordDownloadPosition(const std::optional<Item> &item, const PlaybackSession *session);

    // Next episode.
    Task<NextEpisodeOutcome> nextEpisodeOffer();
    Task<> playNext(Item next);
    std::optional<DownloadRecord> downloadedRecord(const QString &itemID) const;
    NextEpisodeOutcome nextDownloadedOffer(const Item &item) const;

    // Stored positions.
    Task<> flushPendingReports(std::shared_ptr<JellyfinClient> client);
    Task<bool> claimPendingReports(std::shared_ptr<JellyfinClient> client);
    /// The flush now running, if any.
    std::optional<Task<>> flushInFlight() const
    {
        return m_flushes.currentTask();
    }

    // What the session flow asks as a session begins and ends.
    Task<> joinFlush(std::shared_ptr<JellyfinClient> client) override;
    Task<> flushPending() override;
    Task<> closeForSignOut() override;
    Task<> stopShown() override;
    Task<> endWithSession() override;

    /// The named background activities of playback.
    static inline const QString pauseActivity = QStringLiteral("zavelo.pause");
    static inline const QString liveActivity = QStringLiteral("zavelo.live");
    static inline const QString closeActivity = QStringLiteral("zavelo.close");
    static inline const QString liveCloseActivity = QStringLiteral("zavelo.live.close");

Q_SIGNALS:
    void playbackChanged();
    void livePlaybackChanged();
    void liveOriginChanged();
    /// The server rejected the token of a request made during server session `session`, the current one; both
    /// sessions have stopped.
    void rejected(qint64 session);

private:
    void setPlayback(std::unique_ptr<PlaybackSession> playback);
    void setLivePlayback(std::unique_ptr<LiveSession> livePlayback);
    void setLiveOrigin(LiveOrigin origin);
    /// Shows whether a player is up on the browse model, when there is one.
    void showPlayerState();
    /// Stops what plays for a rejection of a request of server session `session`, then reports it; nothing for an
    /// earlier session.
    Task<> endRejected(qint64 session);
    static Task<> runEndRejected(QPointer<PlaybackCoordinator> self, qint64 session);

    /// What a play request captured when it began: it is current while the first two still match.
    struct PlayRequest {
        qint64 generation = 0;
        qint64 number = 0;
        /// The server session its answers belong to.
        qint64 session = 0;
    };
    using SegmentFetch = Task<Result<QList<MediaSegment>>>;
    /// Everything a published session is built from besides the settings.
    struct Publication {
        Item item;
        MediaSource source;
        PlaybackStartMode mode = PlaybackStartMode::resume;
        std::shared_ptr<PlaybackReporter> reporter;
        MediaLocator locator;
        std::optional<SeriesTrackChoice> remembered;
        std::optional<QList<MediaSegment>> storedSegments;
        std::optional<SegmentFetch> segments;
        qint64 session = 0;
    };

    PlayRequest beginPlayRequest();
    bool isCurrent(const PlayRequest &request) const;
    static Task<PlayOutcome> runPlay(QPointer<PlaybackCoordinator> self, QString itemID, PlaybackStartMode mode);
    static Task<PlayOutcome>
    runPlayDownloaded(QPointer<PlaybackCoordinator> self, DownloadRecord record, PlaybackStartMode mode);
    static Task<PlaybackStartMode>
    prepareDownloadedStart(QPointer<PlaybackCoordinator> self, QString itemID, PlaybackStartMode mode, UserData server);
    static Task<> deliverSegments(QPointer<PlaybackCoordinator> self,
                                  SegmentFetch fetch,
                                  std::weak_ptr<PlaybackSession> weakSession,
                                  QString itemID,
                                  qint64 session);
    std::optional<SeriesTrackChoice> rememberedChoice(const Item &item) const;
    MediaLocator::Local downloadedFiles() const;
    std::function<void()> retryAction(const QString &itemID, PlaybackStartMode mode);
    void publishSession(Publication publication);
    /// Stops the sessions a new one replaces, registered in the close registries like a close.
    void retireShownSessions();
    /// Registers the close of a stream session, so that sign-out waits for it; nothing without a session.
    template<typename Session>
    std::optional<InFlightCloses::Token> registerStreamClose(const std::shared_ptr<Session> &session)
    {
        if (!session)
            return std::nullopt;
        return m_streamCloses.registerWait([session] {
            return session->waitForClose();
        });
    }

    static Task<NextEpisodeOutcome> runNextEpisodeOffer(QPointer<PlaybackCoordinator> self);
    static Task<> runPlayNext(QPointer<PlaybackCoordinator> self, Item next);

    static Task<> runClosePlayer(QPointer<PlaybackCoordinator> self, quint64 ticket, bool force);
    static Task<> runCloseLivePlayer(QPointer<PlaybackCoordinator> self, quint64 ticket, bool force);
    bool holdsTicket(quint64 ticket) const;
    void dismissPlayback();
    static Task<> stopPlayback(QPointer<PlaybackCoordinator> self,
                               std::shared_ptr<PlaybackSession> session,
                               std::optional<Item> item);
    static Task<> afterPlayerClose(QPointer<PlaybackCoordinator> self);
    void clearPlayingItem(const std::optional<Item> &item);
    void dismissLivePlayback(LiveOrigin origin);
    static Task<> afterLivePlayerClose(QPointer<PlaybackCoordinator> self, LiveOrigin origin);
    static Task<> runCloseForSignOut(QPointer<PlaybackCoordinator> self);
    static Task<> settleForSignOut(QPointer<PlaybackCoordinator> self);
    static Task<> runStopShown(QPointer<PlaybackCoordinator> self);
    static Task<> runEndWithSession(QPointer<PlaybackCoordinator> self);

    static Task<bool> runClaim(QPointer<PlaybackCoordinator> self, std::shared_ptr<JellyfinClient> client);
    /// The flush work joined per client: the claim, then the stored positions sent as stop reports.
    static Task<> runPendingFlush(QPointer<PlaybackCoordinator> self, std::shared_ptr<JellyfinClient> client);
    /// Flushes are joined per client object, told apart by identity.
    static qint64 flushOwner(const JellyfinClient &client);

    PlaybackCoordinatorSetup m_setup;
    AccountDefaults m_account;

    // What the session flow last reported.
    std::shared_ptr<JellyfinClient> m_client;
    qint64 m_session = 0;
    SessionFlow::Phase m_phase = SessionFlow::Phase::restoring;

    // Sessions are shared with the tasks that stop them after they left the observed fields.
    std::shared_ptr<PlaybackSession> m_playback;
    std::shared_ptr<LiveSession> m_livePlayback;
    LiveOrigin m_liveOrigin = LiveOrigin::liveTV;
    std::optional<Item> m_playingItem;
    std::optional<Duration> m_autoplayDelay;
    qint64 m_generation = 0;
    qint64 m_playRequest = 0;
    PlaybackTickets m_tickets;
    InFlightCloses m_streamCloses;
    InFlightCloses m_playerCloses;
    PlayerClose m_playerClose;
    FlushJoin m_flushes;
};

} // namespace zavelo
