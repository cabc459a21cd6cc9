/*
 * Checks two rules of the request type: header names match in any case, so setting one again
 * replaces its value, and the debug output keeps the path but drops the host, the query and the
 * header's token.
 */
#include "server/HttpExchange.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_httpexchange
{

using namespace zavelo;

class HttpExchangeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headersCompareWithoutCase()
    {
        ServerRequest request;
        request.setHeader("Accept", "application/json");
        request.setHeader("accept", "text/html");
        QCOMPARE(request.headers.size(), 1);
        QCOMPARE(request.header("ACCEPT"), QByteArray("text/html"));
        QVERIFY(request.header("Authorization").isEmpty());
    }

    void printedFormHidesTokenAndQuery()
    {
        ServerRequest request;
        request.url = QUrl(QStringLiteral("https://media.example/Videos/1/stream?ApiKey=secret-token"));
        // The token sits in both the header and the query, so a leak from either is caught.
        request.setHeader("Authorization", "MediaBrowser Token=\"secret-token\"");
        QString printed;
        // The temporary ends with this statement, which leaves its whole output in printed for the
        // checks.
        QDebug(&printed) << request;
        QVERIFY2(!printed.contains(u"secret-token"), qPrintable(printed));
        QVERIFY(!printed.contains(u"media.example"));
        QVERIFY(printed.contains(u"/Videos/1/stream"));
    }
};

ZAVELO_TEST_GUILESS_MAIN(HttpExchangeTest)

} // namespace tst_httpexchange

#include "tst_httpexchange.moc"
