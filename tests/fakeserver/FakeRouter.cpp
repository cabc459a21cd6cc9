/*
 * Tries the routes in the order they were added and runs the handler of the first one whose path
 * and method both match. A signed-in route has its token looked up in the server state before its
 * handler runs, so such a handler can rely on call.session being set.
 */
#include "tests/fakeserver/FakeRouter.h"

#include "tests/fakeserver/FakeServerState.h"

namespace zavelo
{

void FakeRouter::add(const QByteArray &method, const QString &pattern, Access access, Handler handler)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    m_routes.append({method, expression, access, std::move(handler)});
}

FakeReply FakeRouter::dispatch(const RecordedRequest &request, const QString &path, const FakeServerState &state) const
{
    bool pathKnown = false;
    for (const auto &route : m_routes) {
        const auto match = route.pattern.match(path);
        if (!match.hasMatch())
            continue;
        pathKnown = true;
        if (route.method != request.method)
            continue;

        // Element 0 of capturedTexts is the whole path, so dropping it makes captures.at(0) the
        // pattern's first group.
        FakeCall call{request, match.capturedTexts().mid(1), nullptr};
        if (route.access == Access::signedIn) {
            call.session = state.sessionOf(tokenOf(request));
            if (!call.session)
                return FakeReply::empty(401);
        }
        return route.handler(call);
    }
    return FakeReply::empty(pathKnown ? 405 : 404);
}

QString FakeRouter::tokenOf(const RecordedRequest &request)
{
    if (request.authorization && !request.authorization->token.isEmpty())
        return request.authorization->token;
    return request.queryItem(QStringLiteral("ApiKey")).value_or(QString());
}

} // namespace zavelo
