#include "screens/settings/AboutDocument.h"

#include "screens/settings/AboutLinks.h"

namespace zavelo
{

QString aboutTitle(AboutDocument document)
{
    switch (document) {
    case AboutDocument::privacy:
        return QStringLiteral("Privacy Policy");
    case AboutDocument::support:
        return QStringLiteral("Support");
    }
    return {};
}

QList<AboutBlock> aboutBlocks(AboutDocument document)
{
    switch (document) {
    case AboutDocument::privacy:
        return aboutPrivacyBlocks(ProgramFolders::current());
    case AboutDocument::support: {
        const QString mail = AboutLinks::supportMail();
        return aboutSupportBlocks(mail.isEmpty() ? std::nullopt : std::optional(mail));
    }
    }
    return {};
}

std::optional<QUrl> aboutWebAddress(AboutDocument document)
{
    switch (document) {
    case AboutDocument::privacy:
        return webAddress(AboutLinks::privacyPage());
    case AboutDocument::support:
        return webAddress(AboutLinks::supportPage());
    }
    return std::nullopt;
}

// U+2011 keeps "sign‑in" and its kin on one line; U+2019 is the typographic apostrophe.
QList<AboutBlock> aboutPrivacyBlocks(const ProgramFolders &folders)
{
    return {
        AboutBlock::paragraph(QStringLiteral(
            "Zavelo is a video app for a Jellyfin server you run or use. It collects nothing about you.")),
        AboutBlock::heading(QStringLiteral("What Zavelo talks to")),
        AboutBlock::paragraph(QStringLiteral(
            "Zavelo talks only to the Jellyfin server whose address you enter. It sends that server your sign\u2011in, "
            "the name of this device and an identifier Zavelo makes for it, asks it for your libraries and pictures, "
            "and tells it what you play and how far you watched. It talks to no other server, apart from a web page "
            "you open yourself, such as the pages about Zavelo on the maker\u2019s web site.")),
        AboutBlock::heading(QStringLiteral("Updates on this computer")),
        // The package manager, not Zavelo, reaches the software sources, and only when the user picks the command.
        AboutBlock::paragraph(QStringLiteral(
            "Zavelo never checks for updates by itself. In the Debian package of Zavelo, Check for Updates\u2026 has "
            "this computer\u2019s package manager refresh all of its software sources and look for a newer Zavelo, "
            "only when you choose it; nothing about you or what you watch is sent. An update is installed only once "
            "an administrator approves it and its signature is verified.")),
        AboutBlock::heading(QStringLiteral("What stays on this device")),
        AboutBlock::paragraph(QStringLiteral(
            "Your sign\u2011in is kept in this device\u2019s keyring. Your settings, the pictures the app has already "
            "loaded, and any downloads are stored on this device and are not sent anywhere. Downloads are files from "
            "your own server.")),
        AboutBlock::heading(QStringLiteral("No tracking")),
        AboutBlock::paragraph(
            QStringLiteral("Zavelo has no analytics, no advertising, no crash reporting and no third\u2011party code "
                           "that sees your data. It does not track you.")),
        AboutBlock::heading(QStringLiteral("Removing your data")),
        // An installed package is removed without touching the user's home folder: say where the files stay.
        AboutBlock::paragraph(
            QStringLiteral(
                "Sign Out removes your sign\u2011in from this device and, when your server can be reached, ends it "
                "there. Removing Zavelo from this computer leaves your files in place: your settings in %1, your "
                "downloads and other data in %2. Delete those folders to remove them. Pictures are kept only while "
                "Zavelo runs. The keyring keeps your sign\u2011in after Zavelo is removed, so sign out first to "
                "remove it. What your server keeps, such as watch progress, is kept by you, on your server.")
                .arg(folders.settings, folders.data)),
        AboutBlock::heading(QStringLiteral("Questions")),
        AboutBlock::paragraph(QStringLiteral("See Support, in Settings under About.")),
    };
}

QList<AboutBlock> aboutSupportBlocks(const std::optional<QString> &mail)
{
    QList<AboutBlock> blocks{
        AboutBlock::paragraph(QStringLiteral(
            "Zavelo plays the video library on a Jellyfin server: movies, shows, home videos, music videos and live "
            "TV. It does not play music and it has no accounts of its own.")),
        AboutBlock::heading(QStringLiteral("What you need")),
        AboutBlock::paragraph(QStringLiteral("A Jellyfin server you can reach, and an account on it. Zavelo connects "
                                             "over https, or over plain http to a local address.")),
        AboutBlock::heading(QStringLiteral("If you cannot sign in")),
        AboutBlock::paragraph(QStringLiteral(
            "Check that the server is on and that this device is on the same network. Type the address as your "
            "browser shows it, with the port if there is one, such as 192.168.1.20:8096.")),
        AboutBlock::paragraph(QStringLiteral(
            "Plain http works for a local address such as 192.168.1.20, a name ending in .local, or a one\u2011word "
            "name such as nas. Use https for any other address, Tailscale included.")),
        AboutBlock::paragraph(QStringLiteral(
            "If your password is not accepted, try Quick Connect: choose it on the sign\u2011in page and approve the "
            "code from Jellyfin on another device.")),
        AboutBlock::heading(QStringLiteral("If a title will not play")),
        AboutBlock::paragraph(QStringLiteral("Zavelo plays the file your server has. If the video in a file is not one "
                                             "this device can decode, the page says so.")),
    };
    if (mail) {
        blocks.append(AboutBlock::heading(QStringLiteral("Contact")));
        blocks.append(AboutBlock::paragraph(*mail));
    }
    return blocks;
}

std::optional<QUrl> webAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // QUrl lowers the scheme it reports; the address itself has to say "https".
    if (!url.isValid() || !address.startsWith(QLatin1String("https:")) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace zavelo
