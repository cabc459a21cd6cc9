#pragma once

#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "server/probes/ConnectionState.h"
#include "server/probes/FirstVerdict.h"
#include "server/probes/ProbeConnection.h"
#include "server/probes/TcpProbeConnection.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

/// Whether the local network can be reached, told by a plain TCP connection to the server's host and port
/// without any request to the server. None of these throws or fails: every failure is an answer.
///
/// The deadlines run on `clock` (the application's SystemClock); `connect` makes the connection, a real
/// TcpProbeConnection unless a test passes a stand-in.
namespace zavelo::LocalNetworkProbe
{

/// Judges one state of the observed connection.
using DecideRule = std::function<Verdict(const ConnectionState &)>;

/// Connects to `host` and `port` and answers the first true or false verdict of `decide` over the connection's
/// states, or false once `deadline` seconds have passed. The connection is cancelled at the answer; cancelling
/// the awaiting task cancels it too and answers what `decide` says of the cancelled state (false when nothing).
Task<bool> observe(Clock &clock,
                   QString host,
                   quint16 port,
                   double deadline,
                   DecideRule decide,
                   ProbeConnector connect = TcpProbeConnection::make);

/// True when the system refuses this application the local network on the way to `url`'s host; false when the
/// host was reached, refused the connection, the connection failed otherwise, or `within` seconds passed.
Task<bool>
isLocalNetworkDenied(Clock &clock, QUrl url, double within, ProbeConnector connect = TcpProbeConnection::make);

/// True once a connection to `url`'s host can be made (it connects, or the host actively refuses it); false
/// when the connection fails otherwise or `within` seconds pass. A denied local network keeps it waiting, as the
/// user may still grant access.
Task<bool>
awaitLocalNetworkAccess(Clock &clock, QUrl url, double within, ProbeConnector connect = TcpProbeConnection::make);

/// The decide rule of isLocalNetworkDenied().
Verdict denialVerdict(const ConnectionState &state);
/// The decide rule of awaitLocalNetworkAccess().
Verdict accessVerdict(const ConnectionState &state);

/// The URL's explicit port (none when out of range), else 443 for "https" and 80 for anything else.
std::optional<quint16> defaultPort(const QUrl &url);

} // namespace zavelo::LocalNetworkProbe
