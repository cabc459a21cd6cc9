#include "screens/settings/AboutDocument.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_aboutdocument
{

using namespace zavelo;
using namespace Qt::StringLiterals;

using Blocks = QList<AboutBlock>;

namespace
{

AboutBlock heading(const QString &text)
{
    return AboutBlock::heading(text);
}

AboutBlock paragraph(const QString &text)
{
    return AboutBlock::paragraph(text);
}

// The nine blocks every support document has, copied character for character, non-breaking hyphens included.
const Blocks supportBody{
    paragraph(u"Zavelo plays the video library on a Jellyfin server: movies, shows, home videos, music videos and live "
              "TV. It does not play music and it has no accounts of its own."_s),
    heading(u"What you need"_s),
    paragraph(u"A Jellyfin server you can reach, and an account on it. Zavelo connects over https, or over plain http "
              "to a local address."_s),
    heading(u"If you cannot sign in"_s),
    paragraph(u"Check that the server is on and that this device is on the same network. Type the address as your "
              "browser shows it, with the port if there is one, such as 192.168.1.20:8096."_s),
    paragraph(u"Plain http works for a local address such as 192.168.1.20, a name ending in .local, or a one‑word "
              "name such as nas. Use https for any other address, Tailscale included."_s),
    paragraph(u"If your password is not accepted, try Quick Connect: choose it on the sign‑in page and approve the "
              "code from Jellyfin on another device."_s),
    heading(u"If a title will not play"_s),
    paragraph(u"Zavelo plays the file your server has. If the video in a file is not one this device can decode, the "
              "page says so."_s),
};

} // namespace

class AboutDocumentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyAnHttpsAddressWithAHostIsOffered_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QUrl>>("offered");

        QTest::newRow("https with a host")
            << u"https://zavelo.example/privacy"_s << std::optional(QUrl(u"https://zavelo.example/privacy"_s));
        QTest::newRow("plain http") << u"http://zavelo.example/privacy"_s << std::optional<QUrl>();
        QTest::newRow("https in capitals") << u"HTTPS://zavelo.example/privacy"_s << std::optional<QUrl>();
        QTest::newRow("https without a host") << u"https:///privacy"_s << std::optional<QUrl>();
        QTest::newRow("https without slashes") << u"https:zavelo.example"_s << std::optional<QUrl>();
        QTest::newRow("not an address") << u"https://zavelo example/"_s << std::optional<QUrl>();
        QTest::newRow("nothing configured") << QString() << std::optional<QUrl>();
        QTest::newRow("a mail address") << u"mailto:help@zavelo.example"_s << std::optional<QUrl>();
    }

    void onlyAnHttpsAddressWithAHostIsOffered()
    {
        QFETCH(QString, address);
        QFETCH(std::optional<QUrl>, offered);
        QCOMPARE(webAddress(address), offered);
    }

    void theSupportDocumentEndsWithTheContactOnlyWhenThereIsOne_data()
    {
        QTest::addColumn<std::optional<QString>>("mail");
        QTest::addColumn<Blocks>("blocks");

        QTest::newRow("without a mail address") << std::optional<QString>() << supportBody;
        QTest::newRow("with a mail address")
            << std::optional(u"help@zavelo.example"_s)
            << supportBody + Blocks{heading(u"Contact"_s), paragraph(u"help@zavelo.example"_s)};
    }

    void theSupportDocumentEndsWithTheContactOnlyWhenThereIsOne()
    {
        QFETCH(std::optional<QString>, mail);
        QFETCH(Blocks, blocks);
        QCOMPARE(aboutSupportBlocks(mail), blocks);
    }

    void thePrivacyDocumentKeepsItsWordsAndSaysThisPlatformsOwn()
    {
        const Blocks blocks = aboutPrivacyBlocks({u"~/.config/zavelo"_s, u"~/.local/share/zavelo"_s});
        QCOMPARE(blocks.size(), 13);
        // The blocks whose words are fixed, copied character for character; "Keychain" and the Mac heading are
        // this platform's words.
        const QList<std::pair<qsizetype, AboutBlock>> fixed{
            {0,
             paragraph(
                 u"Zavelo is a video app for a Jellyfin server you run or use. It collects nothing about you."_s)},
            {1, heading(u"What Zavelo talks to"_s)},
            {3, heading(u"Updates on this computer"_s)},
            {5, heading(u"What stays on this device"_s)},
            {6,
             paragraph(u"Your sign‑in is kept in this device’s keyring. Your settings, the pictures the app has "
                       "already loaded, and any downloads are stored on this device and are not sent anywhere. "
                       "Downloads are files from your own server."_s)},
            {7, heading(u"No tracking"_s)},
            {8,
             paragraph(u"Zavelo has no analytics, no advertising, no crash reporting and no third‑party code that "
                       "sees your data. It does not track you."_s)},
            {9, heading(u"Removing your data"_s)},
            // Removing an installed package leaves the user's files: the text names the folders they stay in.
            {10,
             paragraph(u"Sign Out removes your sign‑in from this device and, when your server can be reached, ends it "
                       "there. Removing Zavelo from this computer leaves your files in place: your settings in "
                       "~/.config/zavelo, your downloads and other data in ~/.local/share/zavelo. Delete those folders "
                       "to remove them. Pictures are kept only while Zavelo runs. The keyring keeps your sign‑in after "
                       "Zavelo is removed, so sign out first to remove it. What your server keeps, such as watch "
                       "progress, is kept by you, on your server."_s)},
            {11, heading(u"Questions"_s)},
            {12, paragraph(u"See Support, in Settings under About."_s)},
        };
        for (const auto &[index, block] : fixed)
            QCOMPARE(blocks.at(index), block);
        // The two paragraphs worded here: only the user's server and the pages the user opens, and the update
        // check of the Debian package, run by the package manager only when asked.
        QCOMPARE(blocks.at(2),
                 paragraph(u"Zavelo talks only to the Jellyfin server whose address you enter. It sends that server "
                           "your sign‑in, the name of this device and an identifier Zavelo makes for it, asks it for "
                           "your libraries and pictures, and tells it what you play and how far you watched. It talks "
                           "to no other server, apart from a web page you open yourself, such as the pages about "
                           "Zavelo on the maker’s web site."_s));
        QCOMPARE(blocks.at(4),
                 paragraph(u"Zavelo never checks for updates by itself. In the Debian package of Zavelo, Check for "
                           "Updates… has this computer’s package manager refresh all of its software sources and look "
                           "for a newer Zavelo, only when you choose it; nothing about you or what you watch is sent. "
                           "An update is installed only once an administrator approves it and its signature is "
                           "verified."_s));
        for (const auto &block : blocks) {
            QVERIFY2(!block.text.contains(u"Keychain"_s) && !block.text.contains(u"Mac"_s), qPrintable(block.text));
            QVERIFY2(!block.text.contains(u"sign-in"_s), qPrintable(block.text));
            QVERIFY2(!block.text.contains(u"Deleting the app"_s), qPrintable(block.text));
            QVERIFY2(!block.text.contains(u"plug"_s), qPrintable(block.text));
        }
    }

    void theDocumentsAreTitledAsTheSettingsScreenListsThem()
    {
        QCOMPARE(aboutTitle(AboutDocument::privacy), u"Privacy Policy"_s);
        QCOMPARE(aboutTitle(AboutDocument::support), u"Support"_s);
        QCOMPARE(aboutBlocks(AboutDocument::privacy), aboutPrivacyBlocks(ProgramFolders::current()));
    }
};

ZAVELO_TEST_GUILESS_MAIN(AboutDocumentTest)

} // namespace tst_aboutdocument

#include "tst_aboutdocument.moc"
