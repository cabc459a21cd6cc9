#pragma once

#include "tests/fakeserver/FakeReply.h"
#include "tests/fakeserver/FakeRouter.h"
#include "tests/fakeserver/FakeServerState.h"
#include "tests/fakeserver/RecordedRequest.h"

#include <QHash>
#include <QHttpServer>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>
#include <chrono>

namespace zavelo
{

struct FakeServerOptions {
    /// A path the server is published under, as behind a reverse proxy ("/jf"); requests outside it get 404.
    QString basePath;
    /// Serve HTTPS with the self-signed certificate of `FakeJellyfinServer::certificate()`.
    bool tls = false;
};

/// What /System/Info/Public answers, to play a server that is not Jellyfin.
enum class PublicInfoMode { jellyfin, htmlPage, otherJson };

/// A Jellyfin server on the loopback interface that answers the endpoints the client uses the way Jellyfin
/// 10.9 to 10.11 does, records every request, and lets a test bend its answers.
///
/// Paths given to the test controls are endpoint paths below the base path ("/Users/Me"), compared without case
/// and without the query; a control for a path applies to every method.
class FakeJellyfinServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeJellyfinServer(FakeServerOptions options = {}, QObject *parent = nullptr);
    ~FakeJellyfinServer() override;

    /// Listens on 127.0.0.1; port 0 takes any free port. False when the port cannot be had.
    bool listen(quint16 port = 0);
    /// Stops listening, as a server that went down; listening again on its port brings it back as it was.
    void close();
    /// Base URL a client is given: scheme, 127.0.0.1, the port and the base path.
    QUrl url() const;
    /// The self-signed certificate of the TLS mode, for a test that wants to trust it.
    static QSslCertificate certificate();

    /// Adds an account; returns its id (the given one, or a generated one when it was empty).
    QString addUser(FakeUser user);
    void setServerName(const QString &name);
    QString serverId() const;
    void setQuickConnectEnabled(bool enabled);
    /// Approves the pending Quick Connect attempt with this code for the named user (the first user when the
    /// name is empty), as a signed-in user does in another client. False when there is no such attempt or user.
    bool approveQuickConnect(const QString &code, const QString &userName = {});
    /// Lets every Quick Connect attempt run out, approved or not, as after Jellyfin's ten minutes.
    void expireQuickConnect();
    /// A valid token for the named user without a sign-in request; empty for an unknown user.
    QString issueToken(const QString &userName);
    void revokeToken(const QString &token);
    bool hasToken(const QString &token) const;

    /// Answers every request to `path` with this status and body instead of the endpoint's answer, even before
    /// the token check (an empty content type sends none).
    void forceResponse(const QString &path,
                       int status,
                       const QByteArray &body = {},
                       const QByteArray &contentType = "application/json; charset=utf-8");
    /// Answers every request to `path` with a redirect to `location` (absolute, or relative to the request).
    void redirect(const QString &path, int status, const QUrl &location);
    /// Holds the answer to every request to `path` back for this long, to let a client time out.
    void setDelay(const QString &path, std::chrono::milliseconds delay);
    /// Drops the forced answer, redirect and delay of `path`.
    void clearOverrides(const QString &path);
    void setPublicInfoMode(PublicInfoMode mode);
    /// The library the item endpoints serve; tests add items to it.
    FakeCatalog &catalog();

    /// Live streams opened from now on play from these addresses in turn; the last one serves every later stream.
    void setLiveMedia(QList<QUrl> urls);
    /// The item's stream serves this file, read from any point as Jellyfin's static streams are.
    void setFilm(const QString &itemID, const QByteArray &file, const QByteArray &contentType);

    QList<RecordedRequest> requests() const;
    QList<PlaybackReport> playbackReports() const;

Q_SIGNALS:
    /// A request was recorded; its answer follows.
    void requestRecorded();
    /// A delayed answer's time came: it was written, or dropped when its client had gone.
    void heldAnswerReleased();
    /// A client started Quick Connect and shows this code.
    void quickConnectStarted(const QString &code);

private:
    struct Override {
        std::optional<FakeReply> reply;
        std::chrono::milliseconds delay{0};
    };

    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    /// The path below the base path; absent for a path outside it, which the proxy in front would not pass on.
    std::optional<QString> endpointPath(const QString &requestPath) const;
    FakeReply answer(const RecordedRequest &request, const QString &path);
    static QString overrideKey(const QString &path);

    FakeServerOptions m_options;
    QHttpServer m_server;
    quint16 m_port = 0;
    FakeServerState m_state;
    FakeRouter m_router;
    QHash<QString, Override> m_overrides;
    PublicInfoMode m_publicInfoMode = PublicInfoMode::jellyfin;
    QList<RecordedRequest> m_requests;
};

} // namespace zavelo
