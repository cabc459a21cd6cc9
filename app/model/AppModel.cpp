#include "app/model/AppModel.h"

#include "platform/downloads/JellyfinDownloadPlanner.h"
#include "platform/AppBackgroundActivity.h"
#include "platform/DesktopBackgroundTasks.h"
#include "platform/stores/DefaultsLocalNetworkAskedStore.h"
#include "platform/stores/DefaultsSettingsStore.h"
#include "platform/stores/DeviceIDStorage.h"
#include "core/ServerAddress.h"
#include "core/async/SystemClock.h"
#include "downloads/BackgroundTransport.h"
#include "downloads/Downloader.h"
#include "screens/browse/BrowseModel.h"
#include "screens/browse/texts/ErrorTexts.h"
#include "screens/downloads/model/DownloadsModel.h"
#include "screens/library/LibraryGridModel.h"
#include "screens/library/PersonModel.h"
#include "screens/livetv/LiveTVModel.h"
#include "screens/settings/SettingsModel.h"
#include "screens/signin/SignInModel.h"

#include <QLocale>
#include <QNetworkAccessManager>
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
            // This platform offers no other application icons.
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
        setup.screens.downloads = [](DownloadService *service, AbstractSettingsModel *settings) {
            return std::make_unique<DownloadsModel>(*service, settings);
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
    , m_credentials(std::move(credentials))
    , m_setup(completed(std::move(setup)))
    , m_defaults(m_setup.defaults)
    , m_account(m_defaults)
{
    if (!m_setup.network)
        m_setup.network = new QNetworkAccessManager(this);
    const auto clock = m_setup.clock;
    m_greeting = std::make_unique<GreetingModel>(clock);
    m_offlineMessage = offlineErrorMessage(ZaveloError::unreachable());
    m_reachability = std::make_unique<ServerReachability>();
    m_settings = m_setup.screens.settings(std::make_shared<DefaultsSettingsStore>(m_defaults), [self = QPointer(this)] {
        return self ? self->deviceLanguages() : QList<LanguageCode>();
    });
    m_seriesTracks = std::make_shared<DefaultsSeriesTrackStore>(m_defaults);
    m_flights = std::make_unique<AccountFlights>();
    m_playerClose = std::make_unique<PlayerClose>();
    m_pending = std::make_shared<FilePendingReportStore>(m_setup.pendingDirectory);
    m_audio = m_setup.audioControl ? std::make_unique<PlaybackAudio>(m_setup.audioControl())
                                   : std::make_unique<PlaybackAudio>();
    m_pendingClaim = std::make_unique<PendingClaim>();

    const auto localNetworkAsked = std::make_shared<DefaultsLocalNetworkAskedStore>(m_defaults);
    // A saved server on the local network was reached before, so the permission was asked for then.
    if (const auto saved = m_account.serverURL(); saved && !saved->host().isEmpty()) {
        if (ServerAddress::isLocalHost(saved->host(QUrl::FullyEncoded).toLower()))
            localNetworkAsked->setAsked(true);
    }

    SignInModelSetup signIn;
    signIn.platform = ZaveloPlatform::Phone;
    signIn.device = SignInDevice::mac;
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

    std::ignore = awaitLoad(m_settings.get());

    m_signIn->setOnSignedIn([self = QPointer(this)](const Session &session) {
        if (self)
            self->completeSignIn(session);
    });
    m_settings->setOnChange([self = QPointer(this)](SettingsChange change) {
        if (self)
            self->settingsChanged(change);
    });

    wireDownloads();
    queueDownloadSettings();
}

AppModel::~AppModel()
{
    if (m_networkPathLoop)
        m_networkPathLoop->cancel();
    // The screen models point at the engine; they go before it.
    m_library.reset();
    m_downloads.reset();
    m_downloader.reset();
}

DeviceIDProvider &AppModel::deviceIDProvider()
{
    if (!m_deviceIDProvider)
        m_deviceIDProvider.emplace(
            deviceIDStorage(m_credentials.store(), std::make_shared<AccountDefaults>(m_defaults)));
    return *m_deviceIDProvider;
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

// Writers of the observed state.

void AppModel::setLibrary(std::unique_ptr<AbstractBrowseModel> library)
{
    if (m_library == library)
        return;
    // The new model is in place before the old one goes, so nothing reads a half-replaced state.
    auto old = std::exchange(m_library, std::move(library));
    Q_EMIT libraryChanged();
    old.reset();
}

void AppModel::setPlayback(std::unique_ptr<PlaybackSession> playback)
{
    std::shared_ptr<PlaybackSession> shared = std::move(playback);
    if (m_playback == shared)
        return;
    m_playback = std::move(shared);
    Q_EMIT playbackChanged();
}

void AppModel::setLivePlayback(std::unique_ptr<LiveSession> livePlayback)
{
    std::shared_ptr<LiveSession> shared = std::move(livePlayback);
    if (m_livePlayback == shared)
        return;
    m_livePlayback = std::move(shared);
    Q_EMIT livePlaybackChanged();
}

void AppModel::setLiveOrigin(LiveOrigin origin)
{
    if (m_liveOrigin == origin)
        return;
    m_liveOrigin = origin;
    Q_EMIT liveOriginChanged();
}

void AppModel::setUserName(const QString &name)
{
    if (m_userName == name)
        return;
    m_userName = name;
    Q_EMIT userNameChanged();
}

void AppModel::setServerName(const QString &name)
{
    if (m_serverName == name)
        return;
    m_serverName = name;
    Q_EMIT serverNameChanged();
}

void AppModel::setOfflineMessage(const QString &message)
{
    if (m_offlineMessage == message)
        return;
    m_offlineMessage = message;
    Q_EMIT offlineMessageChanged();
}

void AppModel::setSigningOut(bool signingOut)
{
    if (m_signingOut == signingOut)
        return;
    m_signingOut = signingOut;
    Q_EMIT signingOutChanged();
}

} // namespace zavelo
