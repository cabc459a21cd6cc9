/*
 * Plays a Jellyfin server for tests: each request is recorded and announced, cut down to the path
 * below the base path, and answered by an override, by the imitation of a foreign server or by the
 * router's endpoints, in that order of precedence. Endpoints and test controls work on one shared
 * m_state, so what a test sets is there for the next request. Endpoints are registered at
 * construction, and listen() has to run before url() carries a usable port.
 */
#include "tests/fakeserver/FakeJellyfinServer.h"

#include "tests/fakeserver/AccountEndpoints.h"
#include "tests/fakeserver/ItemEndpoints.h"
#include "tests/fakeserver/LibraryEndpoints.h"
#include "tests/fakeserver/LiveEndpoints.h"
#include "tests/fakeserver/SessionEndpoints.h"

#include <QFile>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QMetaEnum>
#include <QTcpServer>
#include <QPointer>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace zavelo
{

namespace
{

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Missing test resource %s", qPrintable(path));
    return file.readAll();
}

// Brings the path to the form that endpointPath() and url() rely on, a leading slash and no
// trailing one: "jf/" becomes "/jf", and "/" becomes empty, which means no base path.
QString normalisedBasePath(QString path)
{
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return path;
}

// Called when a test sets up an answer, so a status that cannot be sent aborts there and not later
// in the middle of a request.
void requireWritableStatus(int status)
{
    // QHttpServer 6.4 writes the reason phrase from a table and cannot write a status it does not know.
    if (!QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(status))
        qFatal("QHttpServer cannot answer with status %d", status);
}

// The status line goes first and the body last, as HTTP orders them. The socket is dereferenced,
// so the caller must know that it still exists; handle() checks that for held answers.
void write(QHttpServerResponder &responder, const FakeReply &reply)
{
    // The client may have given up (a timeout) while a delayed answer waited.
    if (!responder.socket()->isOpen())
        return;
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    if (!reply.contentType.isEmpty())
        responder.writeHeader("Content-Type", reply.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    for (const auto &[name, value] : reply.headers)
        responder.writeHeader(name, value);
    responder.writeBody(reply.body);
}

FakeReply notJellyfinAnswer(PublicInfoMode mode)
{
    if (mode == PublicInfoMode::htmlPage)
        return {200, "text/html; charset=utf-8", "<!DOCTYPE html><html><body><h1>It works!</h1></body></html>", {}};
    return FakeReply::json(QJsonObject{{QStringLiteral("status"), QStringLiteral("ok")},
                                       {QStringLiteral("version"), QStringLiteral("2.4.1")}});
}

} // namespace

FakeJellyfinServer::FakeJellyfinServer(FakeServerOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    m_options.basePath = normalisedBasePath(m_options.basePath);
    // The endpoints are given the state and not this object, so this callback is what turns a
    // started attempt into the signal.
    m_state.quickConnectStarted = [this](const QString &code) {
        Q_EMIT quickConnectStarted(code);
    };
    addAccountEndpoints(m_router, m_state);
    addSessionEndpoints(m_router, m_state);
    addLibraryEndpoints(m_router, m_state);
    addItemEndpoints(m_router, m_state);
    addLiveEndpoints(m_router, m_state);

    // Every request goes through one handler rather than QHttpServer's routes: it is recorded and may be
    // redirected, replaced or held back before any endpoint runs, and a held-back answer needs the responder.
    m_server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        handle(request, std::move(responder));
    });
    if (m_options.tls) {
        const QSslKey key(readResource(QStringLiteral(":/fakeserver/tls/key.pem")), QSsl::Rsa);
        m_server.sslSetup(certificate(), key);
    }
}

FakeJellyfinServer::~FakeJellyfinServer() = default;

bool FakeJellyfinServer::listen(quint16 port)
{
    m_port = m_server.listen(QHostAddress::LocalHost, port);
    // Filled in after m_port, which url() reads; when port 0 was requested, the real port is known
    // only now.
    m_state.localAddress = url().toString();
    return m_port != 0;
}

void FakeJellyfinServer::close()
{
    // Only the listening ends here: m_port, sessions, overrides and recorded requests stay, so
    // url() still gives the old address and listen() can take up its port again.
    for (QTcpServer *server : m_server.servers())
        server->close();
}

QUrl FakeJellyfinServer::url() const
{
    QUrl url;
    url.setScheme(m_options.tls ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_port);
    url.setPath(m_options.basePath);
    return url;
}

QSslCertificate FakeJellyfinServer::certificate()
{
    return QSslCertificate(readResource(QStringLiteral(":/fakeserver/tls/certificate.pem")));
}

QString FakeJellyfinServer::addUser(FakeUser user)
{
    if (user.id.isEmpty())
        user.id = FakeServerState::newId();
    m_state.users.append(user);
    return user.id;
}

void FakeJellyfinServer::setServerName(const QString &name)
{
    m_state.serverName = name;
}

QString FakeJellyfinServer::serverId() const
{
    return m_state.serverId;
}

void FakeJellyfinServer::setQuickConnectEnabled(bool enabled)
{
    m_state.quickConnectEnabled = enabled;
}

bool FakeJellyfinServer::approveQuickConnect(const QString &code, const QString &userName)
{
    const FakeUser *user =
        userName.isEmpty() ? (m_state.users.isEmpty() ? nullptr : &m_state.users.first()) : m_state.userNamed(userName);
    if (!user)
        return false;
    for (auto &request : m_state.quickConnectRequests) {
        // An attempt already approved is passed over, so approving the same code twice returns
        // false the second time and opens no second session.
        if (request.code == code && !request.approval) {
            // Jellyfin opens the session at approval; its token is valid before the client exchanges the secret.
            request.approval = m_state.openSession(*user, request.device);
            return true;
        }
    }
    return false;
}

void FakeJellyfinServer::expireQuickConnect()
{
    m_state.quickConnectRequests.clear();
}

QString FakeJellyfinServer::issueToken(const QString &userName)
{
    const auto *user = m_state.userNamed(userName);
    if (!user)
        return {};
    const MediaBrowserAuthorization device{QStringLiteral("Zavelo tests"),
                                           QStringLiteral("Test device"),
                                           QStringLiteral("test-device"),
                                           QStringLiteral("0"),
                                           {}};
    return m_state.openSession(*user, device).token;
}

void FakeJellyfinServer::revokeToken(const QString &token)
{
    m_state.sessions.remove(token);
}

bool FakeJellyfinServer::hasToken(const QString &token) const
{
    return m_state.sessionOf(token) != nullptr;
}

void FakeJellyfinServer::forceResponse(const QString &path,
                                       int status,
                                       const QByteArray &body,
                                       const QByteArray &contentType)
{
    requireWritableStatus(status);
    // Only the reply is set, so a delay given earlier for the path stays. A redirect uses the same
    // field, so of the two the later call wins.
    m_overrides[overrideKey(path)].reply = FakeReply{status, contentType, body, {}};
}

void FakeJellyfinServer::redirect(const QString &path, int status, const QUrl &location)
{
    requireWritableStatus(status);
    m_overrides[overrideKey(path)].reply = FakeReply{status, {}, {}, {{"Location", location.toEncoded()}}};
}

void FakeJellyfinServer::setDelay(const QString &path, std::chrono::milliseconds delay)
{
    m_overrides[overrideKey(path)].delay = delay;
}

void FakeJellyfinServer::clearOverrides(const QString &path)
{
    m_overrides.remove(overrideKey(path));
}

void FakeJellyfinServer::setPublicInfoMode(PublicInfoMode mode)
{
    m_publicInfoMode = mode;
}

FakeCatalog &FakeJellyfinServer::catalog()
{
    return m_state.catalog;
}

QList<RecordedRequest> FakeJellyfinServer::requests() const
{
    return m_requests;
}

void FakeJellyfinServer::setLiveMedia(QList<QUrl> urls)
{
    // The count goes back to zero with the new list, so the next stream opened starts at the first
    // address.
    m_state.liveMedia = std::move(urls);
    m_state.liveStreamsOpened = 0;
}

void FakeJellyfinServer::setFilm(const QString &itemID, const QByteArray &file, const QByteArray &contentType)
{
    m_state.films.insert(itemID, {file, contentType});
}

QList<PlaybackReport> FakeJellyfinServer::playbackReports() const
{
    return m_state.playbackReports;
}

void FakeJellyfinServer::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const auto recorded = RecordedRequest::from(request);
    // Recording comes before everything else, so requests outside the base path, overridden ones
    // and held ones all show up in requests().
    m_requests.append(recorded);
    Q_EMIT requestRecorded();

    // Looked up after requestRecorded(), so a directly connected slot can still set the override
    // for this very request. A path outside the base gets a plain 404 without delay.
    const auto path = endpointPath(recorded.path);
    const auto override = path ? m_overrides.value(overrideKey(*path)) : Override{};
    // A forced reply keeps the endpoint from running, so it changes no state. Without one the
    // endpoint runs now even if its answer is held: with a delay of 500 ms, its changes are in
    // place half a second before the client hears of them.
    const auto reply = !path ? FakeReply::empty(404) : override.reply ? *override.reply : answer(recorded, *path);
    if (override.delay.count() == 0) {
        write(responder, reply);
        return;
    }
    // The responder only borrows the socket, which Qt deletes when the client disconnects first.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    // The responder can only be moved, so the slot holds it through shared ownership, next to its
    // own copy of the reply. With this object as context, the timer does nothing once the server
    // is gone.
    QTimer::singleShot(override.delay, this, [this, held, socket = QPointer<QTcpSocket>(held->socket()), reply] {
        if (socket)
            write(*held, reply);
        Q_EMIT heldAnswerReleased();
    });
}

std::optional<QString> FakeJellyfinServer::endpointPath(const QString &requestPath) const
{
    // The slash in the comparison keeps similar names out: with base "/jf", "/jf/Users/Me" gives
    // "/Users/Me" and "/jf" gives an empty path, but "/jfx" is outside. An empty base lets every
    // path through unchanged.
    const auto &base = m_options.basePath;
    if (!base.isEmpty() && requestPath != base && !requestPath.startsWith(base + QLatin1Char('/')))
        return std::nullopt;
    return requestPath.mid(base.size());
}

FakeReply FakeJellyfinServer::answer(const RecordedRequest &request, const QString &path)
{
    // Reached only without a forced reply, so forceResponse() on this path wins over the mode.
    if (m_publicInfoMode != PublicInfoMode::jellyfin
        && overrideKey(path) == overrideKey(QStringLiteral("/System/Info/Public")))
        return notJellyfinAnswer(m_publicInfoMode);
    return m_router.dispatch(request, path, m_state);
}

// Setting, clearing and looking up all go through this key, which is why "/users/me" meets an
// override given for "/Users/Me".
QString FakeJellyfinServer::overrideKey(const QString &path)
{
    return path.toLower();
}

} // namespace zavelo
