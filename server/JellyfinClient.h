#pragma once

#include "core/Instant.h"
#include "core/contracts/AccountService.h"
#include "core/contracts/PlaybackReporter.h"
#include "server/Loader.h"
#include "server/RequestParts.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QDebug;

namespace zavelo
{

/// The one object that talks to the Jellyfin server. It lives on the main thread; every operation reads the
/// token and user id when it builds each request, so calls interleave at their awaits. Its printed form never
/// shows the token, the device identifier or the URL.
class JellyfinClient : public QObject, public AccountService, public PlaybackReporter
{
    Q_OBJECT

public:
    using Now = std::function<Instant()>;
    /// Whether the local-network permission blocks the URL, given at most that many seconds.
    using LocalNetworkDenied = std::function<Task<bool>(QUrl, double)>;
    /// Whether the device has no usable network, given at most that many seconds.
    using DeviceIsOffline = std::function<Task<bool>(double)>;

    JellyfinClient(QUrl serverURL,
                   std::optional<QString> accessToken,
                   QString deviceID,
                   const QString &deviceName,
                   const QString &appVersion,
                   Now now,
                   LocalNetworkDenied localNetworkDenied,
                   DeviceIsOffline deviceIsOffline,
                   Loader loader,
                   QObject *parent = nullptr);

    const QUrl &serverURL() const
    {
        return m_serverURL;
    }
    const QString &deviceName() const
    {
        return m_deviceName;
    }
    const QString &appVersion() const
    {
        return m_appVersion;
    }
    const std::optional<QString> &accessToken() const
    {
        return m_accessToken;
    }
    /// The user id the client holds: absent before sign-in and after sign-out.
    const std::optional<QString> &userID() const
    {
        return m_userID;
    }

    /// A request for an endpoint of this client's server, with the usual headers and, when given, a JSON body.
    Result<ServerRequest> makeRequest(const QByteArray &method,
                                      const QString &encodedPath,
                                      const QueryItems &query = {},
                                      std::optional<QByteArray> body = std::nullopt,
                                      std::chrono::milliseconds timeout = defaultTimeout) const;
    /// The answer whatever its status; a transport failure is `unreachable`, an error of our own is passed on.
    Task<Result<ServerResponse>> send(ServerRequest request) const;
    /// The body of a 2xx answer; 401 is `unauthorized`, every other status `unreachable`.
    Task<Result<QByteArray>> sendExpectingSuccess(ServerRequest request) const;
    /// The signed-in user's id, asked of the server only while the client does not know it yet.
    Task<Result<QString>> currentUserID(std::chrono::milliseconds timeout);

    // Account
    Task<Result<QString, ServerCheckFailure>> checkServer(QUrl url, double budgetSeconds) override;
    Task<Result<QString>> startQuickConnect() override;
    Task<Result<std::optional<Session>>> pollQuickConnect() override;
    Task<Result<Session>> signIn(QString userName, QString password) override;
    Task<Result<void>> signOut() override;
    /// Signs out with the given request timeout. The token and user id are gone afterwards whatever the server said.
    Task<Result<void>> signOut(double budgetSeconds);
    /// The signed-in user's picture, or absent when the user has none.
    Task<Result<std::optional<ArtworkRef>>> fetchCurrentUserAvatar();

    // Playback reports
    Task<Result<void>>
    reportStart(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportProgress(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportPause(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Task<Result<void>>
    reportStopped(QString itemID, QString sourceID, Duration position, std::optional<QString> playSessionID) override;
    Result<QUrl> streamURL(const QString &id) override;

    QString toString() const;

    static constexpr std::chrono::milliseconds defaultTimeout{20'000};

private:
    using Self = QPointer<JellyfinClient>;

    Result<ServerRequest> makeRequest(const QUrl &serverURL,
                                      const QByteArray &method,
                                      const QString &encodedPath,
                                      const QueryItems &query,
                                      std::optional<QByteArray> body,
                                      std::chrono::milliseconds timeout) const;
    Result<Session> makeSession(const QByteArray &body);

    // The operations run as static coroutines holding the client weakly: the application may drop a client
    // while one of its requests is still on the way.
    static Task<Result<QString>> askCurrentUserID(Self self, std::chrono::milliseconds timeout);
    static Task<Result<QString, ServerCheckFailure>> runServerCheck(Self self, QUrl url, double budgetSeconds);
    static Task<Result<QString>> runQuickConnectStart(Self self);
    static Task<Result<std::optional<Session>>> runQuickConnectPoll(Self self);
    static Task<Result<Session>> runSignIn(Self self, QString userName, QString password);
    static Task<Result<void>> runSignOut(Self self, double budgetSeconds);
    static Task<Result<std::optional<ArtworkRef>>> runAvatarRefresh(Self self);
    static Task<Result<void>> reportPlayback(Self self,
                                             QString path,
                                             std::optional<bool> isPaused,
                                             QString itemID,
                                             QString sourceID,
                                             Duration position,
                                             std::optional<QString> playSessionID);

    const QUrl m_serverURL;
    const QString m_deviceID;
    const QString m_deviceName;
    const QString m_appVersion;
    const Loader m_loader;
    const Now m_now;
    const LocalNetworkDenied m_localNetworkDenied;
    const DeviceIsOffline m_deviceIsOffline;
    std::optional<QString> m_accessToken;
    std::optional<QString> m_userID;
    std::optional<QString> m_probedServerName;
    std::optional<QString> m_quickConnectSecret;
};

QDebug operator<<(QDebug debug, const JellyfinClient &client);

} // namespace zavelo
