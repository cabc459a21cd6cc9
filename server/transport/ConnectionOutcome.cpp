/*
 * Sorts a failed load by whether it shows the server out of reach, so that countingLoader()
 * reports only those failures.
 */
#include "server/transport/ConnectionOutcome.h"

namespace zavelo
{

std::optional<ConnectionOutcome> connectionOutcome(const LoadFailure &failure)
{
    const auto *transport = std::get_if<TransportFailure>(&failure);
    // A failure of another kind, such as the loader's ZaveloError for an oversized body, says
    // nothing about the connection.
    if (!transport)
        return std::nullopt;
    switch (*transport) {
    case TransportFailure::notConnectedToInternet:
    case TransportFailure::networkConnectionLost:
    case TransportFailure::cannotConnectToHost:
    case TransportFailure::cannotFindHost:
    case TransportFailure::timedOut:
    case TransportFailure::dnsLookupFailed:
    case TransportFailure::internationalRoamingOff:
    case TransportFailure::dataNotAllowed:
        return ConnectionOutcome::noConnection;
    // Listed without a default, so a compiler that checks enum switches can point out a new
    // enumerator left unsorted.
    case TransportFailure::callIsActive:
    case TransportFailure::serverCertificateUntrusted:
    case TransportFailure::serverCertificateHasBadDate:
    case TransportFailure::serverCertificateHasUnknownRoot:
    case TransportFailure::serverCertificateNotYetValid:
    case TransportFailure::cancelled:
    case TransportFailure::badServerResponse:
    case TransportFailure::other:
        break;
    }
    return std::nullopt;
}

} // namespace zavelo
