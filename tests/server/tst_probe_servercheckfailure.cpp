/*
 * Checks how failed requests are sorted for the server check. A transport failure becomes an
 * untrusted certificate, an offline device or a server that gives no answer, and a separate set
 * names the failures that a denied local network could have caused. The two are independent: a
 * refused connection counts as no answer and also as a possible denial. All tests are plain table
 * lookups without network or clock.
 */
#include "server/probes/ServerCheckClassification.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_probe_servercheckfailure
{

using namespace zavelo;

class ServerCheckFailureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classification_data()
    {
        QTest::addColumn<TransportFailure>("failure");
        QTest::addColumn<ServerCheckFailure>("classified");

        // The four certificate failures share one class, whatever is wrong with the certificate.
        QTest::newRow("untrusted certificate")
            << TransportFailure::serverCertificateUntrusted << ServerCheckFailure::untrustedCertificate;
        QTest::newRow("certificate out of date")
            << TransportFailure::serverCertificateHasBadDate << ServerCheckFailure::untrustedCertificate;
        QTest::newRow("unknown root") << TransportFailure::serverCertificateHasUnknownRoot
                                      << ServerCheckFailure::untrustedCertificate;
        QTest::newRow("certificate not yet valid")
            << TransportFailure::serverCertificateNotYetValid << ServerCheckFailure::untrustedCertificate;
        // These four say that the device itself has no usable connection, so the server is not to
        // blame.
        QTest::newRow("not connected") << TransportFailure::notConnectedToInternet << ServerCheckFailure::offline;
        QTest::newRow("data not allowed") << TransportFailure::dataNotAllowed << ServerCheckFailure::offline;
        QTest::newRow("roaming off") << TransportFailure::internationalRoamingOff << ServerCheckFailure::offline;
        QTest::newRow("call active") << TransportFailure::callIsActive << ServerCheckFailure::offline;
        QTest::newRow("timed out") << TransportFailure::timedOut << ServerCheckFailure::noAnswer;
        QTest::newRow("refused connection") << TransportFailure::cannotConnectToHost << ServerCheckFailure::noAnswer;
        QTest::newRow("host not found") << TransportFailure::cannotFindHost << ServerCheckFailure::noAnswer;
        // Cancellation and unknown failures have no class of their own and fall back to "no
        // answer".
        QTest::newRow("cancelled") << TransportFailure::cancelled << ServerCheckFailure::noAnswer;
        QTest::newRow("other") << TransportFailure::other << ServerCheckFailure::noAnswer;
    }

    void classification()
    {
        QFETCH(TransportFailure, failure);
        QFETCH(ServerCheckFailure, classified);
        // QCOMPARE would take zavelo::toString(), which gives a QString, for its own printing.
        const auto actual = serverCheckFailure(failure);
        // The message names the class that was actually returned, which a bare comparison would
        // not show.
        QVERIFY2(actual == classified, qPrintable(toString(actual)));
    }

    void ownErrorIsNoAnswer()
    {
        // Covers the overload for the program's own errors, which carry no transport failure to
        // sort by.
        QVERIFY(serverCheckFailure(ZaveloError::unreachable()) == ServerCheckFailure::noAnswer);
    }

    void possibleLocalNetworkDenial_data()
    {
        QTest::addColumn<TransportFailure>("failure");
        QTest::addColumn<bool>("possible");

        QTest::newRow("refused connection") << TransportFailure::cannotConnectToHost << true;
        // Also classed as offline above: a denied local network can look the same as having no
        // connection at all.
        QTest::newRow("not connected") << TransportFailure::notConnectedToInternet << true;
        QTest::newRow("host not found") << TransportFailure::cannotFindHost << true;
        QTest::newRow("lookup failed") << TransportFailure::dnsLookupFailed << true;
        QTest::newRow("connection lost") << TransportFailure::networkConnectionLost << true;
        // Not in the set, although it is classed as "no answer" just like the refused connection.
        QTest::newRow("timed out") << TransportFailure::timedOut << false;
        // A certificate can be judged only after the server has sent it, so the local network was
        // clearly reached.
        QTest::newRow("untrusted certificate") << TransportFailure::serverCertificateUntrusted << false;
    }

    void possibleLocalNetworkDenial()
    {
        QFETCH(TransportFailure, failure);
        QFETCH(bool, possible);
        QCOMPARE(possibleLocalNetworkDenialFailures().contains(failure), possible);
    }
};

ZAVELO_TEST_GUILESS_MAIN(ServerCheckFailureTest)

} // namespace tst_probe_servercheckfailure

#include "tst_probe_servercheckfailure.moc"
