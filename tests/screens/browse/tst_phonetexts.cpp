// The account sheet's and the download alert's texts that depend on what they are given.

#include "screens/downloads/UnsupportedDownload.h"
#include "screens/browse/PhoneTexts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_phonetexts
{

using namespace zavelo;

// The texts are built while the table is filled, so the test slot only compares two finished
// strings. A changed wording fails under the name of its row.
class PhoneTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("a server address follows the product name")
            << PhoneTexts::serverDetail(QStringLiteral("media.local:8096"))
            << QStringLiteral("Jellyfin · media.local:8096");
        // With nothing given the separator has to go too, or the line would end in a dangling dot.
        QTest::newRow("without an address the product name stands alone")
            << PhoneTexts::serverDetail({}) << QStringLiteral("Jellyfin");
        QTest::newRow("the footer names the version")
            << PhoneTexts::footer(QStringLiteral("1.4")) << QStringLiteral("Zavelo 1.4 · made for one couch");
        QTest::newRow("the account row shows the user's name")
            << PhoneTexts::accountName(QStringLiteral("ann")) << QStringLiteral("ann");
        // The fallback word keeps the row from being blank when there is no name to show.
        QTest::newRow("an empty name reads as the account") << PhoneTexts::accountName({}) << QStringLiteral("Account");
        // The reason reaches the function inside a QVariant. The first field is left empty, as the
        // expected text holds nothing taken from it.
        QTest::newRow("a title that does not play here")
            << PhoneTexts::unsupportedMessage(
                   QVariant::fromValue(UnsupportedDownload{{}, UnsupportedDownload::Reason::cannotPlay}))
            << QStringLiteral("This copy can't play on this device, so a download wouldn't play either.");
        // Only the reason differs from the row before, so it alone must select the text. The two
        // string literals are joined by the compiler into one line.
        QTest::newRow("a title that only streams")
            << PhoneTexts::unsupportedMessage(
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

ZAVELO_TEST_GUILESS_MAIN(PhoneTextsTest)

} // namespace tst_phonetexts

#include "tst_phonetexts.moc"
