#pragma once

#include "core/DeviceIdentity.h"
#include "core/async/Task.h"
#include "platform/stores/AccountDefaults.h"
#include "platform/stores/LoadedCredentials.h"
#include "screens/signin/AbstractSignInModel.h"
#include "server/probes/NetworkMonitor.h"
#include "server/probes/ProbeConnection.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace zavelo
{

class AccountFlights;
class Clock;
class GreetingModel;
class JellyfinClient;
class PreferenceFile;
class ServerReachability;
class SessionPlayback;
class SignedInScreens;

/// What the session flow works with; every pointer outlives it.
struct SessionFlowSetup {
    std::shared_ptr<PreferenceFile> defaults;
    std::shared_ptr<Clock> clock;
    QNetworkAccessManager *network = nullptr;
    /// How the local-network probes connect; absent: a real TCP connection.
    ProbeConnector probeConnector;
    /// How the device-offline probe watches the network; absent: the system's.
    NetworkMonitorFactory reachabilityMonitor;
    /// The device name sent to the server; empty: the host name.
    QString deviceName;
    AbstractSignInModel *signIn = nullptr;
    ServerReachability *reachability = nullptr;
    GreetingModel *greeting = nullptr;
    AccountFlights *flights = nullptr;
    SignedInScreens *screens = nullptr;
    SessionPlayback *playback = nullptr;
};

/// Moves the application between its phases over one server session at a time: restores the saved sign-in at
/// launch, completes a sign-in, signs out, and tears the session down when the server rejects its token. Owns the
/// credentials, the current client and the session number that tells a rejection of this session from one of an
/// earlier session. Main thread only; every task it starts holds it through a QPointer.
class SessionFlow : public QObject
{
    Q_OBJECT

public:
    enum class Phase { restoring, signedOut, offline, offlineDownloads, ready };
    Q_ENUM(Phase)

    SessionFlow(LoadedCredentials credentials, SessionFlowSetup setup, QObject *parent = nullptr);

    Phase phase() const
    {
        return m_phase;
    }
    const std::shared_ptr<JellyfinClient> &client() const
    {
        return m_client;
    }
    /// Counts the server sessions: every new client and every teardown begins another.
    qint64 sessionCount() const
    {
        return m_sessionCount;
    }
    const std::optional<QUrl> &serverURL() const
    {
        return m_serverURL;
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
    bool signingOut() const
    {
        return m_signingOut;
    }

    /// The device identifier source, built on first use; resolving it may clear a stored token.
    DeviceIDProvider &deviceIDProvider();
    void setPhase(Phase phase);

    /// The launch restore; gives the follow-up task (the first flush) to await, when there is one.
    Task<std::optional<Task<>>> restore();
    std::shared_ptr<JellyfinClient> makeClient(const QUrl &serverURL, const std::optional<QString> &token);
    /// A client for the saved server and stored token that touches none of the flow's state; null without them.
    std::unique_ptr<JellyfinClient> makeSavedLoginClient();
    /// The sign-in account factory: a client without a token for a server address, made the current one.
    AbstractSignInModel::AccountFactory accountFactory();
    void returnToSavedServer(const QUrl &serverURL, AbstractSignInModel::ReturnReason reason);
    void reloadNames();
    Task<> refreshAvatar(std::shared_ptr<JellyfinClient> client);
    /// The saved server's address as the user signed in with it, without the scheme; empty without one.
    QString savedServerAddress() const;

    void completeSignIn(const Session &session);

    Task<> signOut();
    Task<> endSession();
    Task<> handleUnauthorized();
    /// The teardown for a rejection of a request made during server session `session` (a `sessionCount()`
    /// value): an answer to a request of an earlier session leaves the current one alone.
    Task<> handleUnauthorizedFor(qint64 session);

Q_SIGNALS:
    void phaseChanged(zavelo::SessionFlow::Phase phase);
    /// The current client or the session number changed; null: no client.
    void sessionChanged(std::shared_ptr<zavelo::JellyfinClient> client, qint64 session);
    /// At sign-in, before the new account is saved: whether the stored positions belong to the account signing in.
    void signingIn(bool ownsStoredPositions);
    void userNameChanged();
    void serverNameChanged();
    void offlineMessageChanged();
    void signingOutChanged();

private:
    void setClient(std::shared_ptr<JellyfinClient> client);
    void beginSession();
    void setUserName(const QString &name);
    void setServerName(const QString &name);
    void setOfflineMessage(const QString &message);
    void setSigningOut(bool signingOut);
    /// The name the server lists this device under.
    QString deviceName() const;
    /// After a teardown: the sign-in screens back on the saved server, signed out, the server checked again; false
    /// (and nothing done) when no server address is saved.
    bool returnToSavedServerAfter(AbstractSignInModel::ReturnReason reason);

    static Task<std::optional<Task<>>> runRestore(QPointer<SessionFlow> self);
    static Task<> checkSavedServer(QPointer<SessionFlow> self);
    static Task<> runAvatarRefresh(QPointer<SessionFlow> self, std::shared_ptr<JellyfinClient> client);
    static Task<> runSignOut(QPointer<SessionFlow> self);
    static Task<> runEndSession(QPointer<SessionFlow> self);
    static Task<> runHandleUnauthorized(QPointer<SessionFlow> self);

    LoadedCredentials m_credentials;
    SessionFlowSetup m_setup;
    AccountDefaults m_account;
    std::optional<DeviceIDProvider> m_deviceIDProvider;

    Phase m_phase = Phase::restoring;
    std::shared_ptr<JellyfinClient> m_client;
    qint64 m_sessionCount = 0;
    std::optional<QUrl> m_serverURL;
    QString m_userName;
    QString m_serverName;
    QString m_offlineMessage;
    bool m_signingOut = false;
};

} // namespace zavelo
