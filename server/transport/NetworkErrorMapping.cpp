/*
 * Turns Qt's network and TLS errors into the TransportFailure values that the loader returns and
 * connectionOutcome() sorts. A failed handshake goes on to certificateFailure() when certificate
 * complaints were collected; every other case is decided by the network error alone.
 */
#include "server/transport/NetworkErrorMapping.h"

namespace zavelo
{

TransportFailure transportFailure(QNetworkReply::NetworkError error, const QList<QSslError> &sslErrors)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return TransportFailure::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return TransportFailure::networkConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return TransportFailure::cannotFindHost;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return TransportFailure::timedOut;
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::NetworkSessionFailedError:
        return TransportFailure::notConnectedToInternet;
    // Only the first complaint decides: an expired certificate listed before a host name mismatch
    // gives serverCertificateHasBadDate, the reverse order serverCertificateUntrusted.
    case QNetworkReply::SslHandshakeFailedError:
        // A handshake that failed without a certificate complaint broke on the protocol itself.
        return sslErrors.isEmpty() ? TransportFailure::other : certificateFailure(sslErrors.first().error());
    // Proxy errors end here too, so connectionOutcome() gives nothing for them, unlike for a
    // direct refusal.
    default:
        return TransportFailure::other;
    }
}

TransportFailure certificateFailure(QSslError::SslError error)
{
    switch (error) {
    case QSslError::CertificateExpired:
        return TransportFailure::serverCertificateHasBadDate;
    case QSslError::CertificateNotYetValid:
        return TransportFailure::serverCertificateNotYetValid;
    // The chain reaches no trusted root; a lone SelfSignedCertificate is a separate error and
    // takes the default.
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::SelfSignedCertificateInChain:
        return TransportFailure::serverCertificateHasUnknownRoot;
    default:
        // A self-signed certificate, a host name mismatch, a revoked or otherwise refused certificate.
        return TransportFailure::serverCertificateUntrusted;
    }
}

} // namespace zavelo
