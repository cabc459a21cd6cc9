#pragma once

#include "server/probes/ConnectionState.h"

#include <QString>
#include <functional>
#include <memory>

namespace zavelo
{

/// One TCP connection attempt (no TLS, nothing sent) that a probe watches.
class ProbeConnection
{
public:
    using StateHandler = std::function<void(const ConnectionState &)>;

    virtual ~ProbeConnection() = default;

    /// Starts connecting; `onState` gets each new state (possibly before this returns).
    virtual void start(StateHandler onState) = 0;
    /// Stops the attempt at once; no state follows. Cancelling again does nothing.
    virtual void cancel() = 0;
};

/// Makes the connection a probe watches, to a host name or address and a TCP port.
using ProbeConnector = std::function<std::unique_ptr<ProbeConnection>(const QString &host, quint16 port)>;

} // namespace zavelo
