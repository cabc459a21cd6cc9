#pragma once

#include <optional>

namespace zavelo
{

/// What a probe's TCP connection is doing, in the terms its verdict rules use: the connection states of
/// Apple's Network framework, which the rules were first written for.
struct ConnectionState {
    enum class Kind { setup, preparing, waiting, ready, failed, cancelled };

    Kind kind = Kind::setup;
    /// The POSIX error a waiting or failed connection reports, when it has one.
    std::optional<int> error;
    /// A waiting connection's path is unusable because the system denies this application the local network.
    /// Linux has no such permission: only stand-ins in tests report it.
    bool localNetworkDenied = false;

    friend bool operator==(const ConnectionState &, const ConnectionState &) = default;
};

} // namespace zavelo
