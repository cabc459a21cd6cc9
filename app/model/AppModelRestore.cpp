/*
 * Brings a saved sign-in back at start and builds what a signed-in session needs. Restoring reads
 * the saved server and token, makes a client and asks for the libraries; the answer leads to the
 * ready phase, to sign-in, or to one of two offline phases. Each client made by makeClient becomes
 * the current one and raises the session count, which lets late answers be told from current ones.
 * The browse model's callbacks lead back into playing, flushing and tearing down through guarded
 * pointers.
 */
#include "app/model/AppModel.h"

#include "app/model/AppModelTasks.h"
#include "platform/AppVersion.h"
#include "platform/stores/DefaultsChannelSortStore.h"
#include "platform/stores/DefaultsLibraryStores.h"
#include "core/Instant.h"
#include "downloads/Downloader.h"
#include "artwork/ArtworkLoader.h"
#include "screens/browse/texts/ErrorTexts.h"
#include "server/JellyfinClient.h"
#include "server/probes/NetworkPath.h"
#include "server/transport/CountingLoader.h"
#include "server/transport/DefaultLoader.h"

#include <QDateTime>
#include <QSysInfo>

namespace zavelo
{

namespace
{

Instant currentDate()
{
    return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
}

// The probes hold the clock themselves: a client may outlive the model that made it.
Task<bool> localNetworkDenied(std::shared_ptr<Clock> clock, ProbeConnector connect, QUrl url, double within)
{
    // A connector from the setup takes precedence; without one, the probe opens a TCP connection.
    const auto probe = LocalNetworkProbe::isLocalNetworkDenied(*clock,
                                                               std::move(url),
                                                               within,
                                                               connect ? std::move(connect)
                                                                       : ProbeConnector(TcpProbeConnection::make));
    const bool denied = co_await probe;
    co_return denied;
}

Task<bool> deviceOffline(std::shared_ptr<Clock> clock, DevicePathMonitorFactory monitor, double within)
{
    const auto probe = NetworkPath::isUnavailable(*clock,
                                                  within,
                                                  monitor ? std::move(monitor)
                                                          : DevicePathMonitorFactory(SystemDevicePathMonitor::make));
    const bool offline = co_await probe;
    co_return offline;
}

// Wraps a fixed value in a task, for clients whose probes should not look at the network.
Task<bool> answer(bool value)
{
    co_return value;
}

Task<HomeSettings> loadedHomeSettings(QPointer<AbstractSettingsModel> settings)
{
    if (!settings)
        co_return HomeSettings{};
    const auto loading = settings->load();
    co_await loading.join();
    // The settings model may go away during the load, in which case the defaults are returned, as
    // they are when it was gone from the start.
    co_return settings ? settings->home() : HomeSettings{};
}

Task<> discardPendingReport(std::shared_ptr<PendingReportStore> store, QString itemID)
{
    const auto stored = co_await store->report(std::move(itemID));
    // An unreadable store and a missing report both end here, since removal needs the stored
    // report itself.
    if (!stored.ok() || !stored.value())
        co_return;
    const auto removal = store->remove(*stored.value());
    co_await removal;
}

Task<std::optional<PlayOutcome>> playFromBrowse(QPointer<AppModel> model, Item item, PlaybackStartMode mode)
{
    if (!model)
        co_return std::nullopt;
    const auto request = model->play(item.id, mode);
    const auto outcome = co_await request.join();
    co_return outcome;
}

Task<> checkSavedServer(QPointer<AppModel> model)
{
    if (!model)
        co_return;
    const auto check = model->signIn()->trySavedServer(model->accountFactory());
    co_await check.join();
}

Task<> refreshAvatarLater(QPointer<AppModel> model, std::shared_ptr<JellyfinClient> client)
{
    if (!model)
        co_return;
    const auto refresh = model->refreshAvatar(std::move(client));
    co_await refresh.join();
}

} // namespace

void AppModel::setPhase(Phase phase)
{
    const bool changed = m_phase != phase;
    m_phase = phase;
    if (changed)
        Q_EMIT phaseChanged();
    // Told on every call, even when the phase stays the same, unlike the signal above. Both
    // offline phases count as offline here.
    m_flights->phaseChanged(phase == Phase::offline || phase == Phase::offlineDownloads);
}

// The outer task ends when the phase is settled. The inner one, present only after a successful
// restore, stands for the flush of pending reports, so a caller can wait for either.
Task<std::optional<Task<>>> AppModel::restore()
{
    return runRestore(this);
}

Task<std::optional<Task<>>> AppModel::runRestore(QPointer<AppModel> self)
{
    const auto serverURL = self->m_account.serverURL();
    if (!serverURL) {
        self->setPhase(Phase::signedOut);
        co_return std::nullopt;
    }
    // Resolving the identifier may clear a stored token, so it comes before the token is read.
    self->deviceIDProvider().resolveDeviceID();
    self->m_signIn->restart(serverURL->toString());
    const auto token = self->m_credentials->readToken();
    // Without a token there is nothing to restore, but the server is remembered, so sign-in opens
    // on it and checks it in the background.
    if (!token) {
        self->returnToSavedServer(*serverURL, AbstractSignInModel::ReturnReason::signOut);
        self->setPhase(Phase::signedOut);
        std::ignore = checkSavedServer(self);
        co_return std::nullopt;
    }
    const auto client = self->makeClient(*serverURL, token);
    const auto libraries = co_await client->restoreLibraries();
    // An answer for a client that another restore, a sign-in or a teardown replaced changes nothing. Nor does the
    // answer of a cancelled restore: its cut request reads as an unreachable server, which is not what was learnt.
    if (!self || self->m_client != client || (co_await currentToken()).isCancelled())
        co_return std::nullopt;
    if (libraries.ok()) {
        self->reloadNames();
        self->buildSignedInModels(client);
        if (self->m_downloads)
            self->m_downloads->setOffline(false);
        if (self->m_downloader)
            std::ignore = pumpDownloads(self->m_downloader.get(), self->m_downloader.get());
        // Uses the same key as flushPendingReports, so a flush asked for meanwhile with this
        // client joins this run.
        auto followUp = self->m_flushes.join(flushOwner(*client), [self, client] {
            return runPendingFlush(self, client);
        });
        // Set after the browse model is built, so whoever reacts to phaseChanged already finds the
        // library.
        self->setPhase(Phase::ready);
        std::ignore = refreshAvatarLater(self, client);
        co_return followUp;
    }
    if (libraries.error().kind() == ZaveloError::Kind::unauthorized) {
        self->m_credentials->deleteToken();
        // Dropped before checkSavedServer, whose account factory can install a new client; a later
        // reset would throw that one away.
        self->m_client.reset();
        self->returnToSavedServer(*serverURL, AbstractSignInModel::ReturnReason::rejectedToken);
        self->setPhase(Phase::signedOut);
        std::ignore = checkSavedServer(self);
        co_return std::nullopt;
    }
    // Every other failure keeps the token and the client, so the sign-in is not lost because the
    // server could not be reached.
    self->setOfflineMessage(offlineErrorMessage(libraries.error()));
    self->reloadNames();
    const auto records = self->m_downloader ? self->m_downloader->records() : QList<DownloadRecord>();
    // Without a downloader the record list is empty. The phase is chosen from the records, and the
    // next step reads it back to set the downloads model.
    self->setPhase(AbstractDownloadsModel::nothingDownloaded(records) ? Phase::offline : Phase::offlineDownloads);
    if (self->m_downloads)
        self->m_downloads->setOffline(self->m_phase == Phase::offlineDownloads);
    co_return std::nullopt;
}

QString AppModel::deviceName() const
{
    // A name from the setup wins, then the host name; the fixed word is the last resort, so the
    // server never gets an empty name.
    if (!m_setup.deviceName.isEmpty())
        return m_setup.deviceName;
    const auto host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("Linux") : host;
}

// Creates a client and makes it the current one. Calling this has wide effects: answers for the
// previous client no longer match m_client, and the raised session count sets apart rejections
// from earlier sessions.
std::shared_ptr<JellyfinClient> AppModel::makeClient(const QUrl &serverURL, const std::optional<QString> &token)
{
    const auto deviceID = deviceIDProvider().resolveDeviceID();
    const qint64 session = m_reachability->beginSession();
    auto loader =
        countingLoader(defaultLoader(*m_setup.network),
                       [reachability = QPointer<ServerReachability>(m_reachability.get()),
                        session](ConnectionOutcome outcome, quint64 sequence) {
                           if (reachability)
                               reachability->record(outcome == ConnectionOutcome::answered, qint64(sequence), session);
                       });
    auto client = std::make_shared<JellyfinClient>(
        serverURL,
        token,
        deviceID,
        deviceName(),
        appVersion(),
        currentDate,
        [clock = m_setup.clock, connect = m_setup.probeConnector](QUrl url, double within) {
            return localNetworkDenied(clock, connect, std::move(url), within);
        },
        [clock = m_setup.clock, monitor = m_setup.networkPathMonitor](double within) {
            return deviceOffline(clock, monitor, within);
        },
        std::move(loader));
    m_client = client;
    m_sessionCount += 1;
    m_serverURL = serverURL;
    return client;
}

// Builds a separate client from the saved login. It leaves m_client, the session count and the
// reachability record untouched, and returns null when the server or the token is missing.
std::unique_ptr<JellyfinClient> AppModel::makeSavedLoginClient()
{
    const auto serverURL = m_account.serverURL();
    if (!serverURL)
        return nullptr;
    // Resolved before the token is read, in the same order as in runRestore.
    const auto deviceID = deviceIDProvider().resolveDeviceID();
    const auto token = m_credentials->readToken();
    if (!token)
        return nullptr;
    return std::make_unique<JellyfinClient>(
        *serverURL,
        token,
        deviceID,
        deviceName(),
        appVersion(),
        currentDate,
        [](QUrl, double) {
            return answer(false);
        },
        [](double) {
            return answer(true);
        },
        defaultLoader(*m_setup.network));
}

AbstractSignInModel::AccountFactory AppModel::accountFactory()
{
    return [self = QPointer<AppModel>(this)](QUrl serverURL) -> std::shared_ptr<AccountService> {
        if (!self)
            return nullptr;
        // A client made for signing in becomes the model's current client at once, before any
        // login has succeeded.
        return self->makeClient(serverURL, std::nullopt);
    };
}

// Gathers the stores, probes and callbacks for the browse model and installs it last, once fully
// wired. The callbacks may outlive this model, so they hold it by QPointer.
void AppModel::buildSignedInModels(const std::shared_ptr<JellyfinClient> &client)
{
    const QPointer<AppModel> self(this);

    LiveTVModelSetup live;
    live.liveTV = client;
    live.channelSort = std::make_shared<DefaultsChannelSortStore>(m_defaults, DefaultsChannelSortStore::liveTVKey);
    live.now = currentDate;
    live.clock = m_setup.clock;

    BrowseModelSetup browse;
    browse.library = client;
    browse.libraryPreferences = std::make_shared<DefaultsLibraryPreferenceStore>(m_defaults);
    browse.libraryVisibility = std::make_shared<DefaultsLibraryVisibilityStore>(m_defaults);
    browse.libraryOrder = std::make_shared<DefaultsLibraryOrderStore>(m_defaults,
                                                                      DefaultsLibraryOrderStore::standardSidebarKey,
                                                                      DefaultsLibraryOrderStore::standardHomeKey);
    // Without a live TV model the browse model offers no live TV place and no band on Home.
    if (m_setup.screens.liveTV)
        browse.liveTV = m_setup.screens.liveTV(std::move(live));
    browse.homeSettings = [settings = QPointer<AbstractSettingsModel>(m_settings.get())] {
        return loadedHomeSettings(settings);
    };
    browse.loadArtwork = artworkLoader(*m_setup.network);
    browse.reachability = m_reachability.get();
    auto library = m_setup.screens.browse(std::move(browse));

    library->setPlayLive([self](Channel channel, LiveOrigin origin) {
        if (self)
            self->playLive(channel, origin);
    });
    library->setPlay([self](Item item, PlaybackStartMode mode) {
        return playFromBrowse(self, std::move(item), mode);
    });
    library->setDownloads(m_downloads.get());
    library->setSettings(m_settings.get());
    // Holds the store itself instead of the model, so a report can still be discarded after the
    // model is gone.
    library->setDiscardPendingReport([store = m_pending](QString itemID) {
        return discardPendingReport(store, std::move(itemID));
    });
    library->setOnReachable([self] {
        std::ignore = flushPendingWithCurrentClient(self);
    });
    library->setOnUnauthorized([self, library = QPointer<AbstractBrowseModel>(library.get())] {
        // The rejection answers a request of the session this browse model belongs to.
        if (self)
            std::ignore = tearDownRejected(self, self->m_sessionCount, [library](const AppModel &model) {
                return library && model.library() == library;
            });
    });
    setLibrary(std::move(library));
}

void AppModel::returnToSavedServer(const QUrl &serverURL, AbstractSignInModel::ReturnReason reason)
{
    const auto serverName = m_defaults->string(QStringLiteral("serverName"));
    m_signIn->returnToSavedServer(serverURL, serverName, m_account.userName(), reason);
}

void AppModel::reloadNames()
{
    setUserName(m_account.userName());
    setServerName(m_account.serverName());
}

Task<> AppModel::refreshAvatar(std::shared_ptr<JellyfinClient> client)
{
    return runAvatarRefresh(this, std::move(client));
}

Task<> AppModel::runAvatarRefresh(QPointer<AppModel> self, std::shared_ptr<JellyfinClient> client)
{
    // Remembered before the request, so that the picture goes to the library it was fetched for
    // and not to one built later for another account.
    const QPointer<AbstractBrowseModel> library = self->m_library.get();
    const auto avatar = co_await client->fetchCurrentUserAvatar();
    if (!avatar.ok() || !self || self->m_client != client || !library || self->m_library.get() != library)
        co_return;
    library->setAvatar(avatar.value());
}

QString AppModel::savedServerAddress() const
{
    const auto serverURL = m_account.serverURL();
    if (!serverURL || serverURL->host().isEmpty())
        return QString();
    // The encoded form gives an international host name in its ASCII spelling.
    const auto host = serverURL->host(QUrl::FullyEncoded);
    // QUrl reports -1 when the address names no port. With port 8096 the result is the host
    // followed by ":8096"; without one it is the host alone.
    return serverURL->port() == -1 ? host : host + QLatin1Char(':') + QString::number(serverURL->port());
}

qint64 AppModel::flushOwner(const JellyfinClient &client)
{
    // The address identifies a client only while that client exists, so the work filed under this
    // key should hold the client, as the flush closures do.
    return qint64(reinterpret_cast<quintptr>(&client));
}

} // namespace zavelo
