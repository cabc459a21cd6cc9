/*
 * Runs the account session from restore or sign-in to sign-out or a rejected login, and announces
 * the phase the application is in. makeClient installs each new client and raises m_sessionCount;
 * answers that arrive late are recognised by comparing their client or session number with the
 * current one. Once the server accepts the login, the signed-in screens are built, the phase turns
 * ready and stored playback reports are sent. Sign-out and a rejection during a session both stop
 * playback and pass through endSession, which removes the token, the client and the screens,
 * before the saved server is offered again.
 */
#include "app/model/SessionFlow.h"

#include "app/model/SessionPlayback.h"
#include "app/model/SignedInScreens.h"
#include "core/Instant.h"
#include "core/ServerAddress.h"
#include "core/async/Done.h"
#include "platform/AppVersion.h"
#include "platform/stores/DeviceIDStorage.h"
#include "playback/reports/PendingOwnership.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/browse/ServerReachability.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/home/GreetingModel.h"
#include "screens/settings/AccountFlights.h"
#include "screens/texts/ErrorTexts.h"
#include "server/JellyfinClient.h"
#include "server/probes/LocalNetworkProbe.h"
#include "server/probes/NetworkReachability.h"
#include "server/transport/CountingLoader.h"
#include "server/transport/DefaultLoader.h"

#include <QDateTime>
#include <QSysInfo>

namespace zavelo
{

namespace
{

// Handed to the clients as their source of the current time; reading it in UTC keeps it
// independent of the machine's time zone.
Instant currentDate()
{
    return Instant::fromDateTime(QDateTime::currentDateTimeUtc());
}

// The probes hold the clock themselves: a client may outlive the flow that made it.
Task<bool> localNetworkDenied(std::shared_ptr<Clock> clock, ProbeConnector connect, QUrl url, double within)
{
    // An empty connector selects the real TCP probe; one given in the setup replaces it.
    const auto probe = LocalNetworkProbe::isLocalNetworkDenied(*clock,
                                                               std::move(url),
                                                               within,
                                                               connect ? std::move(connect)
                                                                       : ProbeConnector(TcpProbeConnection::make));
    const bool denied = co_await probe;
    co_return denied;
}

Task<bool> deviceOffline(std::shared_ptr<Clock> clock, NetworkMonitorFactory monitor, double within)
{
    // An empty factory falls back to the system's network monitor.
    const auto probe = NetworkReachability::isUnavailable(*clock,
                                                          within,
                                                          monitor ? std::move(monitor)
                                                                  : NetworkMonitorFactory(SystemNetworkMonitor::make));
    const bool offline = co_await probe;
    co_return offline;
}

// Wraps a fixed value as a task, for the client in makeSavedLoginClient that runs no probes.
Task<bool> answer(bool value)
{
    co_return value;
}

// Lets runRestore start the refresh and drop the task, so that restoring does not wait for a
// picture.
Task<> refreshAvatarLater(QPointer<SessionFlow> flow, std::shared_ptr<JellyfinClient> client)
{
    if (!flow)
        co_return;
    const auto refresh = flow->refreshAvatar(std::move(client));
    co_await refresh.join();
}

} // namespace

// The account is built from m_setup because setup has been moved from by then. This relies on
// m_setup being declared before m_account in the class.
SessionFlow::SessionFlow(LoadedCredentials credentials, SessionFlowSetup setup, QObject *parent)
    : QObject(parent)
    , m_credentials(std::move(credentials))
    , m_setup(std::move(setup))
    , m_account(m_setup.defaults)
    , m_offlineMessage(offlineErrorMessage(ZaveloError::unreachable()))
{
}

// Created on first use and then kept, so both ways of making a client resolve the device ID
// through one provider.
DeviceIDProvider &SessionFlow::deviceIDProvider()
{
    if (!m_deviceIDProvider)
        m_deviceIDProvider.emplace(
            deviceIDStorage(m_credentials.store(), std::make_shared<AccountDefaults>(m_setup.defaults)));
    return *m_deviceIDProvider;
}

void SessionFlow::setPhase(Phase phase)
{
    // Compared before the assignment but announced after it, so a listener that reads the phase
    // during the signal sees the new value.
    const bool changed = m_phase != phase;
    m_phase = phase;
    if (changed)
        Q_EMIT phaseChanged(phase);
    // Called even when the phase stayed the same, with true for either of the two offline phases.
    m_setup.flights->phaseChanged(phase == Phase::offline || phase == Phase::offlineDownloads);
}

// Restore.

Task<std::optional<Task<>>> SessionFlow::restore()
{
    return runRestore(this);
}

// Chooses the starting phase from the saved address, the saved token and the server's answer. A
// task is returned on the successful path alone: it is the flush of stored reports, which the
// caller may wait for.
Task<std::optional<Task<>>> SessionFlow::runRestore(QPointer<SessionFlow> self)
{
    const auto serverURL = self->m_account.serverURL();
    if (!serverURL) {
        self->setPhase(Phase::signedOut);
        co_return std::nullopt;
    }
    // Resolving the identifier may clear a stored token, so it comes before the token is read.
    self->deviceIDProvider().resolveDeviceID();
    self->m_setup.signIn->restart(serverURL->toString());
    const auto token = self->m_credentials->readToken();
    if (!token) {
        // The sign-in model gets the saved address and names back before signedOut is announced,
        // so it is filled in when listeners react.
        self->returnToSavedServer(*serverURL, AbstractSignInModel::ReturnReason::signOut);
        self->setPhase(Phase::signedOut);
        std::ignore = checkSavedServer(self);
        co_return std::nullopt;
    }
    // makeClient also stores this client in m_client, which is what the check after the await
    // compares against.
    const auto client = self->makeClient(*serverURL, token);
    const auto libraries = co_await client->restoreLibraries();
    // An answer for a client that another restore, a sign-in or a teardown replaced changes nothing. Nor does the
    // answer of a cancelled restore: its cut request reads as an unreachable server, which is not what was learnt.
    if (!self || self->m_client != client || (co_await currentToken()).isCancelled())
        co_return std::nullopt;
    SignedInScreens &screens = *self->m_setup.screens;
    if (libraries.ok()) {
        self->reloadNames();
        // Built before the phase turns ready, so listeners to the phase change find the models in
        // place.
        screens.buildSignedInModels(client);
        if (auto *downloads = screens.downloads())
            downloads->setOffline(false);
        screens.pumpDownloads();
        // Joined but not awaited, so sending old reports does not delay the ready phase.
        auto followUp = self->m_setup.playback->joinFlush(client);
        self->setPhase(Phase::ready);
        std::ignore = refreshAvatarLater(self, client);
        co_return followUp;
    }
    if (libraries.error().kind() == ZaveloError::Kind::unauthorized) {
        // Among the errors, only an unauthorized answer costs the user the saved token. The others
        // continue to the offline branch below, which keeps both token and client.
        self->m_credentials->deleteToken();
        self->setClient(nullptr);
        self->returnToSavedServer(*serverURL, AbstractSignInModel::ReturnReason::rejectedToken);
        self->setPhase(Phase::signedOut);
        std::ignore = checkSavedServer(self);
        co_return std::nullopt;
    }
    self->setOfflineMessage(offlineErrorMessage(libraries.error()));
    self->reloadNames();
    const auto *service = screens.downloadService();
    const auto records = service ? service->records() : QList<DownloadRecord>();
    // Without a download service the list is empty and goes through the same test.
    self->setPhase(AbstractDownloadsModel::nothingDownloaded(records) ? Phase::offline : Phase::offlineDownloads);
    // Plain offline passes false here; the downloads model is told it is offline only when there
    // is something downloaded to use.
    if (auto *downloads = screens.downloads())
        downloads->setOffline(self->m_phase == Phase::offlineDownloads);
    co_return std::nullopt;
}

// Passes the sign-in model a factory for clients. If the model uses it, the new client replaces
// m_client through makeClient.
Task<> SessionFlow::checkSavedServer(QPointer<SessionFlow> self)
{
    if (!self)
        co_return;
    const auto check = self->m_setup.signIn->trySavedServer(self->accountFactory());
    co_await check.join();
}

// The configured name wins, then the host name, then a fixed word, so the result is not empty.
QString SessionFlow::deviceName() const
{
    if (!m_setup.deviceName.isEmpty())
        return m_setup.deviceName;
    const auto host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("Linux") : host;
}

// Announces a different client under an unchanged session number, whereas beginSession raises the
// number and keeps the client.
void SessionFlow::setClient(std::shared_ptr<JellyfinClient> client)
{
    m_client = std::move(client);
    Q_EMIT sessionChanged(m_client, m_sessionCount);
}

void SessionFlow::beginSession()
{
    m_sessionCount += 1;
    Q_EMIT sessionChanged(m_client, m_sessionCount);
}

// Builds a client and makes it the current one, which starts a new session as a side effect. Work
// still waiting on the previous client can then see that it has been replaced.
std::shared_ptr<JellyfinClient> SessionFlow::makeClient(const QUrl &serverURL, const std::optional<QString> &token)
{
    const auto deviceID = deviceIDProvider().resolveDeviceID();
    // This number comes from the reachability tracker and is separate from m_sessionCount. The
    // loader reports each outcome with it, so a late outcome of an older client still carries the
    // older number.
    const qint64 session = m_setup.reachability->beginSession();
    auto loader =
        countingLoader(defaultLoader(*m_setup.network),
                       [reachability = QPointer<ServerReachability>(m_setup.reachability),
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
        [clock = m_setup.clock, monitor = m_setup.reachabilityMonitor](double within) {
            return deviceOffline(clock, monitor, within);
        },
        std::move(loader));
    // Assigned directly rather than through setClient, so sessionChanged goes out once, from
    // beginSession, with the new client and the new number together.
    m_client = client;
    // Kept for completeSignIn, which saves it as the account's address once the sign-in has
    // succeeded.
    m_serverURL = serverURL;
    beginSession();
    return client;
}

// Builds a separate client from the saved login and leaves m_client, m_serverURL and the session
// count alone, so the current session is not disturbed. Its loader does not report to the
// reachability tracker. Null means that no address or no token is saved.
std::unique_ptr<JellyfinClient> SessionFlow::makeSavedLoginClient()
{
    const auto serverURL = m_account.serverURL();
    if (!serverURL)
        return nullptr;
    // Comes before the token is read for the same reason as in runRestore.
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
            // Fixed answers replace the probes: local network access is reported as not denied
            // and, below, the device as offline.
            return answer(false);
        },
        [](double) {
            return answer(true);
        },
        defaultLoader(*m_setup.network));
}

// Each use of the factory starts a new session with a client that has no token yet. Once the flow
// is gone it gives null instead.
AbstractSignInModel::AccountFactory SessionFlow::accountFactory()
{
    return [self = QPointer<SessionFlow>(this)](QUrl serverURL) -> std::shared_ptr<AccountService> {
        if (!self)
            return nullptr;
        return self->makeClient(serverURL, std::nullopt);
    };
}

void SessionFlow::returnToSavedServer(const QUrl &serverURL, AbstractSignInModel::ReturnReason reason)
{
    const auto serverName = m_setup.defaults->string(QStringLiteral("serverName"));
    m_setup.signIn->returnToSavedServer(serverURL, serverName, m_account.userName(), reason);
}

void SessionFlow::reloadNames()
{
    setUserName(m_account.userName());
    setServerName(m_account.serverName());
}

Task<> SessionFlow::refreshAvatar(std::shared_ptr<JellyfinClient> client)
{
    return runAvatarRefresh(this, std::move(client));
}

Task<> SessionFlow::runAvatarRefresh(QPointer<SessionFlow> self, std::shared_ptr<JellyfinClient> client)
{
    // Remembered along with the client. The avatar is set only if both are still current when the
    // answer arrives, so a late picture cannot land in another account's screens.
    const QPointer<AbstractBrowseModel> library = self->m_setup.screens->library();
    const auto avatar = co_await client->fetchCurrentUserAvatar();
    if (!avatar.ok() || !self || self->m_client != client || !library || self->m_setup.screens->library() != library)
        co_return;
    library->setAvatar(avatar.value());
}

// Empty when no server is saved, and also when the saved address has no display text.
QString SessionFlow::savedServerAddress() const
{
    const auto serverURL = m_account.serverURL();
    return serverURL ? ServerAddress::displayText(*serverURL).value_or(QString()) : QString();
}

// Sign-in.

void SessionFlow::completeSignIn(const Session &session)
{
    // The address of the latest client is preferred, because a sign-in may be to another server
    // than the saved one. With neither address the call has no effect.
    const auto serverURL = m_serverURL ? m_serverURL : m_account.serverURL();
    if (!serverURL)
        return;

    // Decided from what the earlier account left behind, before this one overwrites it.
    if (m_account.pendingOwner()) {
        // An owner is already recorded for the stored reports, so the saved names are not used to
        // work one out.
        Q_EMIT signingIn(false);
    } else {
        const auto savedUser = m_setup.defaults->string(QStringLiteral("userName"));
        Q_EMIT signingIn(
            PendingOwnership::belongsToAccount(savedUser, m_account.serverURL(), session.userName, *serverURL));
    }

    m_account.setServerURL(*serverURL);
    m_account.setUserName(session.userName);
    m_account.setServerName(session.serverName);
    m_credentials->saveToken(session.accessToken);
    setUserName(session.userName);
    setServerName(session.serverName);

    SignedInScreens &screens = *m_setup.screens;
    // Comes before the avatar and the greeting, since both need the library model that library()
    // returns.
    if (m_client)
        screens.buildSignedInModels(m_client);
    if (auto *library = screens.library())
        library->setAvatar(session.avatar);
    if (m_client)
        screens.pumpDownloads();
    if (auto *library = screens.library())
        m_setup.greeting->greet(session.userName, library->home());
    // Announced once the screens are filled. The flush of stored reports is then started without
    // waiting for it.
    setPhase(Phase::ready);
    std::ignore = m_setup.playback->flushPending();
}

// Sign-out and teardown.

Task<> SessionFlow::signOut()
{
    return runSignOut(this);
}

// The order matters: closeForSignOut settles the positions and logs out at the server with the
// client, and endSession then deletes the token and clears the client. The flow may be destroyed
// during either wait, so self is checked after each.
Task<> SessionFlow::runSignOut(QPointer<SessionFlow> self)
{
    if (!self)
        co_return;
    self->setSigningOut(true);
    auto closing = self->m_setup.playback->closeForSignOut();
    co_await closing;
    if (!self)
        co_return;

    auto ending = self->endSession();
    co_await ending;
    if (!self)
        co_return;
    // With no saved server to go back to, sign-in starts over with an empty address.
    if (!self->returnToSavedServerAfter(AbstractSignInModel::ReturnReason::signOut)) {
        self->m_setup.signIn->restart(QString());
        self->setPhase(Phase::signedOut);
    }
    // Cleared last, so signedOut is announced while the flag is still set.
    self->setSigningOut(false);
}

Task<> SessionFlow::endSession()
{
    return runEndSession(this);
}

// Does not change the phase; runSignOut and runHandleUnauthorized see to that afterwards.
Task<> SessionFlow::runEndSession(QPointer<SessionFlow> self)
{
    if (!self)
        co_return;
    // Raised before the first suspension, so a request that resumes meanwhile already belongs to an earlier session.
    self->beginSession();
    self->m_setup.reachability->reset();
    self->m_setup.greeting->reset();
    // Playback is stopped while the client and the screens still exist; the lines after the await
    // take them away.
    auto ending = self->m_setup.playback->endWithSession();
    co_await ending;
    if (!self)
        co_return;
    self->m_credentials->deleteToken();
    // Ending a session emits sessionChanged twice. With the count at 4 before, the first signal
    // carries the old client with 5, and this one carries null with 5.
    self->setClient(nullptr);
    self->m_setup.screens->dropSignedInModels();
}

Task<> SessionFlow::handleUnauthorized()
{
    return runHandleUnauthorized(this);
}

// With the count at 5, a rejection from session 4 finishes at once and leaves the newer login
// alone.
Task<> SessionFlow::handleUnauthorizedFor(qint64 session)
{
    if (session != m_sessionCount)
        return done();
    return handleUnauthorized();
}

// Differs from runSignOut in not calling closeForSignOut: no positions are settled and no logout
// is sent, as the server has already refused the login. The players are taken down first through
// stopShown.
Task<> SessionFlow::runHandleUnauthorized(QPointer<SessionFlow> self)
{
    if (!self)
        co_return;
    auto stopping = self->m_setup.playback->stopShown();
    co_await stopping;
    if (!self)
        co_return;
    auto ending = self->endSession();
    co_await ending;
    if (!self)
        co_return;
    if (!self->returnToSavedServerAfter(AbstractSignInModel::ReturnReason::rejectedToken))
        self->setPhase(Phase::signedOut);
}

// On false the phase is untouched and the caller has to set signedOut itself. On true it is
// already set, and the attempt to reach the saved server runs on without being awaited.
bool SessionFlow::returnToSavedServerAfter(AbstractSignInModel::ReturnReason reason)
{
    const std::optional<QUrl> saved = m_account.serverURL();
    if (!saved)
        return false;
    returnToSavedServer(*saved, reason);
    setPhase(Phase::signedOut);
    std::ignore = m_setup.signIn->trySavedServer(accountFactory());
    return true;
}

// Writers of the observed state; each notifies only on a change.

void SessionFlow::setUserName(const QString &name)
{
    if (m_userName == name)
        return;
    m_userName = name;
    Q_EMIT userNameChanged();
}

void SessionFlow::setServerName(const QString &name)
{
    if (m_serverName == name)
        return;
    m_serverName = name;
    Q_EMIT serverNameChanged();
}

void SessionFlow::setOfflineMessage(const QString &message)
{
    // The constructor starts with the message for an unreachable server, so a first failed restore
    // with that same text sends no signal.
    if (m_offlineMessage == message)
        return;
    m_offlineMessage = message;
    Q_EMIT offlineMessageChanged();
}

void SessionFlow::setSigningOut(bool signingOut)
{
    if (m_signingOut == signingOut)
        return;
    m_signingOut = signingOut;
    Q_EMIT signingOutChanged();
}

} // namespace zavelo
