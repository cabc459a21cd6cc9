#pragma once

#include "app/model/AppModelSetup.h"
#include "shell/WindowChromeState.h"
#include "shell/TitleRowSlot.h"
#include "screens/player/PlayerMenuCloseSlot.h"
#include "platform/stores/AccountDefaults.h"
#include "platform/stores/DefaultsSeriesTrackStore.h"
#include "platform/stores/LoadedCredentials.h"
#include "core/DeviceIdentity.h"
#include "core/DownloadRecord.h"
#include "core/Item.h"
#include "core/Session.h"
#include "playback/AudioLease.h"
#include "playback/live/LiveSession.h"
#include "playback/reports/FilePendingReportStore.h"
#include "playback/reports/PendingClaim.h"
#include "playback/session/MediaLocator.h"
#include "playback/session/PlaybackSession.h"
#include "screens/browse/LiveOrigin.h"
#include "screens/browse/PlayerClose.h"
#include "screens/home/GreetingModel.h"
#include "screens/browse/ServerReachability.h"
#include "screens/player/FlushJoin.h"
#include "screens/player/InFlightCloses.h"
#include "screens/player/NextEpisode.h"
#include "screens/player/PlayOutcome.h"
#include "screens/player/PlaybackTickets.h"
#include "screens/settings/AccountFlights.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <optional>

namespace zavelo
{

class BackgroundTransport;
class Downloader;
class JellyfinClient;
class JellyfinDownloadPlanner;
class AppBackgroundActivity;

/// The composition root: builds and owns every service and screen model for the life of the process, moves the
/// application between its phases, restores the saved sign-in, completes sign-in and sign-out, turns play requests
/// into playback sessions and closes them. Main thread only. Every task it starts and every closure it hands out
/// holds it through a QPointer and does nothing once it is gone.
class AppModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zavelo::AppModel::Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(zavelo::AbstractSignInModel *signIn READ signIn CONSTANT)
    Q_PROPERTY(zavelo::AbstractBrowseModel *library READ library NOTIFY libraryChanged)
    Q_PROPERTY(zavelo::PlaybackSession *playback READ playback NOTIFY playbackChanged)
    Q_PROPERTY(zavelo::LiveSession *livePlayback READ livePlayback NOTIFY livePlaybackChanged)
    Q_PROPERTY(zavelo::LiveOrigin liveOrigin READ liveOrigin NOTIFY liveOriginChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
    Q_PROPERTY(QString serverName READ serverName NOTIFY serverNameChanged)
    Q_PROPERTY(QString offlineMessage READ offlineMessage NOTIFY offlineMessageChanged)
    Q_PROPERTY(zavelo::AbstractDownloadsModel *downloads READ downloads NOTIFY downloadsChanged)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)

public:
    enum class Phase { restoring, signedOut, offline, offlineDownloads, ready };
    Q_ENUM(Phase)

    AppModel(LoadedCredentials credentials, AppModelSetup setup, QObject *parent = nullptr);
    ~AppModel() override;

    // Observed state.
    Phase phase() const
    {
        return m_phase;
    }
    AbstractSignInModel *signIn() const
    {
        return m_signIn.get();
    }
    /// The continuous clock every timer of the application sleeps on.
    const std::shared_ptr<Clock> &clock() const
    {
        return m_setup.clock;
    }
    AbstractBrowseModel *library() const
    {
        return m_library.get();
    }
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
    const QString &userName() const
    {
        return m_userName;
    }
    const QString &serverName() const
    {
        return m_serverName;
    }
    const QString &offlineMessage() const
    {
        return m_offlineMessage;
    }
    AbstractDownloadsModel *downloads() const
    {
        return m_downloads.get();
    }
    bool signingOut() const
    {
        return m_signingOut;
    }

    // Plain members the shell reads.
    GreetingModel *greeting() const
    {
        return m_greeting.get();
    }
    ServerReachability *reachability() const
    {
        return m_reachability.get();
    }
    AccountFlights *flights() const
    {
        return m_flights.get();
    }
    PlayerMenuCloseSlot &playerMenuClose()
    {
        return m_playerMenuClose;
    }
    TitleRowSlot &titleRow()
    {
        return m_titleRow;
    }
    AbstractSettingsModel *settings() const
    {
        return m_settings.get();
    }
    DownloadService *downloadService() const;
    const std::shared_ptr<JellyfinClient> &client() const
    {
        return m_client;
    }
    const std::optional<QUrl> &serverURL() const
    {
        return m_serverURL;
    }
    const std::optional<Item> &playingItem() const
    {
        return m_playingItem;
    }
    const std::optional<Duration> &autoplayDelay() const
    {
        return m_autoplayDelay;
    }
    qint64 generation() const
    {
        return m_generation;
    }
    qint64 sessionCount() const
    {
        return m_sessionCount;
    }
    const PlaybackTickets &tickets() const
    {
        return m_tickets;
    }
    /// The stored positions, through the store's own interface.
    PendingReportStore &pending()
    {
        return *m_pending;
    }
    InFlightCloses &streamCloses()
    {
        return m_streamCloses;
    }
    InFlightCloses &playerCloses()
    {
        return m_playerCloses;
    }
    const PendingClaim &pendingClaim() const
    {
        return *m_pendingClaim;
    }

    /// The device identifier source, built on first use; resolving it may clear a stored token.
    DeviceIDProvider &deviceIDProvider();

    // Settings.
    void settingsChanged(SettingsChange change);
    void queueDownloadSettings();

    // Phases and restore.
    void setPhase(Phase phase);
    /// The launch restore; gives the follow-up task (the first flush) to await, when there is one.
    Task<std::optional<Task<>>> restore();
    std::shared_ptr<JellyfinClient> makeClient(const QUrl &serverURL, const std::optional<QString> &token);
    /// A client for the saved server and stored token that touches none of the model's state; null without them.
    std::unique_ptr<JellyfinClient> makeSavedLoginClient();
    /// The sign-in account factory: a client without a token for a server address, made the current one.
    AbstractSignInModel::AccountFactory accountFactory();
    void buildSignedInModels(const std::shared_ptr<JellyfinClient> &client);
    void returnToSavedServer(const QUrl &serverURL, AbstractSignInModel::ReturnReason reason);
    void reloadNames();
    Task<> refreshAvatar(std::shared_ptr<JellyfinClient> client);
    /// "host" or "host:port" of the saved server; empty without one.
    QString savedServerAddress() const;
    WindowChromeState windowChromeState() const;
    bool canReloadHome() const;
    void goBack();
    void openSettings();

    // Sign-in completion and the claim on stored positions.
    void completeSignIn(const Session &session);
    Task<bool> claimPendingReports(std::shared_ptr<JellyfinClient> client);

    // Next episode.
    Task<NextEpisodeOutcome> nextEpisodeOffer();
    Task<> playNext(Item next);
    std::optional<DownloadRecord> downloadedRecord(const QString &itemID) const;
    NextEpisodeOutcome nextDownloadedOffer(const Item &item) const;

    // Stored positions.
    Task<> flushPendingReports(std::shared_ptr<JellyfinClient> client);

    // Play requests.
    Task<PlayOutcome> play(QString itemID, PlaybackStartMode mode);
    Task<PlayOutcome> playDownloaded(DownloadRecord record, PlaybackStartMode mode);
    MediaLocator makeOnlineLocator(const std::shared_ptr<JellyfinClient> &client) const;

    // Closes.
    Task<> closePlayer(quint64 ticket, bool force);
    Task<> closeLivePlayer(quint64 ticket, bool force);
    Task<> reloadHome();
    void recordDownloadPosition(const std::optional<Item> &item, const PlaybackSession *session);

    // Sign-out and teardown.
    /// Ends every request still waiting for an answer, as the process ends: what waits on them finishes now,
    /// while everything it reads still exists.
    void abortRequests();
    Task<> signOut();
    Task<> endSession();
    Task<> handleUnauthorized();
    /// The teardown for a rejection of a request made during server session `session` (a `sessionCount()`
    /// value): an answer to a request of an earlier session leaves the current one alone.
    Task<> handleUnauthorizedFor(qint64 session);

    // Live TV.
    void playLive(const Channel &channel, LiveOrigin origin);

    /// The named background activities of the application.
    static inline const QString pauseActivity = QStringLiteral("zavelo.pause");
    static inline const QString liveActivity = QStringLiteral("zavelo.live");
    static inline const QString closeActivity = QStringLiteral("zavelo.close");
    static inline const QString liveCloseActivity = QStringLiteral("zavelo.live.close");
    static inline const QString downloadSeasonActivity = QStringLiteral("Download Season");
    /// The background transfer sessions' identifier.
    static inline const QString downloadSessionIdentifier = QStringLiteral("dev.brellum.zavelo.downloads");

Q_SIGNALS:
    void phaseChanged();
    void libraryChanged();
    void playbackChanged();
    void livePlaybackChanged();
    void liveOriginChanged();
    void userNameChanged();
    void serverNameChanged();
    void offlineMessageChanged();
    void downloadsChanged();
    void signingOutChanged();

private:
    // Writers of the observed state; each notifies only on a change.
    void setLibrary(std::unique_ptr<AbstractBrowseModel> library);
    void setPlayback(std::unique_ptr<PlaybackSession> playback);
    void setLivePlayback(std::unique_ptr<LiveSession> livePlayback);
    void setLiveOrigin(LiveOrigin origin);
    void setUserName(const QString &name);
    void setServerName(const QString &name);
    void setOfflineMessage(const QString &message);
    void setSigningOut(bool signingOut);

    /// The download stack: index, transport, planner, engine, downloads model and the network-path loop.
    void wireDownloads();
    QList<LanguageCode> deviceLanguages() const;

    // Private helpers of restore, sign-in, flush and download wiring go here.
    static Task<std::optional<Task<>>> runRestore(QPointer<AppModel> self);
    static Task<> runAvatarRefresh(QPointer<AppModel> self, std::shared_ptr<JellyfinClient> client);
    static Task<bool> runClaim(QPointer<AppModel> self, std::shared_ptr<JellyfinClient> client);
    /// The flush work joined per client: the claim, then the stored positions sent as stop reports.
    static Task<> runPendingFlush(QPointer<AppModel> self, std::shared_ptr<JellyfinClient> client);
    /// Flushes are joined per client object, told apart by identity.
    static qint64 flushOwner(const JellyfinClient &client);
    /// The name the server lists this device under.
    QString deviceName() const;

    // Private helpers of play requests, next episode, closes, sign-out and live start go here.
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
    static Task<PlayOutcome> runPlay(QPointer<AppModel> model, QString itemID, PlaybackStartMode mode);
    static Task<PlayOutcome> runPlayDownloaded(QPointer<AppModel> model, DownloadRecord record, PlaybackStartMode mode);
    static Task<PlaybackStartMode>
    prepareDownloadedStart(QPointer<AppModel> model, QString itemID, PlaybackStartMode mode, UserData server);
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

    static Task<NextEpisodeOutcome> runNextEpisodeOffer(QPointer<AppModel> model);
    static Task<> runPlayNext(QPointer<AppModel> model, Item next);

    static Task<> runClosePlayer(QPointer<AppModel> model, quint64 ticket, bool force);
    static Task<> runCloseLivePlayer(QPointer<AppModel> model, quint64 ticket, bool force);
    bool holdsTicket(quint64 ticket) const;
    void dismissPlayback();
    static Task<>
    stopPlayback(QPointer<AppModel> model, std::shared_ptr<PlaybackSession> session, std::optional<Item> item);
    static Task<> afterPlayerClose(QPointer<AppModel> model);
    void clearPlayingItem(const std::optional<Item> &item);
    void dismissLivePlayback(LiveOrigin origin);
    static Task<> afterLivePlayerClose(QPointer<AppModel> model, LiveOrigin origin);

    static Task<> runSignOut(QPointer<AppModel> model);
    static Task<> settlePendingForSignOut(QPointer<AppModel> model);
    static Task<> runEndSession(QPointer<AppModel> model);
    static Task<> runHandleUnauthorized(QPointer<AppModel> model);
    /// After a teardown: the sign-in screens back on the saved server, signed out, the server checked again; false
    /// (and nothing done) when no server address is saved.
    bool returnToSavedServerAfter(AbstractSignInModel::ReturnReason reason);

    LoadedCredentials m_credentials;
    AppModelSetup m_setup;
    std::shared_ptr<PreferenceFile> m_defaults;
    AccountDefaults m_account;

    Phase m_phase = Phase::restoring;
    std::unique_ptr<AbstractSignInModel> m_signIn;
    std::unique_ptr<AbstractBrowseModel> m_library;
    // Sessions are shared with the tasks that stop them after they left the observed fields.
    std::shared_ptr<PlaybackSession> m_playback;
    std::shared_ptr<LiveSession> m_livePlayback;
    LiveOrigin m_liveOrigin = LiveOrigin::liveTV;
    QString m_userName;
    QString m_serverName;
    std::unique_ptr<GreetingModel> m_greeting;
    QString m_offlineMessage;
    std::unique_ptr<ServerReachability> m_reachability;
    std::unique_ptr<AbstractDownloadsModel> m_downloads;
    std::unique_ptr<AbstractSettingsModel> m_settings;
    std::optional<Task<>> m_cellularApply;
    std::shared_ptr<DefaultsSeriesTrackStore> m_seriesTracks;
    std::optional<Duration> m_autoplayDelay;
    std::shared_ptr<JellyfinClient> m_client;
    bool m_signingOut = false;
    std::unique_ptr<AccountFlights> m_flights;
    FlushJoin m_flushes;
    std::optional<QUrl> m_serverURL;
    std::optional<Item> m_playingItem;
    qint64 m_generation = 0;
    qint64 m_sessionCount = 0;
    qint64 m_playRequest = 0;
    std::unique_ptr<PlayerClose> m_playerClose;
    std::shared_ptr<FilePendingReportStore> m_pending;
    std::unique_ptr<PlaybackAudio> m_audio;
    PlaybackTickets m_tickets;
    InFlightCloses m_streamCloses;
    InFlightCloses m_playerCloses;
    std::optional<DeviceIDProvider> m_deviceIDProvider;
    std::unique_ptr<PendingClaim> m_pendingClaim;
    PlayerMenuCloseSlot m_playerMenuClose;
    TitleRowSlot m_titleRow;

    // The download stack, built last and kept for the life of the model. The planner is built before the
    // transport: the transport resumes stored transfers through the planner's authorize() at once.
    std::unique_ptr<JellyfinDownloadPlanner> m_planner;
    std::unique_ptr<BackgroundTransport> m_transport;
    std::shared_ptr<AppBackgroundActivity> m_downloadActivity;
    std::unique_ptr<Downloader> m_downloader;
    /// Kept only to end it with the model: the loop otherwise waits for a path that may never come.
    std::optional<Task<>> m_networkPathLoop;
};

} // namespace zavelo
