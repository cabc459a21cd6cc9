// Checking a server address, signing in by password or Quick Connect, and signing out.

#include "server/JellyfinClient.h"
#include "server/probes/ServerCheckClassification.h"
#include "server/wire/Account.h"
#include "server/wire/WireCoding.h"

#include "core/ServerAddress.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace zavelo
{

namespace
{

// Each probe of a failed check gets at most this long, and never more than the budget has left.
constexpr double probeAllowance = 2.0;

// A negative number of seconds becomes 0 before the conversion, and the rest is rounded to the
// nearest millisecond: 2.5 gives 2500 ms, while 0.0004 gives 0 ms.
std::chrono::milliseconds secondsToTimeout(double seconds)
{
    return std::chrono::milliseconds(std::llround(std::max(seconds, 0.0) * 1000.0));
}

// A match is only a suspicion. It makes runServerCheck ask the local-network probe, and the
// probe's answer decides.
bool isPossibleLocalNetworkDenial(const LoadFailure &failure)
{
    const auto *transport = std::get_if<TransportFailure>(&failure);
    return transport && possibleLocalNetworkDenialFailures().contains(*transport);
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

QByteArray jsonBody(std::initializer_list<std::pair<const char *, QString>> members)
{
    Wire::BodyJson body = Wire::BodyJson::object();
    for (const auto &[key, value] : members)
        body[key] = Wire::bodyValue(value);
    // The replace handler turns invalid UTF-8 into the replacement character, where the default
    // strict handler would throw out of this function. An indent of -1 keeps the text on one line.
    const auto text = body.dump(-1, ' ', false, Wire::BodyJson::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

// Both ways of signing in end here. The token and user ID are stored only once the answer has been
// decoded and its token accepted, so a refused answer leaves the client's earlier state as it was.
Result<Session> JellyfinClient::makeSession(const QByteArray &body)
{
    auto result = decodeWire<Wire::AuthResult>(body);
    if (!result)
        return result.error();
    // A token that could break out of the authorization header's quotes is no usable sign-in.
    if (!isHeaderSafe(result->accessToken))
        return ZaveloError::unreachable();
    m_accessToken = result->accessToken;
    m_userID = result->user.id;
    Session session;
    session.accessToken = result->accessToken;
    session.userName = result->user.name.value_or(QString());
    // The name found by an earlier server check wins. Without one, the host part of the server
    // address stands in.
    session.serverName = m_probedServerName.value_or(m_serverURL.host(QUrl::FullyEncoded));
    if (result->user.primaryImageTag)
        session.avatar = ArtworkRef{result->user.id, ArtworkKind::avatar, result->user.primaryImageTag};
    session.userID = result->user.id;
    return session;
}

Task<Result<QString, ServerCheckFailure>> JellyfinClient::checkServer(QUrl url, double budgetSeconds)
{
    return runServerCheck(Self(this), std::move(url), budgetSeconds);
}

// Sends one request and, if that fails for a local host, up to two probes to find a more exact
// reason. The request and the probes share one time budget.
Task<Result<QString, ServerCheckFailure>> JellyfinClient::runServerCheck(Self self, QUrl url, double budgetSeconds)
{
    QElapsedTimer started;
    started.start();
    // Falls to zero or below once the budget is spent. With a budget of 10 s and a request that
    // failed after 9.5 s, a probe gets min(0.5, 2.0) = 0.5 s.
    const auto timeLeft = [&] {
        return budgetSeconds - double(started.nsecsElapsed()) / 1e9;
    };

    // Goes to the address being checked, not to m_serverURL, and may use up the whole budget by
    // itself.
    const auto request = self->makeRequest(url,
                                           "GET",
                                           QStringLiteral("/System/Info/Public"),
                                           {},
                                           std::nullopt,
                                           secondsToTimeout(budgetSeconds));
    if (!request)
        co_return ServerCheckFailure::noAnswer;
    // Copied before the first co_await, because the client may be destroyed during a wait and
    // these callables are needed afterwards without going through self.
    const auto loader = self->m_loader;
    const auto localNetworkDenied = self->m_localNetworkDenied;
    const auto deviceIsOffline = self->m_deviceIsOffline;

    const auto answer = co_await loader(*request);
    if (answer) {
        const int status = answer->status;
        if (isSuccess(status)) {
            // A success status alone proves little, since other web servers answer 200 as well.
            // The body must also decode as the public server info.
            const auto info = decodeWire<Wire::PublicInfo>(answer->body);
            if (!info)
                co_return ServerCheckFailure::notJellyfin;
            // If the client is gone, only the storing is skipped; the caller still gets the name.
            if (self)
                self->m_probedServerName = info->serverName;
            co_return info->serverName;
        }
        // A 404 means that something answered but does not know this path. Other statuses, such as
        // 503, do not show what kind of server it is, so they count as no answer.
        if (status == 404)
            co_return ServerCheckFailure::notJellyfin;
        co_return ServerCheckFailure::noAnswer;
    }

    const auto &failure = answer.error();
    const auto basic = serverCheckFailure(failure);
    const auto host = url.host(QUrl::FullyEncoded).toLower();
    // The probes below apply to local hosts only. For other hosts the plain classification of the
    // failure is final.
    if (host.isEmpty() || !ServerAddress::isLocalHost(host))
        co_return basic;

    if (isPossibleLocalNetworkDenial(failure) && timeLeft() > 0) {
        const bool denied = co_await localNetworkDenied(url, std::min(timeLeft(), probeAllowance));
        if (denied)
            co_return ServerCheckFailure::localNetworkDenied;
    }
    // Only an "offline" verdict needs a second opinion from here on; the other classifications are
    // returned as they are.
    if (basic != ServerCheckFailure::offline)
        co_return basic;
    // Without time to ask the device, "offline" cannot be confirmed, so the weaker "no answer" is
    // reported.
    if (timeLeft() <= 0)
        co_return ServerCheckFailure::noAnswer;
    const bool offline = co_await deviceIsOffline(std::min(timeLeft(), probeAllowance));
    co_return offline ? ServerCheckFailure::offline : ServerCheckFailure::noAnswer;
}

Task<Result<QString>> JellyfinClient::startQuickConnect()
{
    return runQuickConnectStart(Self(this));
}

Task<Result<QString>> JellyfinClient::runQuickConnectStart(Self self)
{
    const auto request = self->makeRequest("POST", QStringLiteral("/QuickConnect/Initiate"));
    if (!request)
        co_return request.error();
    const auto answer = co_await self->send(*request);
    if (!answer)
        co_return answer.error();
    const int status = answer->status;
    if (status == 401 || status == 403)
        co_return ZaveloError::quickConnectDisabled();
    if (!isSuccess(status))
        co_return ZaveloError::unreachable();
    const auto state = decodeWire<Wire::QuickConnect>(answer->body);
    if (!state)
        co_return state.error();
    // Both parts are needed: the code goes to the caller, while the secret stays in the client for
    // polling. Without a client there is nowhere to keep the secret.
    if (!state->code || !state->secret || !self)
        co_return ZaveloError::unreachable();
    self->m_quickConnectSecret = state->secret;
    co_return *state->code;
}

Task<Result<std::optional<Session>>> JellyfinClient::pollQuickConnect()
{
    return runQuickConnectPoll(Self(this));
}

// An empty optional means "not approved yet, poll again", a session means that sign-in is
// complete. Once approved, the same call also exchanges the secret for a session.
Task<Result<std::optional<Session>>> JellyfinClient::runQuickConnectPoll(Self self)
{
    // Copied, because it is used again after a wait, during which the member may be reset or
    // replaced by a new start.
    const auto secret = self->m_quickConnectSecret;
    if (!secret)
        co_return ZaveloError::quickConnectExpired();
    const auto poll =
        self->makeRequest("GET", QStringLiteral("/QuickConnect/Connect"), {{QStringLiteral("Secret"), *secret}});
    if (!poll)
        co_return poll.error();
    const auto answer = co_await self->send(*poll);
    if (!answer)
        co_return answer.error();
    if (!self)
        co_return ZaveloError::unreachable();
    const int status = answer->status;
    if (status == 401 || status == 403)
        co_return ZaveloError::quickConnectDisabled();
    if (status == 404) {
        // Forgetting the secret makes later polls report expiry at once, without a request.
        self->m_quickConnectSecret.reset();
        co_return ZaveloError::quickConnectExpired();
    }
    if (!isSuccess(status))
        co_return ZaveloError::unreachable();
    const auto state = decodeWire<Wire::QuickConnect>(answer->body);
    if (!state)
        co_return state.error();
    // A missing flag counts as not yet approved.
    if (!state->authenticated.value_or(false))
        co_return std::optional<Session>();

    const auto exchange = self->makeRequest("POST",
                                            QStringLiteral("/Users/AuthenticateWithQuickConnect"),
                                            {},
                                            jsonBody({{"Secret", *secret}}));
    if (!exchange)
        co_return exchange.error();
    const auto body = co_await self->sendExpectingSuccess(*exchange);
    if (!body)
        co_return body.error();
    if (!self)
        co_return ZaveloError::unreachable();
    // Dropped only after the exchange succeeded, so a failed exchange can be tried again by the
    // next poll. It goes before makeSession, so an answer refused there still ends this attempt.
    self->m_quickConnectSecret.reset();
    auto session = self->makeSession(*body);
    if (!session)
        co_return session.error();
    co_return std::optional<Session>(std::move(session).value());
}

Task<Result<Session>> JellyfinClient::signIn(QString userName, QString password)
{
    return runSignIn(Self(this), std::move(userName), std::move(password));
}

Task<Result<Session>> JellyfinClient::runSignIn(Self self, QString userName, QString password)
{
    const auto request = self->makeRequest("POST",
                                           QStringLiteral("/Users/AuthenticateByName"),
                                           {},
                                           jsonBody({{"Username", userName}, {"Pw", password}}));
    if (!request)
        co_return request.error();
    const auto answer = co_await self->send(*request);
    if (!answer)
        co_return answer.error();
    const int status = answer->status;
    // Only 401 blames the name or password. Other failures, 403 included, are reported as
    // unreachable.
    if (status == 401)
        co_return ZaveloError::invalidCredentials();
    if (!isSuccess(status) || !self)
        co_return ZaveloError::unreachable();
    co_return self->makeSession(answer->body);
}

Task<Result<void>> JellyfinClient::signOut()
{
    return signOut(10.0);
}

Task<Result<void>> JellyfinClient::signOut(double budgetSeconds)
{
    return runSignOut(Self(this), budgetSeconds);
}

Task<Result<void>> JellyfinClient::runSignOut(Self self, double budgetSeconds)
{
    // Must be built before the resets below: afterwards m_accessToken is empty and a new request
    // could not draw on it.
    const auto request = self->makeRequest("POST",
                                           QStringLiteral("/Sessions/Logout"),
                                           {},
                                           std::nullopt,
                                           secondsToTimeout(budgetSeconds));
    // Signed out here whatever the server answers: the token must not outlive the user's choice.
    self->m_accessToken.reset();
    self->m_userID.reset();
    // The stored read belongs to the user who is leaving, so a later caller must not be given it.
    self->m_userRead.reset();
    // The request is handed on without a check for a failed build. The local sign-out above has
    // taken effect in either case.
    co_return co_await self->sendDroppingBody(request);
}

Task<Result<std::optional<ArtworkRef>>> JellyfinClient::fetchCurrentUserAvatar()
{
    // A client lives for one session: the picture its read of the user saw is the current one.
    return runAvatarRefresh(sharedUserRead(defaultTimeout, true));
}

Task<Result<std::optional<ArtworkRef>>> JellyfinClient::runAvatarRefresh(Task<Result<CurrentUser>> read)
{
    const auto user = co_await read.join();
    if (!user)
        co_return user.error();
    co_return user->avatar;
}

} // namespace zavelo
