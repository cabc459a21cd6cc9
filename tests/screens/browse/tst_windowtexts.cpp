// The account sheet's and the download alert's texts that depend on what they are given.

#include "screens/browse/WindowTexts.h"
#include "screens/downloads/UnsupportedDownload.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_windowtexts
{

using namespace zavelo;

// Each text is produced while the table is built and only compared in the test body, so one pair
// of string columns serves functions with different arguments.
class WindowTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("a server address follows the product name")
            << WindowTexts::serverDetail(QStringLiteral("media.local:8096"))
            << QStringLiteral("Jellyfin · media.local:8096");
        // The empty address also drops the middle dot, so no separator is left hanging.
        QTest::newRow("without an address the product name stands alone")
            << WindowTexts::serverDetail({}) << QStringLiteral("Jellyfin");
        QTest::newRow("the footer names the version")
            << WindowTexts::footer(QStringLiteral("1.4")) << QStringLiteral("Zavelo 1.4 · made for one couch");
        QTest::newRow("the account row shows the user's name")
            << WindowTexts::accountName(QStringLiteral("ann")) << QStringLiteral("ann");
        // An empty name falls back to a fixed word instead of leaving the row blank.
        QTest::newRow("an empty name reads as the account")
            << WindowTexts::accountName({}) << QStringLiteral("Account");
        // The reason travels inside a QVariant. The struct's first member stays empty because the
        // expected text depends on the reason alone.
        QTest::newRow("a title that does not play here")
            << WindowTexts::unsupportedMessage(
                   QVariant::fromValue(UnsupportedDownload{{}, UnsupportedDownload::Reason::cannotPlay}))
            << QStringLiteral("This copy can't play on this device, so a download wouldn't play either.");
        // The title page's download alert is tested for the same wording, so a change to either
        // message has to reach both tests.
        QTest::newRow("a title that only streams")
            << WindowTexts::unsupportedMessage(
                   QVariant::fromValue(UnsupportedDownload{{}, UnsupportedDownload::Reason::streamOnly}))
            << QStringLiteral(
                   "Downloads save the original file, and this one only plays as a stream from your "
                   "Jellyfin server. You can still watch it whenever your server is reachable.");
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

ZAVELO_TEST_GUILESS_MAIN(WindowTextsTest)

} // namespace tst_windowtexts

#include "tst_windowtexts.moc"
