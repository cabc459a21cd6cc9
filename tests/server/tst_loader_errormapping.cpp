/*
 * Pins down how Qt's network and certificate errors translate into the program's own transport
 * failures. Two tables feed the same function, transportFailure(): one passes an error code alone,
 * the other a failed handshake together with a list of certificate complaints. The calls are
 * direct, so no network, server or event loop is involved.
 */
#include "server/transport/NetworkErrorMapping.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_loader_errormapping
{

using namespace zavelo;

class LoaderErrorMappingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Several Qt codes share one failure, such as a closed connection and a dropped network. Codes
    // without a closer match are expected to become other.
    void networkErrors_data()
    {
        QTest::addColumn<QNetworkReply::NetworkError>("error");
        QTest::addColumn<TransportFailure>("failure");

        QTest::newRow("refused connection")
            << QNetworkReply::ConnectionRefusedError << TransportFailure::cannotConnectToHost;
        QTest::newRow("host not found") << QNetworkReply::HostNotFoundError << TransportFailure::cannotFindHost;
        QTest::newRow("closed mid-transfer")
            << QNetworkReply::RemoteHostClosedError << TransportFailure::networkConnectionLost;
        QTest::newRow("network dropped") << QNetworkReply::TemporaryNetworkFailureError
                                         << TransportFailure::networkConnectionLost;
        QTest::newRow("socket timeout") << QNetworkReply::TimeoutError << TransportFailure::timedOut;
        // Qt reports a transfer timeout with the same code as an aborted request. The mapping sees
        // only the code and answers timedOut, so a cancellation by the caller has to be recognised
        // before this function is asked.
        QTest::newRow("transfer timeout") << QNetworkReply::OperationCanceledError << TransportFailure::timedOut;
        QTest::newRow("no route to the network")
            << QNetworkReply::UnknownNetworkError << TransportFailure::notConnectedToInternet;
        QTest::newRow("network session failed")
            << QNetworkReply::NetworkSessionFailedError << TransportFailure::notConnectedToInternet;
        // With no complaint to go by, a failed handshake gives no more than other. The certificate
        // table uses the same code with complaints and gets specific failures.
        QTest::newRow("handshake without certificate complaint")
            << QNetworkReply::SslHandshakeFailedError << TransportFailure::other;
        QTest::newRow("too many redirects") << QNetworkReply::TooManyRedirectsError << TransportFailure::other;
        QTest::newRow("proxy refused") << QNetworkReply::ProxyConnectionRefusedError << TransportFailure::other;
        QTest::newRow("garbled answer") << QNetworkReply::ProtocolFailure << TransportFailure::other;
    }

    void networkErrors()
    {
        QFETCH(QNetworkReply::NetworkError, error);
        QFETCH(TransportFailure, failure);
        // Passes no certificate errors, so the code alone decides.
        QCOMPARE(transportFailure(error), failure);
    }

    void certificateErrors_data()
    {
        QTest::addColumn<QList<QSslError>>("errors");
        QTest::addColumn<TransportFailure>("failure");

        // Builds the list in the order given, which matters because the first entry decides. The
        // errors carry only their kind and no certificate, so the mapping must work from the kind
        // alone.
        const auto errors = [](std::initializer_list<QSslError::SslError> kinds) {
            QList<QSslError> list;
            for (const auto kind : kinds)
                list.append(QSslError(kind));
            return list;
        };
        // A certificate that signed itself counts as untrusted, while a self-signed one further up
        // the chain, two rows below, counts as an unknown root.
        QTest::newRow("self-signed") << errors({QSslError::SelfSignedCertificate})
                                     << TransportFailure::serverCertificateUntrusted;
        QTest::newRow("host name mismatch")
            << errors({QSslError::HostNameMismatch}) << TransportFailure::serverCertificateUntrusted;
        QTest::newRow("untrusted root in chain")
            << errors({QSslError::SelfSignedCertificateInChain}) << TransportFailure::serverCertificateHasUnknownRoot;
        QTest::newRow("issuer unknown") << errors({QSslError::UnableToGetLocalIssuerCertificate})
                                        << TransportFailure::serverCertificateHasUnknownRoot;
        QTest::newRow("expired") << errors({QSslError::CertificateExpired})
                                 << TransportFailure::serverCertificateHasBadDate;
        // Kept apart from the expired case: both concern the validity dates, but each has its own
        // failure.
        QTest::newRow("not yet valid") << errors({QSslError::CertificateNotYetValid})
                                       << TransportFailure::serverCertificateNotYetValid;
        QTest::newRow("revoked") << errors({QSslError::CertificateRevoked})
                                 << TransportFailure::serverCertificateUntrusted;
        // Expiry is listed before the name mismatch, so the result is a bad date. Had the second
        // entry decided, it would be untrusted, as in the mismatch row above.
        QTest::newRow("first complaint decides") << errors({QSslError::CertificateExpired, QSslError::HostNameMismatch})
                                                 << TransportFailure::serverCertificateHasBadDate;
    }

    void certificateErrors()
    {
        QFETCH(QList<QSslError>, errors);
        QFETCH(TransportFailure, failure);
        // The error code is the same for all rows and maps to other by itself, so the differences
        // between the results come from the list.
        QCOMPARE(transportFailure(QNetworkReply::SslHandshakeFailedError, errors), failure);
    }
};

ZAVELO_TEST_GUILESS_MAIN(LoaderErrorMappingTest)

} // namespace tst_loader_errormapping

#include "tst_loader_errormapping.moc"
