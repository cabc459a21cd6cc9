#pragma once

#include "server/Loader.h"

#include <optional>

namespace zavelo
{

/// What became of one request's attempt to reach the server.
enum class ConnectionOutcome {
    /// The server gave an HTTP answer, whatever its status.
    answered,
    /// The request failed in a way that means the server could not be reached.
    noConnection,
};

/// `noConnection` for a failure that means the server could not be reached (no network, connection lost or
/// refused, host not found, timed out, name lookup failed, cellular network unusable); nothing for every other
/// failure, such as a cancellation or a refused certificate. Never `answered`.
std::optional<ConnectionOutcome> connectionOutcome(const LoadFailure &failure);

} // namespace zavelo
