#pragma once

#include "app/model/AppModelSetup.h"
#include "app/model/ChromeCommands.h"
#include "app/model/NowPlayingPublisher.h"
#include "app/model/PlaybackCoordinator.h"
#include "app/model/SessionFlow.h"
#include "app/model/SignedInScreens.h"
#include "platform/stores/LoadedCredentials.h"
#include "screens/browse/ServerReachability.h"
#include "screens/home/GreetingModel.h"
#include "screens/player/PlayerMenuCloseSlot.h"
#include "screens/settings/AccountFlights.h"
#include "shell/TitleRowSlot.h"
#include "ui/environment/Announcer.h"

#include <QObject>
#include <memory>
#include <optional>

namespace zavelo
{

class AppBackgroundActivity;
class BackgroundTransport;
class FileSeriesTrackStore;
class Downloader;
class JellyfinDownloadPlanner;
class PendingClaim;

/// The composition root: builds and owns every service and screen model for the life of the process, and connects
/// them. The session flow moves the application between its phases; the playback coordinator runs what plays; the
/// chrome commands answer the window's Back, Settings and Reload Home. The properties the views read are theirs,
/// shown here. Main thread only. Every closure it hands out holds it through a QPointer and does nothing once it is
/// gone.
class AppModel : public QObject, public SignedInScreens
{
    Q_OBJECT
    Q_PROPERTY(zavelo::SessionFlow::Phase phase READ phase NOTIFY phaseChanged)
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
    /// What the window says to assistive technology; its alert message lives in the window.
    Q_PROPERTY(zavelo::ui::Announcer *announcer READ announcer CONSTANT)

public:
    using Phase = SessionFlow::Phase;

    AppModel(LoadedCredentials credentials, AppModelSetup setup, QObject *parent = nullptr);
    ~AppModel() override;

    SessionFlow &session() const
    {
        return *m_session;
    }
    PlaybackCoordinator &player() const
    {
        return *m_player;
    }
    ChromeCommands &chrome() const
    {
        return *m_chrome;
    }
    NowPlayingPublisher &nowPlaying() const
    {
        return *m_nowPlaying;
    }

    // The views' state, read from the object that owns it.
    Phase phase() const
    {
        return m_session->phase();
    }
    AbstractSignInModel *signIn() const
    {
        return m_signIn.get();
    }
    AbstractBrowseModel *library() const override
    {
        return m_library.get();
    }
    PlaybackSession *playback() const
    {
        return m_player->playback();
    }
    LiveSession *livePlayback() const
    {
        return m_player->livePlayback();
    }
    LiveOrigin liveOrigin() const
    {
        return m_player->liveOrigin();
    }
    const QString &userName() const
    {
        return m_session->userName();
    }
    const QString &serverName() const
    {
        return m_session->serverName();
    }
    const QString &offlineMessage() const
    {
        return m_session->offlineMessage();
    }
    AbstractDownloadsModel *downloads() const override
    {
        return m_downloads.get();
    }
    bool signingOut() const
    {
        return m_session->signingOut();
    }

    // Plain members the shell reads.
    /// The continuous clock every timer of the application sleeps on.
    const std::shared_ptr<Clock> &clock() const
    {
        return m_setup.clock;
    }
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
    ui::Announcer *announcer() const
    {
        return m_announcer.get();
    }
    TitleRowSlot &titleRow()
    {
        return m_titleRow;
    }
    AbstractSettingsModel *settings() const
    {
        return m_settings.get();
    }
    DownloadService *downloadService() const override;
    /// The stored positions, through the store's own interface.
    PendingReportStore &pending()
    {
        return *m_pending;
    }
    const PendingClaim &pendingClaim() const
    {
        return *m_pendingClaim;
    }

    // Settings.
    void settingsChanged(SettingsChange change);
    void queueDownloadSettings();

    // The signed-in screens.
    void buildSignedInModels(const std::shared_ptr<JellyfinClient> &client) override;
    void dropSignedInModels() override;
    void pumpDownloads() override;

    /// Ends the work on other threads and every request still waiting for an answer, as the process ends after its
    /// event loop: what waits on them finishes now, while everything it reads still exists.
    void abortRequests();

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
    void setLibrary(std::unique_ptr<AbstractBrowseModel> library);
    /// Passes what one object announces to the objects that act on it.
    void connectParts();

    /// The download stack: index, transport, planner, engine, downloads model and the network-path loop.
    void wireDownloads();
    QList<LanguageCode> deviceLanguages() const;

    AppModelSetup m_setup;
    std::shared_ptr<PreferenceFile> m_defaults;

    std::unique_ptr<AbstractSignInModel> m_signIn;
    std::unique_ptr<AbstractBrowseModel> m_library;
    std::unique_ptr<GreetingModel> m_greeting;
    std::unique_ptr<ServerReachability> m_reachability;
    std::unique_ptr<AbstractDownloadsModel> m_downloads;
    std::unique_ptr<AbstractSettingsModel> m_settings;
    std::optional<Task<>> m_cellularApply;
    std::shared_ptr<FileSeriesTrackStore> m_seriesTracks;
    std::unique_ptr<AccountFlights> m_flights;
    std::shared_ptr<FilePendingReportStore> m_pending;
    std::unique_ptr<PlaybackAudio> m_audio;
    std::unique_ptr<PendingClaim> m_pendingClaim;
    std::unique_ptr<ui::Announcer> m_announcer;
    PlayerMenuCloseSlot m_playerMenuClose;
    TitleRowSlot m_titleRow;

    // Built over the services above and gone before them.
    std::unique_ptr<PlaybackCoordinator> m_player;
    std::unique_ptr<SessionFlow> m_session;
    std::unique_ptr<ChromeCommands> m_chrome;
    std::unique_ptr<NowPlayingPublisher> m_nowPlaying;

    // The download stack, built last and kept for the life of the model. The planner is built before the
    // transport: the transport resumes stored transfers through the planner's authorize() at once.
    std::unique_ptr<JellyfinDownloadPlanner> m_planner;
    std::unique_ptr<BackgroundTransport> m_transport;
    std::shared_ptr<AppBackgroundActivity> m_downloadActivity;
    std::unique_ptr<Downloader> m_downloader;
    /// Kept only to end it with the model: the loop otherwise waits for a path that may never come.
    std::optional<Task<>> m_networkStatusLoop;
};

} // namespace zavelo
