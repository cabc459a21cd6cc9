#include "screens/signin/SignInTexts.h"

namespace zavelo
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

SignInHelpLink readOnPhoneLink(const QUrl &url)
{
    const QString title = QStringLiteral("Read this on your phone");
    const QString host = url.host();
    return {title, url, host.isEmpty() ? url.toString() : host, title};
}

} // namespace

QString SignInTexts::deviceWord(SignInDevice device)
{
    switch (device) {
    case SignInDevice::desktop:
    case SignInDevice::television:
        // Both layouts run on a desktop computer of any make; the television one is that computer on a big screen.
        return QStringLiteral("computer");
    }
    Q_UNREACHABLE();
}

QString SignInTexts::enterAddress()
{
    return QStringLiteral("Enter your Jellyfin server’s address.");
}

QString SignInTexts::notAnAddress()
{
    return QStringLiteral("That doesn’t look like an address.");
}

QString SignInTexts::notAnAddressDetail()
{
    return QStringLiteral("Try something like 192.168.1.20:8096 or ") + exampleHost() + u'.';
}

QString SignInTexts::needsHttps()
{
    return QStringLiteral("This address needs https://. Plain http:// works only on a local network.");
}

QString SignInTexts::noAnswerTitle()
{
    return QStringLiteral("Can’t reach a Jellyfin server at this address.");
}

QString SignInTexts::sameNetworkText(SignInDevice device)
{
    return QStringLiteral("Check the address and port, and that this ") + deviceWord(device)
        + QStringLiteral(" is on the same network as the server.");
}

QString SignInTexts::unreachableDetail(SignInDevice device)
{
    return QStringLiteral("Check that your Jellyfin server is on and this ") + deviceWord(device)
        + QStringLiteral(" is on the same network.");
}

QString SignInTexts::notJellyfinTitle()
{
    return QStringLiteral("Something answered at this address, but it isn’t Jellyfin.");
}

QString SignInTexts::notJellyfinDetail()
{
    // A refused connection has its own notice: here a web server answered at the host and port, most often the
    // one in front of Jellyfin, which publishes it under a path of its own.
    return QStringLiteral("A Jellyfin server may live under a path. Add it to the address, such as /jellyfin.");
}

QString SignInTexts::untrustedCertificateTitle()
{
    return QStringLiteral("This server’s certificate isn’t trusted, so Zavelo can’t connect securely.");
}

QString SignInTexts::untrustedCertificateDetail()
{
    return QStringLiteral("Try the server’s local address, or ask whoever runs it to set up a trusted certificate.");
}

QString SignInTexts::notConnectedText(SignInDevice device)
{
    return QStringLiteral("This ") + deviceWord(device) + QStringLiteral(" isn’t connected to a network.");
}

QString SignInTexts::connectAndRetryText(SignInDevice device)
{
    const QString network = device == SignInDevice::desktop ? QStringLiteral("a network") : QStringLiteral("Wi-Fi");
    return QStringLiteral("Connect to ") + network + QStringLiteral(", then try again.");
}

QString SignInTexts::localNetworkDeniedTitle()
{
    return QStringLiteral("Zavelo can’t use your local network.");
}

QString SignInTexts::turnOnLocalNetworkText(SignInDevice device)
{
    const QString settings =
        device == SignInDevice::desktop ? QStringLiteral("System Settings") : QStringLiteral("Settings");
    return QStringLiteral("Turn on Local Network for Zavelo in ") + settings + QStringLiteral(", then try again.");
}

QString SignInTexts::openSettingsTitle(SignInDevice device)
{
    return device == SignInDevice::desktop ? QStringLiteral("Open System Settings") : QStringLiteral("Open Settings");
}

QString SignInTexts::enterUsername()
{
    return QStringLiteral("Enter your username.");
}

QString SignInTexts::invalidCredentialsDetail()
{
    return QStringLiteral("Check them, or use Quick Connect from a device that’s already signed in.");
}

QString SignInTexts::tagline(SignInDevice device)
{
    switch (device) {
    case SignInDevice::desktop:
        return QStringLiteral("Your Jellyfin, on your ") + deviceWord(device) + u'.';
    case SignInDevice::television:
        return QStringLiteral("Your Jellyfin, on the big screen.");
    }
    Q_UNREACHABLE();
}

QString SignInTexts::productName()
{
    return QStringLiteral("Zavelo");
}

QString SignInTexts::welcomeCaption()
{
    return QStringLiteral(
        "Zavelo plays the films and shows on your Jellyfin server. You’ll need its address and an account on it.");
}

QString SignInTexts::getStarted()
{
    return QStringLiteral("Get Started");
}

QString SignInTexts::newToJellyfin()
{
    return QStringLiteral("New to Jellyfin?");
}

QString SignInTexts::connectTitle()
{
    return QStringLiteral("Connect to Jellyfin");
}

QString SignInTexts::connectCaption()
{
    return QStringLiteral("Type the address you use to open Jellyfin in a web browser.");
}

QString SignInTexts::addressPlaceholder()
{
    return QStringLiteral("Jellyfin server address");
}

QString SignInTexts::stillChecking()
{
    return QStringLiteral("Still checking. If this takes much longer, check the address.");
}

QString SignInTexts::addressExampleText()
{
    static const QString text = QStringLiteral("For example, ") + unbroken(QStringLiteral("192.168.1.20:8096"))
        + QStringLiteral(" or ") + unbroken(QStringLiteral("https://") + exampleHost());
    return text;
}

QString SignInTexts::localNetworkAskText(SignInDevice device)
{
    return QStringLiteral("This ") + deviceWord(device)
        + QStringLiteral(" will ask to let Zavelo use your local network. Choose Allow so it can reach Jellyfin.");
}

QString SignInTexts::addressOnAnotherDevice()
{
    return QStringLiteral("A phone or browser that already opens Jellyfin shows this address.");
}

QString SignInTexts::continueTitle()
{
    return QStringLiteral("Continue");
}

QString SignInTexts::checking()
{
    return QStringLiteral("Checking…");
}

QString SignInTexts::whereToFindAddress()
{
    return QStringLiteral("Where do I find it?");
}

QString SignInTexts::cancel()
{
    return QStringLiteral("Cancel");
}

QString SignInTexts::signInTitle()
{
    return QStringLiteral("Sign in");
}

QString SignInTexts::usePasswordInstead(ZaveloPlatform platform)
{
    return platform == ZaveloPlatform::Television ? QStringLiteral("Use a Password Instead")
                                          : QStringLiteral("Use a password instead");
}

QString SignInTexts::whereToEnterCode()
{
    return QStringLiteral("Where do I enter the code?");
}

QString SignInTexts::codeCaption()
{
    return QStringLiteral(
        "On another device where you’re signed in to Jellyfin, open your profile, choose Quick Connect, and enter "
        "this code.");
}

QStringList SignInTexts::quickConnectSteps()
{
    return {QStringLiteral("On your phone or computer, open Jellyfin and sign in."),
            QStringLiteral("Open your profile, then Quick Connect."),
            QStringLiteral("Enter this code.")};
}

QString SignInTexts::quickConnectPassage()
{
    QStringList numbered;
    const QStringList steps = quickConnectSteps();
    for (qsizetype index = 0; index < steps.size(); ++index)
        numbered.append(QString::number(index + 1) + u' ' + steps[index]);
    return numbered.join(u' ');
}

QString SignInTexts::waitingForApproval()
{
    return QStringLiteral("Waiting for approval…");
}

QString SignInTexts::tryAgain()
{
    return QStringLiteral("Try Again");
}

QString SignInTexts::usernamePlaceholder()
{
    return QStringLiteral("Username");
}

QString SignInTexts::passwordPlaceholder()
{
    return QStringLiteral("Password");
}

QString SignInTexts::quickConnectFromAnotherDevice()
{
    return QStringLiteral("Sign this computer in from a phone or browser with Quick Connect.");
}

QString SignInTexts::signIn()
{
    return QStringLiteral("Sign In");
}

QString SignInTexts::signingIn()
{
    return QStringLiteral("Signing In…");
}

QString SignInTexts::useQuickConnect()
{
    return QStringLiteral("Use Quick Connect");
}

QString SignInTexts::troubleSigningIn()
{
    return QStringLiteral("Trouble signing in?");
}

QString SignInTexts::changeServer()
{
    return QStringLiteral("Change Jellyfin Server");
}

QString SignInTexts::serverAddressLabel(const QString &displayAddress)
{
    return QStringLiteral("Server address, ") + displayAddress;
}

QString SignInTexts::foundServer(const QString &serverName)
{
    return QStringLiteral("Jellyfin · ") + serverName;
}

QString SignInTexts::signInAgainReason()
{
    return QStringLiteral("Jellyfin asked you to sign in again.");
}

SignInHelpLink SignInTexts::learnAboutJellyfin()
{
    static const SignInHelpLink link{QStringLiteral("Learn about Jellyfin"),
                                     QUrl(QStringLiteral("https://") + jellyfinSite() + u'/'),
                                     jellyfinSite(),
                                     QStringLiteral("Learn more at ") + jellyfinSite()};
    return link;
}

SignInHelpLink SignInTexts::setUpServer()
{
    static const QString display = jellyfinSite() + QStringLiteral("/docs/general/installation");
    static const SignInHelpLink link{QStringLiteral("Set up a Jellyfin server"),
                                     QUrl(QStringLiteral("https://") + display + u'/'),
                                     display,
                                     QStringLiteral("Learn more at ") + display};
    return link;
}

std::optional<QUrl> SignInTexts::readOnPhoneURL()
{
    return std::nullopt;
}

SignInHelpSection
SignInTexts::helpSection(SignInHelpTopic topic, SignInDevice device, const std::optional<QUrl> &readOnPhone)
{
    const bool television = device == SignInDevice::television;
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
        return {
            topic,
            QStringLiteral("Finding your server’s address"),
            {QStringLiteral("Your server’s address is what you type in a web browser to open Jellyfin. It usually "
                            "looks like one of these:"),
             QStringList{QStringLiteral("192.168.1.20:8096 on your home network"),
                         exampleHost() + QStringLiteral(" from anywhere")},
             QStringLiteral("To find it:"),
             toFindIt,
             QStringLiteral("Jellyfin normally uses port 8096, or 8920 for https. At home, this ") + deviceWord(device)
                 + QStringLiteral(" needs to be on the same network as the server. Away from home, you need an "
                                  "address that works over the internet.")},
            television && readOnPhone ? QList<SignInHelpLink>{readOnPhoneLink(*readOnPhone)} : QList<SignInHelpLink>{}};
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

QList<SignInHelpSection> SignInTexts::helpSections(SignInDevice device)
{
    QList<SignInHelpSection> sections;
    for (const auto topic : {SignInHelpTopic::findingAddress,
                             SignInHelpTopic::whatIsJellyfin,
                             SignInHelpTopic::signingIn,
                             SignInHelpTopic::whatIsQuickConnect})
        sections.append(helpSection(topic, device));
    return sections;
}

QString SignInTexts::helpTitle()
{
    return QStringLiteral("Help");
}

QString SignInTexts::done()
{
    return QStringLiteral("Done");
}

} // namespace zavelo
