#pragma once

#include "tests/fakeserver/FakeCatalog.h"
#include "tests/fakeserver/MediaBrowserAuthorization.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace zavelo
{

/// A user account of the fake server. An empty id is replaced by a generated one when the user is added.
struct FakeUser {
    QString name;
    QString password;
    QString id;
    std::optional<QString> primaryImageTag;
};

/// A signed-in device: what a token stands for.
struct FakeSession {
    QString token;
    QString sessionId;
    QString userId;
    MediaBrowserAuthorization device;
    QDateTime signedInAt;
};

/// One Quick Connect attempt, from its start to the exchange of its approval.
struct QuickConnectRequest {
    QString secret;
    QString code;
    MediaBrowserAuthorization device;
    QDateTime added;
    /// Set by the approval: the session that the exchange hands out.
    std::optional<FakeSession> approval;
};

/// A playback report body the server accepted, with the endpoint path it came to.
struct PlaybackReport {
    QString endpoint;
    QJsonObject body;
};

/// Everything the fake server knows and remembers. Plain data that the endpoints and the test controls share.
struct FakeServerState {
    QString serverId;
    QString serverName = QStringLiteral("Zavelo Test Server");
    QString version = QStringLiteral("10.10.7");
    QString localAddress;
    bool quickConnectEnabled = true;
    QList<FakeUser> users;
    QHash<QString, FakeSession> sessions;
    QList<QuickConnectRequest> quickConnectRequests;
    QList<PlaybackReport> playbackReports;
    FakeCatalog catalog;
    /// Where opened live streams play from, handed out in turn, the last one to every later stream; empty keeps
    /// the server's own transcoding path.
    QList<QUrl> liveMedia;
    /// Files that items' streams serve, by item id, with their content type; other items stream a placeholder.
    QHash<QString, std::pair<QByteArray, QByteArray>> films;
    qsizetype liveStreamsOpened = 0;
    /// Told the code of each new Quick Connect attempt.
    std::function<void(const QString &code)> quickConnectStarted;

    FakeServerState();

    /// User names compare without case, as Jellyfin looks users up.
    const FakeUser *userNamed(const QString &name) const;
    const FakeUser *userWithId(const QString &id) const;
    /// The session of a token; null for an unknown or revoked token.
    const FakeSession *sessionOf(const QString &token) const;
    FakeSession openSession(const FakeUser &user, const MediaBrowserAuthorization &device);
    QuickConnectRequest &startQuickConnect(const MediaBrowserAuthorization &device);
    QuickConnectRequest *quickConnectWithSecret(const QString &secret);

    /// A 32-digit lower-case hexadecimal identifier, the form Jellyfin gives its ids and tokens.
    static QString newId();
};

} // namespace zavelo
