#pragma once

#include "core/Result.h"
#include "core/async/Task.h"
#include "server/HttpExchange.h"

#include <functional>
#include <variant>

namespace zavelo
{

/// Why a request got no HTTP answer, named after the transport conditions the client tells apart (the server
/// check classifies them; the counting loader reports some as "no connection").
enum class TransportFailure {
    notConnectedToInternet,
    networkConnectionLost,
    cannotConnectToHost,
    cannotFindHost,
    timedOut,
    dnsLookupFailed,
    internationalRoamingOff,
    dataNotAllowed,
    callIsActive,
    serverCertificateUntrusted,
    serverCertificateHasBadDate,
    serverCertificateHasUnknownRoot,
    serverCertificateNotYetValid,
    cancelled,
    badServerResponse,
    other,
};

/// A loader's failure: a transport condition, or an error of our own that a wrapping loader raised and the
/// client passes on unchanged.
using LoadFailure = std::variant<TransportFailure, ZaveloError>;

/// Moves one request over the network and hands back the answer, whatever its status. Never interprets it.
using Loader = std::function<Task<Result<ServerResponse, LoadFailure>>(ServerRequest)>;

} // namespace zavelo
