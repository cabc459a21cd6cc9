/*
 * Turns the state changes of one TCP connection attempt into a yes-or-no answer. Both URL
 * questions go through probe(), which checks the time limit and takes host and port from the URL,
 * then through observe(), which makes the connection and races it against the deadline. They
 * differ only in the decide rule, which maps each state to true, false or keep watching.
 */
#include "server/probes/LocalNetworkProbe.h"

#include "server/probes/AnswerWithin.h"

#include <cerrno>

namespace zavelo::LocalNetworkProbe
{

namespace
{

using Kind = ConnectionState::Kind;

bool refused(const ConnectionState &state)
{
    return state.error == ECONNREFUSED;
}

Task<bool> firstVerdict(std::unique_ptr<ProbeConnection> connection, DecideRule decide)
{
    // Worked out before the connection starts, as the awaiter needs the answer for a cancelled
    // task up front; both rules below give false here.
    const auto whenCancelled = decide({Kind::cancelled});
    // Capturing by reference works because `connection` and `decide` live in this coroutine's
    // frame, which outlasts the await.
    const bool verdict = co_await FirstVerdict(
        [&](const FirstVerdict::Report &report) {
            connection->start([&decide, report](const ConnectionState &state) {
                report(decide(state));
            });
        },
        [&] {
            connection->cancel();
        },
        whenCancelled);
    co_return verdict;
}

Task<bool> probe(Clock &clock, QUrl url, double within, DecideRule decide, ProbeConnector connect)
{
    // Also refuses NaN.
    if (!(within > 0))
        co_return false;
    const auto host = url.host(QUrl::FullyEncoded);
    const auto port = defaultPort(url);
    if (host.isEmpty() || !port)
        co_return false;
    const bool verdict = co_await observe(clock, host, *port, within, std::move(decide), std::move(connect));
    co_return verdict;
}

} // namespace

Task<bool> observe(Clock &clock, QString host, quint16 port, double deadline, DecideRule decide, ProbeConnector connect)
{
    auto connection = connect(host, port);
    const bool verdict = co_await answerWithin(clock,
                                               Duration::fromSeconds(deadline),
                                               firstVerdict(std::move(connection), std::move(decide)));
    co_return verdict;
}

Task<bool> isLocalNetworkDenied(Clock &clock, QUrl url, double within, ProbeConnector connect)
{
    const bool denied = co_await probe(clock, url, within, denialVerdict, std::move(connect));
    co_return denied;
}

Task<bool> awaitLocalNetworkAccess(Clock &clock, QUrl url, double within, ProbeConnector connect)
{
    const bool granted = co_await probe(clock, url, within, accessVerdict, std::move(connect));
    co_return granted;
}

Verdict denialVerdict(const ConnectionState &state)
{
    switch (state.kind) {
    case Kind::waiting:
        if (state.localNetworkDenied)
            return true;
        // A refusal is an answer from the other side, so the network was reached. Any other wait
        // stays undecided, and the deadline turns it into false.
        if (refused(state))
            return false;
        return std::nullopt;
    case Kind::ready:
    case Kind::failed:
    case Kind::cancelled:
        return false;
    case Kind::setup:
    case Kind::preparing:
        break;
    }
    return std::nullopt;
}

Verdict accessVerdict(const ConnectionState &state)
{
    switch (state.kind) {
    case Kind::waiting:
        // A denied local network keeps waiting: the user may still answer the permission prompt.
        if (!state.localNetworkDenied && refused(state))
            return true;
        return std::nullopt;
    case Kind::ready:
        return true;
    case Kind::failed:
        // A failure with ECONNREFUSED still shows that the host could be reached; ETIMEDOUT, or no
        // error at all, gives false.
        return refused(state);
    case Kind::cancelled:
        return false;
    case Kind::setup:
    case Kind::preparing:
        break;
    }
    return std::nullopt;
}

std::optional<quint16> defaultPort(const QUrl &url)
{
    // QUrl refuses a port above 65535: the whole URL becomes invalid and reports no port.
    if (!url.isValid())
        return std::nullopt;
    const int port = url.port();
    if (port >= 0)
        return quint16(port);
    return url.scheme().toLower() == u"https" ? 443 : 80;
}

} // namespace zavelo::LocalNetworkProbe
