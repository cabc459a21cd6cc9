#pragma once

#include "core/ZaveloError.h"
#include "server/Loader.h"

#include <unordered_set>

namespace zavelo
{

using TransportFailureSet = std::unordered_set<TransportFailure>;

/// Why a server check got no answer, as far as its failure tells: `untrustedCertificate` for a certificate
/// failure, `offline` for an offline failure, `noAnswer` for everything else (also for a failure that is not a
/// transport condition). Never `notJellyfin` or `localNetworkDenied`: the check derives those itself.
ServerCheckFailure serverCheckFailure(const LoadFailure &failure);

/// The server's certificate was refused.
const TransportFailureSet &certificateFailures();
/// The device itself has no usable connection.
const TransportFailureSet &offlineFailures();
/// Failures that a denied local network looks like, which the check confirms with the denial probe.
const TransportFailureSet &possibleLocalNetworkDenialFailures();

} // namespace zavelo
