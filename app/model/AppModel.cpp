#include "app/model/AppModel.h"

#include "artwork/ArtworkLoader.h"
#include "core/Instant.h"
#include "core/ServerAddress.h"
#include "core/async/SystemClock.h"
#include "core/async/WorkerAnswers.h"
#include "downloads/BackgroundTransport.h"
#include "downloads/Downloader.h"
#include "platform/AppBackgroundActivity.h"
#include "platform/DesktopBackgroundTasks.h"
#include "platform/downloads/JellyfinDownloadPlanner.h"
#include "platform/stores/FileChannelSortStore.h"
#include "platform/stores/FileLibraryStores.h"
#include "platform/stores/FileLocalNetworkAskedStore.h"
#include "platform/stores/FileSeriesTrackStore.h"
#include "platform/stores/FileSettingsStore.h"
#include "playback/AudioLease.h"
#include "playback/reports/PendingClaim.h"
#include "screens/browse/BrowseModel.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PersonModel.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/settings/SettingsModel.h"
#include "screens/signin/SignInModel.h"
#include "server/JellyfinClient.h"
#include "ui/environment/Motion.h"

#include <QDateTime>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <chrono>

namespace zavelo
{

namespace
{

/// Waits for the apply before it, then for the one settings load, then hands the cellular choice to the engine.
/// The setting is read only when this apply's turn comes, so the engine always ends with the latest value.
Task<> applyDownloadSettings(std::optional<Task<>> previous,
                             QPointer<AbstractSettingsModel> settings,
                             QPointer<QObject> engine,
                             DownloadService *service)
{
    if (previous)
        co_await previous->join();
    if (!settings)
        co_return;
    const auto loading = settings->load();
    co_await loading.join();
    if (!settings || !engine)
        co_return;
    const bool allowsCellular = settings->downloads().allowsCellular;
    co_await service->setAllowsCellular(allowsCellular);
}

// The sign-in model's waits hold the clock themselves: they may outlive the model that made them.
Task<bool> sleepOn(std::shared_ptr<Clock> clock, Duration duration)
{
    const bool slept = co_await clock->sleep(duration);
    co_return slept;
}

Task<bool> awaitLocalNetworkGrant(std::shared_ptr<Clock> clock, ProbeConnector connect, QUrl url)
{
    const auto probe = LocalNetworkProbe::awaitLocalNetworkAccess(*clock,
                                                                  std::move(url),
                                                                  60,
                                                                  connect ? std::move(connect)
                                                                          : ProbeConnector(TcpProbeConnection::make));
    const bool granted = co_await probe;
    co_return granted;
}

Task<> awaitLoad(QPointer<AbstractSettingsModel> settings)
{
    if (!settings)
        co_return;
    const auto loading = settings->load();
    co_await loading.join();
}

Task<> forwardHomeChange(QPointer<AbstractBrowseModel> library)
{
    if (!library)
        co_return;
    const auto change = library->settingsChanged(SettingsChange::home);
    co_await change.join();
}

Task<HomeSettings> loadedHomeSettings(QPointer<AbstractSettingsModel> settings)
{
    if (!settings)
        co_return HomeSettings{};
    const auto loading = settings->load();
    co_await loading.join();
    co_return settings ? settings->home() : HomeSettings{};
}

Task<> discardPendingReport(std::shared_ptr<PendingReportStore> store, QString itemID)
{
    const auto stored = co_await store->report(std::move(itemID));
    if (!stored.ok() || !stored.value())
        co_return;
    const auto removal = store->remove(*stored.value());
    std::ignore = co_await removal;
}

/// The platform's own pieces wherever the caller gave none.
AppModelSetup completed(AppModelSetup setup)
{
    if (!setup.defaults)
        setup.defaults = std::make_shared<PreferenceFile>(PreferenceFile::standardPath());
    if (!setup.clock)
        setup.clock = std::make_shared<SystemClock>();
    if (!setup.backgroundTasks)
        setup.backgroundTasks = std::make_shared<DesktopBackgroundTasks>();
    if (!setup.screens.settings) {
        setup.screens.settings = [](std::shared_ptr<SettingsStore> store,
                                    AbstractSettingsModel::DeviceLanguages deviceLanguages) {
            // The desktop build offers no other application icons: the window icon control stays out of it.
            return std::make_unique<SettingsModel>(std::move(store), std::move(deviceLanguages));
        };
    }
    if (!setup.screens.signIn) {
        setup.screens.signIn = [](SignInModelSetup signIn) {
            return std::make_unique<SignInModel>(std::move(signIn));
        };
    }
    if (!setup.screens.liveTV) {
        setup.screens.liveTV = [](LiveTVModelSetup live) {
            return std::make_unique<LiveTVModel>(std::move(live));
        };
    }
    if (!setup.screens.browse) {
        setup.screens.browse = [](BrowseModelSetup browse) {
            BrowseParts parts;
            parts.grids = [](GridSpec spec,
                             std::shared_ptr<MediaLibrary> library,
                             std::shared_ptr<LibraryPreferenceStore> preferences) -> std::unique_ptr<BrowseGrid> {
                return std::make_unique<LibraryGridModel>(
                    std::move(spec),
                    std::move(library),
                    std::make_shared<StoredGridPreferences>(std::move(preferences)));
            };
            parts.persons = [](Person person,
                               std::shared_ptr<MediaLibrary> library,
                               std::function<QList<Library>()> libraries) -> std::unique_ptr<BrowsePerson> {
                return std::make_unique<PersonModel>(std::move(person), std::move(library), std::move(libraries));
            };
            return std::make_unique<BrowseModel>(std::move(browse), std::move(parts));
        };
    }
    if (!setup.screens.downloads) {
        setup.screens.downloads =
            [](DownloadService *service, AbstractSettingsModel *settings, DownloadsQueries queries) {
                return std::make_unique<DownloadsModel>(*service, settings, std::move(queries));
            };
    }
    if (!setup.uptime) {
        // The monotonic clock counts from the system's start on Linux.
        setup.uptime = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
    return setup;
}

} // namespace

AppModel::AppModel(LoadedCredentials credentials, AppModelSetup setup, QObject *parent)
    : QObject(parent)
    , m_setup(completed(std::move(setup)))
    , m_defaults(m_setup.defaults)
{
    if (!m_setup.network)
        m_setup.network = new QNetworkAccessManager(this);
    const auto clock = m_setup.clock;
    m_greeting = std::make_unique<GreetingModel>(clock);
    m_reachability = std::make_unique<ServerReachability>();
    m_settings = m_setup.screens.settings(std::make_shared<FileSettingsStore>(m_defaults), [self = QPointer(this)] {
        return self ? self->deviceLanguages() : QList<LanguageCode>();
    });
    m_seriesTracks = std::make_shared<FileSeriesTrackStore>(m_defaults);
    m_flights = std::make_unique<AccountFlights>();
    m_pending = std::make_shared<FilePendingReportStore>(m_setup.pendingDirectory);
    m_audio = m_setup.audioControl ? std::make_unique<PlaybackAudio>(m_setup.audioControl())
                                   : std::make_unique<PlaybackAudio>();
    m_pendingClaim = std::make_unique<PendingClaim>();
    m_announcer = std::make_unique<ui::Announcer>(clock, *ui::Motion::instance());

    const auto localNetworkAsked = std::make_shared<FileLocalNetworkAskedStore>(m_defaults);
    // A saved server on the local network was reached before, so the permission was asked for then.
    if (const auto saved = AccountDefaults(m_defaults).serverURL(); saved && !saved->host().isEmpty()) {
        if (ServerAddress::isLocalHost(saved->host(QUrl::FullyEncoded).toLower()))
            localNetworkAsked->setAsked(true);
    }

    SignInModelSetup signIn;
    signIn.platform = ZaveloPlatform::Desktop;
    signIn.device = SignInDevice::desktop;
    signIn.quickConnectPollInterval = Duration::seconds(2);
    signIn.pause = [clock](Duration duration) {
        return sleepOn(clock, duration);
    };
    signIn.clock = clock;
    signIn.uptime = m_setup.uptime;
    signIn.localNetworkAsked = localNetworkAsked;
    signIn.awaitLocalNetworkGrant = [clock, connect = m_setup.probeConnector](QUrl url) {
        return awaitLocalNetworkGrant(clock, connect, std::move(url));
    };
    // Linux has no local-network permission: nothing ever asks the user for it.
    signIn.systemAsksForLocalNetwork = false;
    m_signIn = m_setup.screens.signIn(std::move(signIn));

    PlaybackCoordinatorSetup player;
    player.screens = this;
    player.settings = m_settings.get();
    player.pending = m_pending;
    player.pendingClaim = m_pendingClaim.get();
    player.seriesTracks = m_seriesTracks;
    player.audio = m_audio.get();
    player.defaults = m_defaults;
    player.clock = clock;
    player.backgroundTasks = m_setup.backgroundTasks;
    player.makePlayer = m_setup.makePlayer;
    player.makeLivePlayer = m_setup.makeLivePlayer;
    m_player = std::make_unique<PlaybackCoordinator>(std::move(player));

    SessionFlowSetup session;
    session.defaults = m_defaults;
    session.clock = clock;
    session.network = m_setup.network;
    session.probeConnector = m_setup.probeConnector;
    session.reachabilityMonitor = m_setup.reachabilityMonitor;
    session.deviceName = m_setup.deviceName;
    session.signIn = m_signIn.get();
    session.reachability = m_reachability.get();
    session.greeting = m_greeting.get();
    session.flights = m_flights.get();
    session.screens = this;
    session.playback = m_player.get();
    m_session = std::make_unique<SessionFlow>(std::move(credentials), std::move(session));
    m_chrome = std::make_unique<ChromeCommands>(*m_session, *m_player, *this, *m_signIn, m_playerMenuClose);
    m_nowPlaying = std::make_unique<NowPlayingPublisher>(
        *m_player,
        [session = m_session.get()]() -> std::shared_ptr<ArtworkSource> {
            return session->client();
        },
        m_setup.mediaControlsBus.value_or(QDBusConnection::sessionBus()));

    connectParts();
    std::ignore = awaitLoad(m_settings.get());

    connect(m_signIn.get(), &AbstractSignInModel::signedIn, m_session.get(), &SessionFlow::completeSignIn);
    connect(m_settings.get(), &AbstractSettingsModel::groupChanged, this, &AppModel::settingsChanged);

    wireDownloads();
    queueDownloadSettings();
}

AppModel::~AppModel()
{
    if (m_networkStatusLoop)
        m_networkStatusLoop->cancel();
    // The screen models point at the engine; they go before it.
    m_library.reset();
    m_downloads.reset();
    m_downloader.reset();
}

void AppModel::connectParts()
{
    SessionFlow *session = m_session.get();
    PlaybackCoordinator *player = m_player.get();

    // Playback follows the session first, so that the views hear of a change once playback knows of it.
    connect(session, &SessionFlow::sessionChanged, player, &PlaybackCoordinator::followSession);
    connect(session, &SessionFlow::phaseChanged, player, &PlaybackCoordinator::followPhase);
    connect(session, &SessionFlow::signingIn, m_pendingClaim.get(), &PendingClaim::markSignIn);
    connect(player, &PlaybackCoordinator::rejected, session, [session](qint64 rejected) {
        std::ignore = session->handleUnauthorizedFor(rejected);
    });
    connect(session, &SessionFlow::signingOutChanged, this, [this, session] {
        if (m_library)
            m_library->setSigningOut(session->signingOut());
    });

    connect(session, &SessionFlow::phaseChanged, this, &AppModel::phaseChanged);
    connect(session, &SessionFlow::userNameChanged, this, &AppModel::userNameChanged);
    connect(session, &SessionFlow::serverNameChanged, this, &AppModel::serverNameChanged);
    connect(session, &SessionFlow::offlineMessageChanged, this, &AppModel::offlineMessageChanged);
    connect(session, &SessionFlow::signingOutChanged, this, &AppModel::signingOutChanged);
    connect(player, &PlaybackCoordinator::playbackChanged, this, &AppModel::playbackChanged);
    connect(player, &PlaybackCoordinator::livePlaybackChanged, this, &AppModel::livePlaybackChanged);
    connect(player, &PlaybackCoordinator::liveOriginChanged, this, &AppModel::liveOriginChanged);
}

QList<LanguageCode> AppModel::deviceLanguages() const
{
    const auto tags = m_setup.preferredLanguages ? m_setup.preferredLanguages() : QLocale::system().uiLanguages();
    QList<LanguageCode> codes;
    QSet<QString> seen;
    for (const auto &tag : tags) {
        const auto code = LanguageCode::fromTag(tag);
        if (!code || seen.contains(code->identifier()))
            continue;
        seen.insert(code->identifier());
        codes.append(*code);
    }
    return codes;
}

void AppModel::settingsChanged(SettingsChange change)
{
    switch (change) {
    case SettingsChange::playback:
        return;
    case SettingsChange::downloads:
        queueDownloadSettings();
        return;
    case SettingsChange::home:
        if (m_library)
            std::ignore = forwardHomeChange(m_library.get());
        return;
    }
}

void AppModel::queueDownloadSettings()
{
    if (!m_downloader)
        return;
    m_cellularApply = applyDownloadSettings(m_cellularApply, m_settings.get(), m_downloader.get(), m_downloader.get());
}

void AppModel::buildSignedInModels(const std::shared_ptr<JellyfinClient> &client)
{
    const QPointer<AppModel> self(this);
    const QPointer<PlaybackCoordinator> player(m_player.get());

    LiveTVModelSetup live;
    live.liveTV = client;
    live.channelSort = std::make_shared<FileChannelSortStore>(m_defaults, FileChannelSortStore::liveTVKey);
    live.now = [] {
        return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
    };
    live.clock = m_setup.clock;

    BrowseModelSetup browse;
    browse.library = client;
    browse.libraryPreferences = std::make_shared<FileLibraryPreferenceStore>(m_defaults);
    browse.libraryVisibility = std::make_shared<FileLibraryVisibilityStore>(m_defaults);
    browse.libraryOrder = std::make_shared<FileLibraryOrderStore>(m_defaults,
                                                                  FileLibraryOrderStore::standardSidebarKey,
                                                                  FileLibraryOrderStore::standardHomeKey);
    // Without a live TV model the browse model offers no live TV place and no band on Home.
    if (m_setup.screens.liveTV)
        browse.liveTV = m_setup.screens.liveTV(std::move(live));
    browse.homeSettings = [settings = QPointer<AbstractSettingsModel>(m_settings.get())] {
        return loadedHomeSettings(settings);
    };
    // Pictures get connections of their own. Qt opens at most six to a host per manager: pictures trickling from a
    // slow server over the API's manager would hold all of them, and no request of the screens would get out.
    browse.loadArtwork = artworkLoader(*new QNetworkAccessManager(this));
    browse.reachability = m_reachability.get();
    browse.discardPendingReport = [store = m_pending](QString itemID) {
        return discardPendingReport(store, std::move(itemID));
    };
    browse.positionsInFlight = [player]() -> std::optional<Task<>> {
        return player ? player->flushInFlight() : std::nullopt;
    };
    auto library = m_setup.screens.browse(std::move(browse));

    connect(library.get(), &AbstractBrowseModel::liveRequested, m_player.get(), &PlaybackCoordinator::playLive);
    connect(library.get(),
            &AbstractBrowseModel::playRequested,
            m_player.get(),
            [player = m_player.get()](const Item &item, PlaybackStartMode mode) {
                std::ignore = player->play(item.id, mode);
            });
    library->setDownloads(m_downloads.get());
    library->setSettings(m_settings.get());
    connect(library.get(), &AbstractBrowseModel::serverReached, this, [player] {
        if (player)
            std::ignore = player->flushPending();
    });
    connect(library.get(),
            &AbstractBrowseModel::unauthorized,
            this,
            [self, library = QPointer<AbstractBrowseModel>(library.get())] {
                // The rejection answers a request of the session this browse model belongs to.
                if (self && library && self->library() == library)
                    std::ignore = self->m_session->handleUnauthorized();
            });
    setLibrary(std::move(library));
}

void AppModel::setLibrary(std::unique_ptr<AbstractBrowseModel> library)
{
    if (m_library == library)
        return;
    // The new model is in place before the old one goes, so nothing reads a half-replaced state.
    auto old = std::exchange(m_library, std::move(library));
    Q_EMIT libraryChanged();
    old.reset();
}

void AppModel::dropSignedInModels()
{
    if (!m_library)
        return;
    // The browse model may be the caller of this teardown, through its rejected-request callback: it goes once that
    // call has returned. The views over it go in the same way when they hear of the change, and they go first: a
    // view that outlived its model would read it as null.
    auto *library = m_library.release();
    Q_EMIT libraryChanged();
    library->deleteLater();
}

void AppModel::abortRequests()
{
    // Once the loop has ended, answers from the disk threads and from the network come only from here. A task that one
    // of them resumes may start more of either, so the rounds go on until a round finds no request still running.
    for (;;) {
        deliverWorkerAnswers();
        if (!m_setup.network)
            return;
        // Aborting finishes a reply at once, and a finished reply leaves the manager's children only later.
        bool aborted = false;
        for (auto *reply : m_setup.network->findChildren<QNetworkReply *>()) {
            if (reply->isRunning()) {
                reply->abort();
                aborted = true;
            }
        }
        if (!aborted)
            return;
    }
}

} // namespace zavelo
