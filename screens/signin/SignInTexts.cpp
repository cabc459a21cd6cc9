#include "screens/signin/SignInTexts.h"

namespace zavelo::SignInTexts
{

namespace
{

// A reserved example domain (RFC 2606), so the examples never point at someone's real server.
QString exampleHost()
{
    return QStringLiteral("jellyfin.example.com");
}

// The Jellyfin project's own site.
QString jellyfinSite()
{
    return QStringLiteral("jellyfin.org");
}

/// A word joiner after every "." and "/", so a line never breaks inside the address.
QString unbroken(const QString &address)
{
    QString joined;
    for (const QChar character : address) {
        joined.append(character);
        if (character == u'.' || character == u'/')
            joined.append(QChar(0x2060));
    }
    return joined;
}

} // namespace

QString deviceWord(SignInDevice device)
{
    switch (device) {
    case SignInDevice::iPhone:
        return QStringLiteral("iPhone");
    case SignInDevice::iPad:
        return QStringLiteral("iPad");
    case SignInDevice::mac:
        // This build runs on a desktop computer of any make.
        return QStringLiteral("computer");
    case SignInDevice::appleTV:
        return QStringLiteral("Apple TV");
    }
    Q_UNREACHABLE();
}

QString enterAddress()
{
    return QStringLiteral("Enter your Jellyfin server’s address.");
}

QString notAnAddress()
{
    return QStringLiteral("That doesn’t look like an address.");
}

QString notAnAddressDetail()
{
    return QStringLiteral("Try something like 192.168.1.20:8096 or ") + exampleHost() + u'.';
}

QString needsHttps()
{
    return QStringLiteral("This address needs https://. Plain http:// works only on a local network.");
}

QString noAnswerTitle()
{
    return QStringLiteral("Can’t reach a Jellyfin server at this address.");
}

QString sameNetworkText(SignInDevice device)
{
    return QStringLiteral("Check the address and port, and that this ") + deviceWord(device)
        + QStringLiteral(" is on the same network as the server.");
}

QString unreachableDetail(SignInDevice device)
{
    return QStringLiteral("Check that your Jellyfin server is on and this ") + deviceWord(device)
        + QStringLiteral(" is on the same network.");
}

QString notJellyfinTitle()
{
    return QStringLiteral("Something answered at this address, but it isn’t Jellyfin.");
}

QString notJellyfinDetail()
{
    return QStringLiteral("Check the port. Jellyfin usually uses 8096.");
}

QString untrustedCertificateTitle()
{
    return QStringLiteral("This server’s certificate isn’t trusted, so Zavelo can’t connect securely.");
}

QString untrustedCertificateDetail()
{
    return QStringLiteral("Try the server’s local address, or ask whoever runs it to set up a trusted certificate.");
}

QString notConnectedText(SignInDevice device)
{
    return QStringLiteral("This ") + deviceWord(device) + QStringLiteral(" isn’t connected to a network.");
}

QString connectAndRetryText(SignInDevice device)
{
    const QString network = device == SignInDevice::mac ? QStringLiteral("a network") : QStringLiteral("Wi-Fi");
    return QStringLiteral("Connect to ") + network + QStringLiteral(", then try again.");
}

QString localNetworkDeniedTitle()
{
    return QStringLiteral("Zavelo can’t use your local network.");
}

QString turnOnLocalNetworkText(SignInDevice device)
{
    const QString settings =
        device == SignInDevice::mac ? QStringLiteral("System Settings") : QStringLiteral("Settings");
    return QStringLiteral("Turn on Local Network for Zavelo in ") + settings + QStringLiteral(", then try again.");
}

QString openSettingsTitle(SignInDevice device)
{
    return device == SignInDevice::mac ? QStringLiteral("Open System Settings") : QStringLiteral("Open Settings");
}

QString enterUsername()
{
    return QStringLiteral("Enter your username.");
}

QString invalidCredentialsDetail()
{
    return QStringLiteral("Check them, or use Quick Connect from a device that’s already signed in.");
}

QString tagline(SignInDevice device)
{
    switch (device) {
    case SignInDevice::iPhone:
        return QStringLiteral("Your Jellyfin, in your pocket.");
    case SignInDevice::iPad:
        return QStringLiteral("Your Jellyfin, on your iPad.");
    case SignInDevice::mac:
        return QStringLiteral("Your Jellyfin, on your ") + deviceWord(device) + u'.';
    case SignInDevice::appleTV:
        return QStringLiteral("Your Jellyfin, on the big screen.");
    }
    Q_UNREACHABLE();
}

QString welcomeCaption()
{
    return QStringLiteral(
        "Zavelo plays the films and shows on your Jellyfin server. You’ll need its address and an account on it.");
}

QString getStarted()
{
    return QStringLiteral("Get Started");
}

QString newToJellyfin()
{
    return QStringLiteral("New to Jellyfin?");
}

QString connectTitle()
{
    return QStringLiteral("Connect to Jellyfin");
}

QString connectCaption()
{
    return QStringLiteral("Type the address you use to open Jellyfin in a web browser.");
}

QString addressPlaceholder()
{
    return QStringLiteral("Jellyfin server address");
}

QString stillChecking()
{
    return QStringLiteral("Still checking. If this takes much longer, check the address.");
}

QString addressExampleText()
{
    static const QString text = QStringLiteral("For example, ") + unbroken(QStringLiteral("192.168.1.20:8096"))
        + QStringLiteral(" or ") + unbroken(QStringLiteral("https://") + exampleHost());
    return text;
}

QString localNetworkAskText(SignInDevice device)
{
    return QStringLiteral("This ") + deviceWord(device)
        + QStringLiteral(" will ask to let Zavelo use your local network. Choose Allow so it can reach Jellyfin.");
}

QString nearbyPhoneTypesAddress()
{
    return QStringLiteral("An iPhone nearby can type this for you.");
}

QString continueTitle()
{
    return QStringLiteral("Continue");
}

QString checking()
{
    return QStringLiteral("Checking…");
}

QString whereToFindAddress()
{
    return QStringLiteral("Where do I find it?");
}

QString cancel()
{
    return QStringLiteral("Cancel");
}

QString signInTitle()
{
    return QStringLiteral("Sign in");
}

QString usePasswordInstead(ZaveloPlatform platform)
{
    return platform == ZaveloPlatform::TV ? QStringLiteral("Use a Password Instead")
                                          : QStringLiteral("Use a password instead");
}

QString whereToEnterCode()
{
    return QStringLiteral("Where do I enter the code?");
}

QString codeCaption()
{
    return QStringLiteral(
        "On another device where you’re signed in to Jellyfin, open your profile, choose Quick Connect, and enter "
        "this code.");
}

QStringList quickConnectSteps()
{
    return {QStringLiteral("On your phone or computer, open Jellyfin and sign in."),
            QStringLiteral("Open your profile, then Quick Connect."),
            QStringLiteral("Enter this code.")};
}

QString waitingForApproval()
{
    return QStringLiteral("Waiting for approval…");
}

QString tryAgain()
{
    return QStringLiteral("Try Again");
}

QString usernamePlaceholder()
{
    return QStringLiteral("Username");
}

QString passwordPlaceholder()
{
    return QStringLiteral("Password");
}

QString nearbyPhoneTypes()
{
    return QStringLiteral("An iPhone nearby can type for you.");
}

QString signIn()
{
    return QStringLiteral("Sign In");
}

QString signingIn()
{
    return QStringLiteral("Signing In…");
}

QString useQuickConnect()
{
    return QStringLiteral("Use Quick Connect");
}

QString troubleSigningIn()
{
    return QStringLiteral("Trouble signing in?");
}

QString changeServer()
{
    return QStringLiteral("Change Jellyfin Server");
}

QString serverAddressLabel(const QString &displayAddress)
{
    return QStringLiteral("Server address, ") + displayAddress;
}

QString foundServer(const QString &serverName)
{
    return QStringLiteral("Jellyfin · ") + serverName;
}

QString signInAgainReason()
{
    return QStringLiteral("Jellyfin asked you to sign in again.");
}

SignInHelpLink learnAboutJellyfin()
{
    static const SignInHelpLink link{QStringLiteral("Learn about Jellyfin"),
                                     QUrl(QStringLiteral("https://") + jellyfinSite() + u'/'),
                                     jellyfinSite(),
                                     QStringLiteral("Learn more at ") + jellyfinSite()};
    return link;
}

SignInHelpLink setUpServer()
{
    static const QString display = jellyfinSite() + QStringLiteral("/docs/general/installation");
    static const SignInHelpLink link{QStringLiteral("Set up a Jellyfin server"),
                                     QUrl(QStringLiteral("https://") + display + u'/'),
                                     display,
                                     QStringLiteral("Learn more at ") + display};
    return link;
}

SignInHelpSection helpSection(SignInHelpTopic topic, SignInDevice device)
{
    const bool television = device == SignInDevice::appleTV;
    switch (topic) {
    case SignInHelpTopic::findingAddress: {
        QStringList toFindIt;
        if (television) {
            toFindIt = {
                QStringLiteral("On a phone or computer that already opens Jellyfin, look at the browser’s address "
                               "bar, or the server setting in the Jellyfin app."),
                QStringLiteral("If someone else runs the server, ask them for the address and an account.")};
        } else {
            toFindIt = {
                QStringLiteral("On a computer where Jellyfin opens in the browser, copy the address bar and "
                               "paste it here. Zavelo tidies up the rest."),
                QStringLiteral("In another Jellyfin app you’re signed in to, look in its settings or server list."),
                QStringLiteral("If someone else runs the server, ask them for the address and an account.")};
        }
        const bool wired = device == SignInDevice::mac || television;
        const QString network = wired ? QStringLiteral("network") : QStringLiteral("Wi-Fi");
        return {topic,
                QStringLiteral("Finding your server’s address"),
                {QStringLiteral("Your server’s address is what you type in a web browser to open Jellyfin. It usually "
                                "looks like one of these:"),
                 QStringList{QStringLiteral("192.168.1.20:8096 on your home network"),
                             exampleHost() + QStringLiteral(" from anywhere")},
                 QStringLiteral("To find it:"),
                 toFindIt,
                 QStringLiteral("Jellyfin normally uses port 8096, or 8920 for https. At home, this ")
                     + deviceWord(device) + QStringLiteral(" needs to be on the same ") + network
                     + QStringLiteral(" as the server. Away from home, you need an address that works over the "
                                      "internet.")},
                {}};
    }
    case SignInHelpTopic::whatIsJellyfin: {
        QList<SignInHelpLink> links{learnAboutJellyfin()};
        if (!television)
            links.append(setUpServer());
        return {topic,
                QStringLiteral("What is Jellyfin?"),
                {QStringLiteral("Jellyfin is free software for keeping your own films and shows on a computer or NAS "
                                "and watching them on your devices. Zavelo is a player for it."),
                 QStringLiteral("Zavelo doesn’t come with anything to watch, and it can’t set up a server or create an "
                                "account for you. If someone shares their Jellyfin with you, they can give you the "
                                "address and an account.")},
                links};
    }
    case SignInHelpTopic::signingIn:
        return {
            topic,
            QStringLiteral("Signing in"),
            {QStringLiteral("Use the same username and password as in Jellyfin’s web app. Forgot your password? Ask "
                            "whoever runs the server to reset it, or use Quick Connect from a device where you’re "
                            "still signed in.")},
            {}};
    case SignInHelpTopic::whatIsQuickConnect:
        return {topic,
                QStringLiteral("What is Quick Connect?"),
                {QStringLiteral("Quick Connect signs you in without typing a password. Zavelo shows a six-digit code. "
                                "On another device where you’re signed in to Jellyfin, open your profile, choose Quick "
                                "Connect, and enter the code. Zavelo then signs in by itself."),
                 QStringLiteral("If Zavelo says Quick Connect is turned off, the server’s admin can turn it on in "
                                "Jellyfin’s Dashboard, under General.")},
                {}};
    }
    Q_UNREACHABLE();
}

QList<SignInHelpSection> helpSections(SignInDevice device)
{
    QList<SignInHelpSection> sections;
    for (const auto topic : {SignInHelpTopic::findingAddress,
                             SignInHelpTopic::whatIsJellyfin,
                             SignInHelpTopic::signingIn,
                             SignInHelpTopic::whatIsQuickConnect})
        sections.append(helpSection(topic, device));
    return sections;
}

QString helpTitle()
{
    return QStringLiteral("Help");
}

QString done()
{
    return QStringLiteral("Done");
}

} // namespace zavelo::SignInTexts
