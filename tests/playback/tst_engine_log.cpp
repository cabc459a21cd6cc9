/*
 * Checks `redactedForLog` against pairs of a raw message and the exact text expected back. An
 * address is replaced as a whole, a key outside an address loses just its value, and a message
 * with neither comes back unchanged.
 */
#include "playback/PlayerLog.h"
#include "tests/support/TestMain.h"

#include <QtTest>

namespace tst_engine_log
{

using namespace zavelo;

class EngineLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void redactsAddressesAndKeys_data();
    void redactsAddressesAndKeys();
};

void EngineLogTest::redactsAddressesAndKeys_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    // The final dot goes with the address, so the expected text ends right after the placeholder.
    QTest::newRow("stream address") << QStringLiteral(
        "Failed to open https://media.example/Videos/1/stream?static=true&api_key=secret.")
                                    << QStringLiteral("Failed to open <address>");
    // Two schemes in a row still make one address, and the text after the space stays.
    QTest::newRow("address of another scheme") << QStringLiteral("Opening lavf://http://host/a?ApiKey=secret done")
                                               << QStringLiteral("Opening <address> done");
    // The value ends at `&`, so `&x=1` survives, and the second key has to be found after the
    // first.
    QTest::newRow("key without an address") << QStringLiteral("query ApiKey=secret&x=1 and api_key=other")
                                            << QStringLiteral("query ApiKey=<redacted>&x=1 and api_key=<redacted>");
    QTest::newRow("access token") << QStringLiteral("access_token=abc") << QStringLiteral("access_token=<redacted>");
    QTest::newRow("plain message kept") << QStringLiteral("Cannot open file '/tmp/a.mkv'")
                                        << QStringLiteral("Cannot open file '/tmp/a.mkv'");
}

void EngineLogTest::redactsAddressesAndKeys()
{
    QFETCH(QString, message);
    QFETCH(QString, logged);
    QCOMPARE(redactedForLog(message), logged);
}

ZAVELO_TEST_GUILESS_MAIN(EngineLogTest)

} // namespace tst_engine_log

#include "tst_engine_log.moc"
