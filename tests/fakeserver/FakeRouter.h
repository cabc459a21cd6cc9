#pragma once

#include "tests/fakeserver/FakeReply.h"
#include "tests/fakeserver/RecordedRequest.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <functional>

namespace zavelo
{

struct FakeServerState;
struct FakeSession;

/// What an endpoint handler gets: the request, the captures of its path pattern, and on endpoints that need
/// signing in, the session of the token that passed.
struct FakeCall {
    const RecordedRequest &request;
    QStringList captures;
    const FakeSession *session = nullptr;
};

/// Finds the endpoint for a method and path and checks its token first, answering as Jellyfin does when
/// either fails: 404 for an unknown path, 405 for a known path with another method, 401 without a valid token.
class FakeRouter
{
public:
    enum class Access { anonymous, signedIn };
    using Handler = std::function<FakeReply(const FakeCall &)>;

    /// `pattern` is a regular expression for the whole path below the base path, compared without case as
    /// ASP.NET routes are; its capture groups reach the handler.
    void add(const QByteArray &method, const QString &pattern, Access access, Handler handler);

    FakeReply dispatch(const RecordedRequest &request, const QString &path, const FakeServerState &state) const;

    /// The token a request carries: the header's Token, else the "ApiKey" query item. The legacy "api_key" is
    /// not read: current servers turn it away.
    static QString tokenOf(const RecordedRequest &request);

private:
    struct Route {
        QByteArray method;
        QRegularExpression pattern;
        Access access;
        Handler handler;
    };
    QList<Route> m_routes;
};

} // namespace zavelo
