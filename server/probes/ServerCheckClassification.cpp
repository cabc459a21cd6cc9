/*
 * Sorts the reason a load failed into the outcomes a server check reports. serverCheckFailure()
 * looks the transport condition up in the certificate set, then in the offline set, and falls back
 * to noAnswer. The sets are function-local statics, built at first use and then shared by
 * reference.
 */
#include "server/probes/ServerCheckClassification.h"

namespace zavelo
{

ServerCheckFailure serverCheckFailure(const LoadFailure &failure)
{
    // get_if gives null when the failure holds something other than a transport condition.
    const auto *transport = std::get_if<TransportFailure>(&failure);
    if (!transport)
        return ServerCheckFailure::noAnswer;
    if (certificateFailures().contains(*transport))
        return ServerCheckFailure::untrustedCertificate;
    if (offlineFailures().contains(*transport))
        return ServerCheckFailure::offline;
    return ServerCheckFailure::noAnswer;
}

const TransportFailureSet &certificateFailures()
{
    static const TransportFailureSet set{TransportFailure::serverCertificateUntrusted,
                                         TransportFailure::serverCertificateHasBadDate,
                                         TransportFailure::serverCertificateHasUnknownRoot,
                                         TransportFailure::serverCertificateNotYetValid};
    return set;
}

const TransportFailureSet &offlineFailures()
{
    static const TransportFailureSet set{TransportFailure::notConnectedToInternet,
                                         TransportFailure::dataNotAllowed,
                                         TransportFailure::internationalRoamingOff,
                                         TransportFailure::callIsActive};
    return set;
}

const TransportFailureSet &possibleLocalNetworkDenialFailures()
{
    // notConnectedToInternet is in the offline set too, so an `offline` result from
    // serverCheckFailure() does not rule out a denied local network.
    static const TransportFailureSet set{TransportFailure::cannotConnectToHost,
                                         TransportFailure::notConnectedToInternet,
                                         TransportFailure::cannotFindHost,
                                         TransportFailure::dnsLookupFailed,
                                         TransportFailure::networkConnectionLost};
    return set;
}

} // namespace zavelo
