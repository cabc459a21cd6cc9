// The texts of the sign-in flow against the sentences they must be, character for character.

#include "screens/signin/SignInTexts.h"
#include "tests/support/TestMain.h"

#include <QTest>

namespace tst_signintexts
{

using namespace zavelo;

namespace
{

QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

} // namespace

class SignInTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row calls the text function while the table is being built and stores the result beside
    // the expected sentence, so one short test function can compare texts that come from many
    // different functions.
    void deviceTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const auto mac = SignInDevice::desktop;
        const auto tv = SignInDevice::television;
        QTest::newRow("word, computer") << SignInTexts::deviceWord(mac) << text(u"computer");
        QTest::newRow("word, television") << SignInTexts::deviceWord(tv) << text(u"computer");
        QTest::newRow("tagline, computer") << SignInTexts::tagline(mac) << text(u"Your Jellyfin, on your computer.");
        QTest::newRow("tagline, television") << SignInTexts::tagline(tv) << text(u"Your Jellyfin, on the big screen.");
        QTest::newRow("not connected, computer")
            << SignInTexts::notConnectedText(mac) << text(u"This computer isn\u2019t connected to a network.");
        QTest::newRow("connect, computer")
            << SignInTexts::connectAndRetryText(mac) << text(u"Connect to a network, then try again.");
        QTest::newRow("connect, television")
            << SignInTexts::connectAndRetryText(tv) << text(u"Connect to Wi-Fi, then try again.");
        QTest::newRow("local network, computer")
            << SignInTexts::turnOnLocalNetworkText(mac)
            << text(u"Turn on Local Network for Zavelo in System Settings, then try again.");
        QTest::newRow("local network, television")
            << SignInTexts::turnOnLocalNetworkText(tv)
            << text(u"Turn on Local Network for Zavelo in Settings, then try again.");
        QTest::newRow("settings button, computer")
            << SignInTexts::openSettingsTitle(mac) << text(u"Open System Settings");
        QTest::newRow("settings button, television") << SignInTexts::openSettingsTitle(tv) << text(u"Open Settings");
        QTest::newRow("same network, computer")
            << SignInTexts::sameNetworkText(mac)
            << text(u"Check the address and port, and that this computer is on the same network as the server.");
        QTest::newRow("unreachable detail, television")
            << SignInTexts::unreachableDetail(tv)
            << text(u"Check that your Jellyfin server is on and this computer is on the same network.");
        QTest::newRow("local network question, computer")
            << SignInTexts::localNetworkAskText(mac)
            << text(
                   u"This computer will ask to let Zavelo use your local network. Choose Allow so it can reach "
                   u"Jellyfin.");
    }

    // Holds no knowledge of the texts; the row's name tells which one differs when this fails.
    void deviceTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void fixedTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("enter address") << SignInTexts::enterAddress()
                                       << text(u"Enter your Jellyfin server\u2019s address.");
        QTest::newRow("no answer") << SignInTexts::noAnswerTitle()
                                   << text(u"Can\u2019t reach a Jellyfin server at this address.");
        QTest::newRow("local network denied")
            << SignInTexts::localNetworkDeniedTitle() << text(u"Zavelo can\u2019t use your local network.");
        QTest::newRow("welcome caption") << SignInTexts::welcomeCaption()
                                         << text(
                                                u"Zavelo plays the films and shows on your Jellyfin server. "
                                                u"You\u2019ll need its address and an account on it.");
        QTest::newRow("checking") << SignInTexts::checking() << text(u"Checking\u2026");
        QTest::newRow("still checking") << SignInTexts::stillChecking()
                                        << text(u"Still checking. If this takes much longer, check the address.");
        QTest::newRow("waiting") << SignInTexts::waitingForApproval() << text(u"Waiting for approval\u2026");
        QTest::newRow("signing in") << SignInTexts::signingIn() << text(u"Signing In\u2026");
        QTest::newRow("code caption")
            << SignInTexts::codeCaption()
            << text(
                   u"On another device where you\u2019re signed in to Jellyfin, open your profile, choose Quick "
                   u"Connect, and enter this code.");
        // The two platforms differ only in capitals: the desktop writes a sentence, the television
        // a title. A comparison that ignored case would miss a mix-up.
        QTest::newRow("use a password, desktop")
            << SignInTexts::usePasswordInstead(ZaveloPlatform::Desktop) << text(u"Use a password instead");
        QTest::newRow("use a password, television")
            << SignInTexts::usePasswordInstead(ZaveloPlatform::Television) << text(u"Use a Password Instead");
        // Joining with a bar checks the wording, the order and the number of the steps in a single
        // comparison, since a missing or split step would move the bars.
        QTest::newRow("steps") << SignInTexts::quickConnectSteps().join(u'|')
                               << text(
                                      u"On your phone or computer, open Jellyfin and sign in.|Open your profile, "
                                      u"then Quick Connect.|Enter this code.");
        QTest::newRow("another device, address")
            << SignInTexts::addressOnAnotherDevice()
            << text(u"A phone or browser that already opens Jellyfin shows this address.");
        QTest::newRow("another device, password")
            << SignInTexts::quickConnectFromAnotherDevice()
            << text(u"Sign this computer in from a phone or browser with Quick Connect.");
        QTest::newRow("cancel a check") << SignInTexts::cancel() << text(u"Cancel");
        // The same three steps as above, now in one string with the numbers 1 to 3 written in,
        // because a single passage has no list markers to carry the order.
        QTest::newRow("steps read as one passage")
            << SignInTexts::quickConnectPassage()
            << text(
                   u"1 On your phone or computer, open Jellyfin and sign in. 2 Open your profile, then Quick "
                   u"Connect. 3 Enter this code.");
        QTest::newRow("invalid credentials detail")
            << SignInTexts::invalidCredentialsDetail()
            << text(u"Check them, or use Quick Connect from a device that\u2019s already signed in.");
        QTest::newRow("reason") << SignInTexts::signInAgainReason() << text(u"Jellyfin asked you to sign in again.");
        QTest::newRow("found chip") << SignInTexts::foundServer(text(u"Den")) << text(u"Jellyfin \u00B7 Den");
        // The name is inserted as it stands, neither escaped nor stripped. Whatever displays this
        // string has to treat it as plain text for the name to appear as it was given.
        QTest::newRow("found chip keeps markup as text")
            << SignInTexts::foundServer(text(u"<b>Den</b>")) << text(u"Jellyfin \u00B7 <b>Den</b>");
    }

    void fixedTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void theAddressExampleNeverBreaksInsideAnAddress()
    {
        QCOMPARE(SignInTexts::addressExampleText(),
                 text(u"For example, 192.\u2060168.\u20601.\u206020:8096 or "
                      u"https:/\u2060/\u2060jellyfin.\u2060example.\u2060com"));
    }

    // Topics and titles are gathered separately, so a failure shows whether the order is wrong or
    // only a heading. The order is more than cosmetic: the state's help index is compared with a
    // topic's enum value, and that works only while a topic's place in this list matches its
    // value.
    void helpListsEveryTopicInOrder()
    {
        const auto sections = SignInTexts::helpSections(SignInDevice::desktop);
        QList<SignInHelpTopic> topics;
        QStringList titles;
        for (const auto &section : sections) {
            topics.append(section.topic);
            titles.append(section.title);
        }
        QCOMPARE(topics,
                 (QList<SignInHelpTopic>{SignInHelpTopic::findingAddress,
                                         SignInHelpTopic::whatIsJellyfin,
                                         SignInHelpTopic::signingIn,
                                         SignInHelpTopic::whatIsQuickConnect}));
        QCOMPARE(titles,
                 (QStringList{text(u"Finding your server\u2019s address"),
                              text(u"What is Jellyfin?"),
                              text(u"Signing in"),
                              text(u"What is Quick Connect?")}));
    }

    void findingTheAddressNamesTheDeviceAndItsNetwork_data()
    {
        QTest::addColumn<SignInDevice>("device");
        QTest::addColumn<QString>("last");
        // Only the number of entries is expected to differ here: three for the computer, two for
        // the television.
        QTest::addColumn<int>("bullets");
        QTest::newRow("computer") << SignInDevice::desktop
                                  << text(
                                         u"Jellyfin normally uses port 8096, or 8920 for https. At home, this "
                                         u"computer needs to be on the same network as the server. Away from home, "
                                         u"you need an address that works over the internet.")
                                  << 3;
        QTest::newRow("television") << SignInDevice::television
                                    << text(
                                           u"Jellyfin normally uses port 8096, or 8920 for https. At home, this "
                                           u"computer needs to be on the same network as the server. Away from "
                                           u"home, you need an address that works over the internet.")
                                    << 2;
    }

    // Blocks are either a paragraph, built from a QString, or a bullet list, built from a
    // QStringList. Comparing whole blocks therefore checks the kind as well as the text.
    void findingTheAddressNamesTheDeviceAndItsNetwork()
    {
        QFETCH(SignInDevice, device);
        QFETCH(QString, last);
        QFETCH(int, bullets);
        const auto section = SignInTexts::helpSection(SignInHelpTopic::findingAddress, device);
        // Comes first because the lines below index up to 4. A failed comparison ends the test
        // function, so a shorter list is reported here instead of being read past its end.
        QCOMPARE(section.blocks.size(), 5);
        QCOMPARE(section.blocks[0],
                 SignInHelpBlock(text(u"Your server\u2019s address is what you type in a web browser to open "
                                      u"Jellyfin. It usually looks like one of these:")));
        QCOMPARE(section.blocks[1],
                 SignInHelpBlock(QStringList{text(u"192.168.1.20:8096 on your home network"),
                                             text(u"jellyfin.example.com from anywhere")}));
        // std::get throws when the block holds a paragraph, so this line also requires the fourth
        // block to be a list. Of its content only the length is compared, against the row's count.
        QCOMPARE(std::get<QStringList>(section.blocks[3]).size(), bullets);
        QCOMPARE(section.blocks[4], SignInHelpBlock(last));
        // No page is passed in this call, so no link for reading on a phone may appear, on the
        // television either.
        QVERIFY(section.links.isEmpty());
    }

    // The page for reading on a phone is offered by the television alone, and only when there is one.
    void readingOnAPhone_data()
    {
        QTest::addColumn<SignInDevice>("device");
        QTest::addColumn<std::optional<QUrl>>("page");
        QTest::addColumn<QList<SignInHelpLink>>("links");
        const QUrl page(text(u"https://help.example.com/zavelo/address"));
        const QUrl hostless(text(u"urn:zavelo:address-help"));
        const QString title = text(u"Read this on your phone");
        // Passes whatever page the program itself defines and expects no link, so this row fails
        // as soon as readOnPhoneURL() returns a page.
        QTest::newRow("television, this program's help")
            << SignInDevice::television << SignInTexts::readOnPhoneURL() << QList<SignInHelpLink>{};
        // The braces fill a link in the order title, URL, displayed address, caption for the QR
        // code. The displayed address is just the host, help.example.com, without the scheme or
        // the path, and the caption repeats the title.
        QTest::newRow("television, a page") << SignInDevice::television << std::optional(page)
                                            << QList<SignInHelpLink>{{title, page, text(u"help.example.com"), title}};
        // A urn: address has no host, so showing the host would leave the line blank. The whole
        // address is displayed instead.
        QTest::newRow("television, a page without a host")
            << SignInDevice::television << std::optional(hostless)
            << QList<SignInHelpLink>{{title, hostless, text(u"urn:zavelo:address-help"), title}};
        // The page is the same as in the television's row, so the device alone is what removes the
        // link.
        QTest::newRow("computer, a page") << SignInDevice::desktop << std::optional(page) << QList<SignInHelpLink>{};
    }

    void readingOnAPhone()
    {
        QFETCH(SignInDevice, device);
        QFETCH(std::optional<QUrl>, page);
        QFETCH(QList<SignInHelpLink>, links);
        // The page is given explicitly, which lets the rows try addresses other than the program's
        // own. The second comparison passes the same page to another topic and expects it to be
        // ignored there.
        QCOMPARE(SignInTexts::helpSection(SignInHelpTopic::findingAddress, device, page).links, links);
        // The other topics keep their own links.
        QCOMPARE(SignInTexts::helpSection(SignInHelpTopic::signingIn, device, page).links, QList<SignInHelpLink>{});
    }

    // The computer gets the introduction and the set-up guide in that order; the television keeps
    // only the first. The lists are compared whole, so an extra link or a swapped order fails too.
    void theTelevisionOffersOnlyTheIntroductionLink()
    {
        const auto computer = SignInTexts::helpSection(SignInHelpTopic::whatIsJellyfin, SignInDevice::desktop);
        QCOMPARE(computer.links,
                 (QList<SignInHelpLink>{SignInTexts::learnAboutJellyfin(), SignInTexts::setUpServer()}));
        const auto television = SignInTexts::helpSection(SignInHelpTopic::whatIsJellyfin, SignInDevice::television);
        QCOMPARE(television.links, QList<SignInHelpLink>{SignInTexts::learnAboutJellyfin()});

        const auto setUp = SignInTexts::setUpServer();
        QCOMPARE(setUp.title, text(u"Set up a Jellyfin server"));
        QCOMPARE(setUp.url, QUrl(text(u"https://jellyfin.org/docs/general/installation/")));
        // The displayed form drops the scheme and the closing slash of the URL, and the QR caption
        // is built round that shortened form. The URL itself keeps both, since it is the one that
        // gets opened.
        QCOMPARE(setUp.display, text(u"jellyfin.org/docs/general/installation"));
        QCOMPARE(setUp.qrCaption, text(u"Learn more at jellyfin.org/docs/general/installation"));
        // Checked against the written address because the comparisons above take
        // learnAboutJellyfin() for both sides and would hold for any URL it returned.
        QCOMPARE(SignInTexts::learnAboutJellyfin().url, QUrl(text(u"https://jellyfin.org/")));
    }
};

ZAVELO_TEST_GUILESS_MAIN(SignInTextsTest)

} // namespace tst_signintexts

#include "tst_signintexts.moc"
