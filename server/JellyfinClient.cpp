/*
 * Builds and sends the requests to the server and judges the answers. `makeRequest` assembles URL
 * and headers, `send` passes the request through the shared reads to the loader, and small
 * coroutines wrapped around that task narrow the answer: first any status, then the body of a
 * success, then bare success. The signed-in user comes from one read kept in `m_userRead`, so
 * callers arriving together wait for the same request; the id it finds is stored in `m_userID` and
 * answers later calls directly.
 */
#include "server/JellyfinClient.h"

#include "server/wire/Account.h"
#include "server/wire/WireCoding.h"

#include <QDebug>

namespace zavelo
{

namespace
{

const QString fallbackHeaderValue = QStringLiteral("Zavelo");

// Sanitised, then trimmed of spaces and tabs; an empty result falls back to the product's name.
QString headerField(const QString &text)
{
    auto value = sanitizeHeaderValue(text);
    qsizetype start = 0;
    qsizetype end = value.size();
    // The category covers Unicode spaces such as the no-break space; a tab is a control character
    // there and needs its own test.
    const auto blank = [](QChar c) {
        return c == u'\t' || c.category() == QChar::Separator_Space;
    };
    // For "  TV " `start` stops at 2 and `end` at 4, which leaves "TV". With blanks only, `start`
    // reaches `end`, the second loop does nothing and the slice is empty.
    while (start < end && blank(value[start]))
        ++start;
    while (end > start && blank(value[end - 1]))
        --end;
    value = value.sliced(start, end - start);
    return value.isEmpty() ? fallbackHeaderValue : value;
}

// Takes the loader by value: the coroutine's frame then owns it, and sending does not depend on
// the client still existing.
Task<Result<ServerResponse>> sendWith(Loader loader, ServerRequest request)
{
    auto answer = co_await loader(std::move(request));
    if (!answer) {
        // The loader's error is a variant; a `ZaveloError` inside it passes unchanged, and
        // whatever else it holds becomes `unreachable`.
        if (const auto *error = std::get_if<ZaveloError>(&answer.error()))
            co_return *error;
        co_return ZaveloError::unreachable();
    }
    co_return std::move(answer).value();
}

Task<Result<QByteArray>> expectSuccess(Task<Result<ServerResponse>> sending)
{
    const auto answer = co_await sending;
    if (!answer)
        co_return answer.error();
    const int status = answer->status;
    if (status >= 200 && status <= 299)
        co_return answer->body;
    if (status == 401)
        co_return ZaveloError::unauthorized();
    co_return ZaveloError::unreachable();
}

Task<Result<void>> dropBody(Task<Result<QByteArray>> sending)
{
    const auto body = co_await sending;
    if (!body)
        co_return body.error();
    co_return Result<void>();
}

// Like `known` below, wraps an outcome that is already settled in a task, so a caller can return
// it without sending anything.
Task<Result<void>> failed(ZaveloError error)
{
    co_return error;
}

Task<Result<QString>> known(QString value)
{
    co_return value;
}

} // namespace

// Device name and version are cleaned once here, since they go into each Authorization header. The
// device id is kept as given and checked in `makeRequest` instead.
JellyfinClient::JellyfinClient(QUrl serverURL,
                               std::optional<QString> accessToken,
                               QString deviceID,
                               const QString &deviceName,
                               const QString &appVersion,
                               Now now,
                               LocalNetworkDenied localNetworkDenied,
                               DeviceIsOffline deviceIsOffline,
                               Loader loader,
                               QObject *parent)
    : QObject(parent)
    , m_serverURL(std::move(serverURL))
    , m_deviceID(std::move(deviceID))
    , m_deviceName(headerField(deviceName))
    , m_appVersion(headerField(appVersion))
    , m_loader(std::move(loader))
    , m_now(std::move(now))
    , m_localNetworkDenied(std::move(localNetworkDenied))
    , m_deviceIsOffline(std::move(deviceIsOffline))
    , m_accessToken(std::move(accessToken))
{
}

Result<ServerRequest> JellyfinClient::makeRequest(const QByteArray &method,
                                                  const QString &encodedPath,
                                                  const QueryItems &query,
                                                  std::optional<QByteArray> body,
                                                  std::chrono::milliseconds timeout) const
{
    return makeRequest(m_serverURL, method, encodedPath, query, std::move(body), timeout);
}

Result<ServerRequest> JellyfinClient::makeRequest(const QUrl &serverURL,
                                                  const QByteArray &method,
                                                  const QString &encodedPath,
                                                  const QueryItems &query,
                                                  std::optional<QByteArray> body,
                                                  std::chrono::milliseconds timeout) const
{
    // A stored identifier or token that could break out of its quotes never goes on the wire. A bad token is
    // rejected like one the server refused, which sends the user to sign in again and replaces it.
    if (m_accessToken && !isHeaderSafe(*m_accessToken))
        return ZaveloError::unauthorized();
    if (!isHeaderSafe(m_deviceID))
        return ZaveloError::unreachable();
    auto url = endpointURL(serverURL, encodedPath, query);
    if (!url)
        return url.error();
    ServerRequest request;
    request.method = method;
    request.url = std::move(url).value();
    // A zero timeout would mean "none" to the transport; the smallest real one is meant.
    request.timeout = std::max(timeout, std::chrono::milliseconds(1));
    request.setHeader("Accept", "application/json");
    request.setHeader("Authorization", authorizationValue(m_deviceName, m_deviceID, m_appVersion, m_accessToken));
    // A body that is present but empty still counts as one and gets its content type.
    if (body) {
        request.body = std::move(body);
        request.setHeader("Content-Type", "application/json");
    }
    return request;
}

Task<Result<ServerResponse>> JellyfinClient::send(ServerRequest request) const
{
    // Captures a copy of the loader, not `this`, so the stored function holds no pointer to the
    // client.
    return m_reads.send(std::move(request), [loader = m_loader](ServerRequest read) {
        return sendWith(loader, std::move(read));
    });
}

Task<Result<QByteArray>> JellyfinClient::sendExpectingSuccess(ServerRequest request) const
{
    return expectSuccess(send(std::move(request)));
}

Task<Result<void>> JellyfinClient::sendDroppingBody(const Result<ServerRequest> &request) const
{
    if (!request)
        return failed(request.error());
    // The request is copied out of the reference here, so the caller's result need not outlive
    // this call.
    return dropBody(sendExpectingSuccess(*request));
}

Task<Result<QString>> JellyfinClient::currentUserID(std::chrono::milliseconds timeout)
{
    if (m_userID)
        return known(*m_userID);
    return askCurrentUserID(sharedUserRead(timeout));
}

Task<Result<QString>> JellyfinClient::askCurrentUserID(Task<Result<CurrentUser>> read)
{
    // Joined, not awaited: one caller giving up must not cancel the read the others wait for.
    const auto user = co_await read.join();
    if (!user)
        co_return user.error();
    co_return user->id;
}

Task<Result<JellyfinClient::CurrentUser>> JellyfinClient::sharedUserRead(std::chrono::milliseconds timeout,
                                                                         bool reuseAnswer)
{
    // A running read is shared whatever timeout the new caller asks for: if three callers come
    // before the answer, the first starts the read and the other two get the same task. A finished
    // read serves only with `reuseAnswer` and only if it succeeded, so a failure is not handed out
    // again and the next caller starts a new read.
    const bool usable = m_userRead && (!m_userRead->isFinished() || (reuseAnswer && m_userRead->result().ok()));
    if (!usable)
        m_userRead = readCurrentUser(Self(this), timeout);
    return *m_userRead;
}

Task<Result<JellyfinClient::CurrentUser>> JellyfinClient::readCurrentUser(Self self, std::chrono::milliseconds timeout)
{
    const auto request = self->makeRequest("GET", QStringLiteral("/Users/Me"), {}, std::nullopt, timeout);
    if (!request)
        co_return request.error();
    const auto body = co_await self->sendExpectingSuccess(*request);
    if (!body)
        co_return body.error();
    const auto user = decodeWire<Wire::User>(*body);
    if (!user)
        co_return user.error();
    // The client may have been destroyed during the await; the weak pointer is then null, and the
    // members below must not be touched.
    if (!self)
        co_return ZaveloError::unreachable();
    // An answer that arrives after a sign-out describes a session that has ended.
    if (self->m_accessToken)
        self->m_userID = user->id;
    // The readers still receive the user when the id was not stored above. The avatar stays absent
    // unless the answer names an image tag, which goes into the reference.
    CurrentUser current{user->id, std::nullopt};
    if (user->primaryImageTag)
        current.avatar = ArtworkRef{user->id, ArtworkKind::avatar, user->primaryImageTag};
    co_return current;
}

QString JellyfinClient::toString() const
{
    return QStringLiteral("JellyfinClient(<redacted>)");
}

QDebug operator<<(QDebug debug, const JellyfinClient &client)
{
    // Restores the stream's quoting on return, so `noquote` does not affect what the caller prints
    // next.
    QDebugStateSaver saver(debug);
    debug.noquote() << client.toString();
    return debug;
}

} // namespace zavelo
